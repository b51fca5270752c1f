/*
 * Drives three beam weapons through the firing and idle hooks of their parent class. A firing call
 * aims or stretches a beam at the target, looks for a wall where the weapon needs a clear line,
 * and then either hits the enemy or hands the wall to CannonLineOfFire::OnWall. The idle hook
 * hides the beams and ends the loop sound. From the special level on, the laser adds a second bolt
 * and the lightning a ring.
 */
#include "game/towers/attacks/Cannon_Laze_Attack.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/geometry/GetAnglePlugin.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/towers/attacks/CannonLineOfFire.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/targeting/TowerLayerMask.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

using engine::GameObject;
using engine::Vector3;

namespace {

void StretchTo(const Bullet& beam, Vector3 point) {
  if (GameObject* obj = beam.objBullet.Get()) {
    Static_Function::ScaleObjFlowTarget(obj->transform, beam.highBullet, Vector3(point.x, point.y, 0.0f));
  }
}

void StretchTo(const Bullet& beam, GameObject* target) {
  GameObject* obj = beam.objBullet.Get();
  if (obj && target) Static_Function::ScaleObjFlowTarget(obj->transform, beam.highBullet, target->transform);
}

// The firing hooks call this on every frame. The flag lets one start through per engagement and
// pairs it with one stop in StopLoop.
void StartLoop(bool& isPlaying, const Sub_Sound::Clips& clips) {
  if (isPlaying) return;
  Sub_Sound::PlaySoundLoopStatic(clips);
  isPlaying = true;
}

void StopLoop(bool& isPlaying, const Sub_Sound::Clips& clips) {
  if (!isPlaying) return;
  Sub_Sound::StopSoundLoopStatic(clips);
  isPlaying = false;
}

Vector3 HitPoint(const engine::RaycastHit2D& hit) { return Vector3(hit.point.x, hit.point.y, 0.0f); }

}  // namespace

// --- laser ---

void Cannon_Laze_Attack::Appear() {
  if (dataCannon) dataCannon->SetSpeedGunStart();
  OnOffBullet(false);
  Cannon_AttackLaze_Parent::Appear();
}

void Cannon_Laze_Attack::WhenCannonRotateFixTarget(GameObject* target) {
  if (!target || !dataCannon) return;
  // A flying target is hit on every call with the factor xDamageFly, with no reload and no wall
  // check. Other targets go on to the timed bolt below.
  if (CannonLineOfFire::IsFly(target)) {
    StartLoop(isPlaySoundAttack, arr_AudioClipGunLoop);
    OnOffBullet(true);
    MinusHeartTargetTypeLaze(xDamageFly);
    StretchTo(bullet, target);
    return;
  }
  timeLoadAttack += engine::Time::DeltaTime();
  // timeLoadAttack starts at 10000, far above a usual reload, so the first bolt leaves without a
  // wait. Time is added only while a target that doesn't fly is being fired at.
  if (!(timeLoadAttack > dataCannon->GetSpeedGun(-1))) return;
  engine::RaycastHit2D wall = CannonLineOfFire::WallBetween(transform->Position(), target->transform->Position());
  if (!wall) {
    if (Bullet_Laze_MoveAttack* bolt = bullet1.Get()) {
      bolt->ScaleMoveBullet(target->transform->Position(), arr_AudioClipGunNormal);
      bolt->gameObject->SetActive(true);
    }
    if (dataCannon->GetLevelCannon() >= levelAttackGunSpecial()) SecondBolt(target);
  } else {
    CannonLineOfFire::OnWall(wall);
  }
  // The reload starts over even when a wall took the shot.
  timeLoadAttack = 0.0f;
}

// Picks at random among the other enemies in range that don't fly and aren't behind a wall. The
// caller has already checked dataCannon.
void Cannon_Laze_Attack::SecondBolt(GameObject* target) {
  const Vector3 here = transform->Position();
  engine::Physics2D::OverlapCircleAll(engine::Vector2(here), dataCannon->GetRangerShort(-1), found_,
                                      TowerLayerMask(TypeLayer::Enemy));
  std::vector<GameObject*> others;
  for (engine::Collider2D* c : found_) {
    GameObject* obj = c->gameObject;
    if (obj == target || CannonLineOfFire::IsFly(obj)) continue;
    if (CannonLineOfFire::WallBetween(here, obj->transform->Position())) continue;
    others.push_back(obj);
  }
  // The collider pointers are dropped at once because an enemy may be destroyed before the next
  // call; the vector stays a member to reuse its storage.
  found_.clear();
  // An empty list has no index to draw, so bullet2 isn't fired.
  if (others.empty()) return;
  GameObject* pick = others[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
  if (Bullet_Laze_MoveAttack* bolt = bullet2.Get()) {
    bolt->ScaleMoveBullet(pick->transform->Position(), arr_AudioClipGunNormal);
    bolt->gameObject->SetActive(true);
  }
}

void Cannon_Laze_Attack::WhenCannonNormal() {
  OnOffBullet(false);
  StopLoop(isPlaySoundAttack, arr_AudioClipGunLoop);
}

void Cannon_Laze_Attack::StopSoundLoopWhenDie() {
  // The bolts are told to end their own sounds here; the loop held on flying targets is stopped by
  // WhenCannonNormal.
  if (Bullet_Laze_MoveAttack* bolt = bullet1.Get()) bolt->StopSoundLoopWhenCannonDie();
  if (Bullet_Laze_MoveAttack* bolt = bullet2.Get()) bolt->StopSoundLoopWhenCannonDie();
}

// --- multiple laser ---

void Cannon_MultipleLaze_Attack::Appear() {
  // A tower that is used again must not keep the flag from before: left true, StartLoop would
  // return at once and the beam would be silent.
  isPlaySoundAttack = false;
  SetActiveOffAllBullet();
  if (dataCannon) dataCannon->SetSpeedGunStart();
  Cannon_AttackLaze_Parent::Appear();
  cannonControlScript = GetComponent<Cannon_Control_Base>();
  // The body can stand still because the firing hook turns each beam by itself.
  if (Cannon_Control_Base* control = cannonControlScript.Get()) control->SetNotRotateTarget();
}

// A null result means that the main beam fires alone. The pointer leads into lislisBullet, so that
// vector must not be resized while the result is in use.
std::vector<Bullet>* Cannon_MultipleLaze_Attack::BeamsOfLevel() {
  const int level = dataCannon ? dataCannon->GetLevelCannon() : 0;
  if (level < 0 || level >= static_cast<int>(lislisBullet.size())) {
    if (!isNoBeamsLogged_) {
      engine::Log::Warning("Cannon_MultipleLaze_Attack " + Name() + ": no extra beams for level " +
                           std::to_string(level) + "; the main beam fires alone");
      isNoBeamsLogged_ = true;
    }
    return nullptr;
  }
  return &lislisBullet[static_cast<size_t>(level)].lisBullet;
}

void Cannon_MultipleLaze_Attack::WhenCannonRotateFixTarget(GameObject* target) {
  if (!target || !dataCannon) return;
  StartLoop(isPlaySoundAttack, arr_AudioClipGunLoop);
  OnOffBullet(true);
  const Vector3 here = transform->Position();
  if (GameObject* beam = bullet.objBullet.Get()) {
    // OnOffBullet has just reset the beam's local rotation, so the aim has to be set after it on
    // each call.
    beam->transform->SetRotation(
        engine::Quaternion::Euler(0.0f, 0.0f, GetAnglePlugin::AngleFromObjToPos(beam, target->transform->Position())));
  }
  engine::RaycastHit2D wall;
  // For a flying target the wall stays empty, which counts as a clear line below.
  if (!CannonLineOfFire::IsFly(target)) wall = CannonLineOfFire::WallBetween(here, target->transform->Position());
  if (!wall) {
    // Here xDamageFly scales the hits on flying and other targets alike.
    MinusHeartTargetTypeLaze(xDamageFly);
    StretchTo(bullet, target);
  } else {
    StretchTo(bullet, HitPoint(wall));
    CannonLineOfFire::OnWall(wall);
  }

  const float range = dataCannon->GetRangerShort(-1);
  engine::Physics2D::OverlapCircleAll(engine::Vector2(here), range, arrTarget, TowerLayerMask(TypeLayer::Enemy));
  std::vector<Bullet>* beams = BeamsOfLevel();
  if (!beams) {
    arrTarget.clear();
    return;
  }
  // Beams and colliders are paired by index. With 4 beams and 6 colliders the first 4 are looked
  // at; if one of them is the main target, its beam stays dark and at most 3 extra beams fire.
  const size_t n = std::min(beams->size(), arrTarget.size());
  const engine::Handle<GameObject> self(gameObject);
  for (size_t i = 0; i < n; ++i) {
    const Bullet& extra = (*beams)[i];
    GameObject* beam = extra.objBullet.Get();
    // Switched off first, so that the skips below can't leave the beam lit from an earlier frame.
    if (beam) beam->SetActive(false);
    GameObject* other = arrTarget[i]->gameObject;
    // The main beam already holds the target. The range test is made again on the object, since
    // the query only found its collider.
    if (other == target || !Static_Function::IsObjInRanger(engine::Handle<GameObject>(other), self, range)) continue;
    if (!beam) continue;
    beam->transform->SetRotation(
        engine::Quaternion::Euler(0.0f, 0.0f, GetAnglePlugin::AngleFromObjToPos(beam, other->transform->Position())));
    beam->SetActive(true);
    engine::RaycastHit2D block;
    if (!CannonLineOfFire::IsFly(other)) block = CannonLineOfFire::WallBetween(here, other->transform->Position());
    if (!block) {
      StretchTo(extra, other);
      MinusHeartTargetTypeLaze(other, xDamageFly);
    } else {
      StretchTo(extra, HitPoint(block));
      CannonLineOfFire::OnWall(block);
    }
  }
  // Beams this frame did not reuse would stay on the enemies of an earlier frame.
  for (size_t i = n; i < beams->size(); ++i) {
    if (GameObject* beam = (*beams)[i].objBullet.Get()) beam->SetActive(false);
  }
  // The query's colliders are good for this frame only.
  arrTarget.clear();
}

void Cannon_MultipleLaze_Attack::SetActiveOffAllBullet() {
  if (GameObject* beam = bullet.objBullet.Get()) beam->SetActive(false);
  const int level = dataCannon ? dataCannon->GetLevelCannon() : 0;
  // The range is tested here instead of through BeamsOfLevel, which would log a warning for a
  // level without beams.
  if (level < 0 || level >= static_cast<int>(lislisBullet.size())) return;
  for (const Bullet& extra : lislisBullet[static_cast<size_t>(level)].lisBullet) {
    if (GameObject* beam = extra.objBullet.Get()) beam->SetActive(false);
  }
}

void Cannon_MultipleLaze_Attack::WhenCannonNormal() {
  SetActiveOffAllBullet();
  OnOffBullet(false);
  StopSoundLoop();
}

void Cannon_MultipleLaze_Attack::StopSoundLoop() { StopLoop(isPlaySoundAttack, arr_AudioClipGunLoop); }

void Cannon_MultipleLaze_Attack::StopSoundLoopWhenDie() { StopSoundLoop(); }

// --- lightning ---

void Cannnon_Lightning_Attack::Appear() {
  // A ring left on from an earlier use would also keep new ones from starting, since the firing
  // hook waits for it to be off.
  if (GameObject* ring = objBulletLightningCircle.Get()) ring->SetActive(false);
  Cannon_AttackLaze_Parent::Appear();
}

void Cannnon_Lightning_Attack::WhenCannonRotateFixTarget(GameObject* target) {
  if (!target || !dataCannon) return;
  StartLoop(isPlaySoundAttack, arr_AudioClipGunLoop);
  OnOffBullet(true);
  GameObject* beam = bullet.objBullet.Get();
  if (!bulletScript && beam) bulletScript = beam->GetComponent<Bullet_Lightning>();
  engine::RaycastHit2D wall = CannonLineOfFire::WallBetween(transform->Position(), target->transform->Position());
  if (wall) {
    StretchTo(bullet, HitPoint(wall));
    if (Bullet_Lightning* chain = bulletScript.Get()) chain->OffAllBulletLight();
    CannonLineOfFire::OnWall(wall);
    // A wall stops the whole chain, and time spent behind one doesn't count towards the next ring.
    return;
  }
  StretchTo(bullet, target);
  if (Bullet_Lightning* chain = bulletScript.Get()) {
    const engine::Handle<Cannnon_Lightning_Attack> self(this);
    // The callback is stored in the beam's component, which may outlast this one; the handle turns
    // a late call into nothing. It is set before AttackEnemyOther so that the chain has it from
    // the start.
    chain->acMinusHeartObj = [self](GameObject* obj, float x) {
      if (Cannnon_Lightning_Attack* attack = self.Get()) attack->MinusHeartTargetTypeLaze(obj, x);
    };
    const int level = dataCannon->GetLevelCannon();
    // Level 0 passes 1 and level 2 passes 3. INT_MAX is passed unchanged because adding one would
    // overflow.
    chain->AttackEnemyOther(target, this, level < INT_MAX ? level + 1 : level, bullet.highBullet);
  }
  MinusHeartTargetTypeLaze(1.0f);

  // Starting at 10000, this lets the first ring appear on the first clear shot at the special
  // level. Later ones need more than timeAppearBulletCircle seconds of clear fire, and the
  // ActiveSelf test keeps two routines from growing the same ring.
  timeAppear += engine::Time::DeltaTime();
  GameObject* ring = objBulletLightningCircle.Get();
  if (dataCannon->GetLevelCannon() >= levelAttackGunSpecial() && timeAppear > timeAppearBulletCircle && ring &&
      !ring->ActiveSelf()) {
    Sub_Sound::PlaySoundSingleStatic(arr_AudioClipSpecial);
    timeAppear = 0.0f;
    StartRoutine(ScaleBulletIE(dataCannon->GetRangerShort(-1)));
  }
}

// Grows the ring by speedScale per frame, so its duration depends on the frame rate. With sMax 3
// and a step of 0.03 it takes about 99 frames, while alpha falls from 0.99 to about 0.01.
engine::Routine Cannnon_Lightning_Attack::ScaleBulletIE(float sMax) {
  GameObject* ring = objBulletLightningCircle.Get();
  if (!ring) co_return;
  ring->SetActive(true);
  float s = 0.0f;
  engine::SpriteRenderer* sr = nullptr;
  if (ring->transform->ChildCount() > 0)
    sr = ring->transform->GetChild(0)->gameObject->GetComponent<engine::SpriteRenderer>();
  // Handles are kept across the waits because the ring may be destroyed between frames. The lambda
  // can hold srRing by reference since both live in the routine's own frame.
  const engine::Handle<engine::SpriteRenderer> srRing(sr);
  const engine::Handle<GameObject> ringRef(ring);
  auto setAlpha = [&srRing](float a) {
    if (engine::SpriteRenderer* r = srRing.Get()) {
      engine::Color c = r->GetColor();
      c.a = a;
      r->SetColor(c);
    }
  };
  setAlpha(1.0f);
  // speedScale must be above 0, or s would never reach the end and the ring would stay on. If sMax
  // is no larger than one step, the ring is switched off again at once.
  while (s < sMax - speedScale) {
    s += speedScale;
    GameObject* obj = ringRef.Get();
    if (!obj) co_return;
    obj->transform->SetLocalScale(Vector3(s, s, 0.0f));
    setAlpha((sMax - s) / sMax);
    co_await engine::NextFrame{};
  }
  if (GameObject* obj = ringRef.Get()) obj->SetActive(false);
}

void Cannnon_Lightning_Attack::WhenCannonNormal() {
  GameObject* beam = bullet.objBullet.Get();
  // The idle hook can run before any shot, so it looks the component up as well. A ring that is
  // growing isn't stopped here and plays to its end.
  if (!bulletScript && beam) bulletScript = beam->GetComponent<Bullet_Lightning>();
  if (Bullet_Lightning* chain = bulletScript.Get()) chain->OffAllBulletLight();
  OnOffBullet(false);
  StopLoop(isPlaySoundAttack, arr_AudioClipGunLoop);
}

}  // namespace game::Cannon
