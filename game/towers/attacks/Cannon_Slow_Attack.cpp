/*
 * Runs the two towers that hold a ray on their target. Each frame with a target goes through
 * HeldRay::Hold, which starts the engagement if needed, stretches the ray and applies the hit;
 * WhenCannonNormal ends the engagement through Release. The burn tower also uses Hold's result to
 * time its fire patch. DelayOnBox works separately, watching the ray's box.
 */
#include "game/towers/attacks/Cannon_Slow_Attack.h"

#include "engine/core/Time.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/towers/attacks/CannonLineOfFire.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

using engine::GameObject;
using engine::Vector3;

void DelayOnBox::Start() {
  isRunStart = true;
  timeTarget = engine::Time::GameTime() + timeDelay;
}

void DelayOnBox::Update() {
  if (!isRunStart) Start();
  engine::Collider2D* collider = box.Get();
  if (!collider) return;
  const float now = engine::Time::GameTime();
  // The delay starts over when the ray goes inactive or when other code has disabled a box this
  // class had enabled.
  if (!collider->gameObject->ActiveInHierarchy() || (isBoxOn && !collider->Enabled())) {
    collider->SetEnabled(false);
    isBoxOn = false;
    isPlusTime = false;
  } else if (isPlusTime) {
    // With a delay of 0.1 armed at 5.0, the box comes on in the first frame later than 5.1.
    if (now > timeTarget) {
      collider->SetEnabled(true);
      isBoxOn = true;
    }
  } else {
    isPlusTime = true;
    timeTarget = now + timeDelay;
  }
}

bool HeldRay::Hold(Cannon_AttackLaze_Parent& tower, const DelayOnBox* delay, float& timeDelayMinusHeart,
                   bool& isPlaySoundAttack, GameObject* target) {
  // isPlaySoundAttack doubles as the mark of a running engagement, so the hit delay is set once
  // and not pushed back every frame. Release clears it, and the next Hold waits again.
  if (!isPlaySoundAttack) {
    timeDelayMinusHeart = engine::Time::GameTime() + (delay ? delay->timeDelay : 0.0f);
    Sub_Sound::PlaySoundLoopStatic(tower.arr_AudioClipGunLoop);
    isPlaySoundAttack = true;
  }
  tower.OnOffBullet(true);
  GameObject* ray = tower.bullet.objBullet.Get();
  const float high = tower.bullet.highBullet;
  engine::RaycastHit2D wall = CannonLineOfFire::WallBetween(tower.transform->Position(), target->transform->Position());
  // The ray ends at the wall and the target is not hurt. The hit delay keeps running meanwhile, so
  // damage can resume as soon as the line clears.
  if (wall) {
    if (ray) Static_Function::ScaleObjFlowTarget(ray->transform, high, Vector3(wall.point.x, wall.point.y, 0.0f));
    CannonLineOfFire::OnWall(wall);
    return false;
  }
  if (engine::Time::GameTime() > timeDelayMinusHeart) tower.MinusHeartTargetTypeLaze(1.0f);
  if (ray) Static_Function::ScaleObjFlowTarget(ray->transform, high, target->transform);
  return true;
}

void HeldRay::Release(Cannon_AttackLaze_Parent& tower, bool& isPlaySoundAttack) {
  tower.OnOffBullet(false);
  if (!isPlaySoundAttack) return;
  Sub_Sound::StopSoundLoopStatic(tower.arr_AudioClipGunLoop);
  isPlaySoundAttack = false;
}

void Cannon_Slow_Attack::WhenCannonRotateFixTarget(GameObject* target) {
  if (target) HeldRay::Hold(*this, delayOnBoxScript.Get(), timeDelayMinusHeart, isPlaySoundAttack, target);
}

void Cannon_Slow_Attack::WhenCannonNormal() { HeldRay::Release(*this, isPlaySoundAttack); }

void Cannon_BurnFire_Attack::Awake() {
  // Detached so that a burning patch does not move or turn with the tower.
  if (GameObject* patch = objBulletBurnSkill.Get()) patch->transform->SetParent(nullptr, true);
  Cannon_AttackLaze_Parent::Awake();
}

void Cannon_BurnFire_Attack::WhenCannonRotateFixTarget(GameObject* target) {
  if (!target || !dataCannon) return;
  const bool clear = HeldRay::Hold(*this, delayOnBoxScript.Get(), timeDelayMinusHeart, isPlaySoundAttack, target);
  GameObject* patch = objBulletBurnSkill.Get();
  if (dataCannon->GetLevelCannon() < levelAttackGunSpecial() || !patch || patch->ActiveSelf() || !clear) return;
  // Time counts only in frames that pass the test above. The large start value drops the first
  // patch at once; after that, with 2 seconds of burning and over 1 second of clear fire, patches
  // come a little over 3 seconds apart.
  timeCreat += engine::Time::DeltaTime();
  if (!(timeCreat > 1.0f)) return;
  const Vector3 at = target->transform->Position();
  patch->transform->SetPosition(Vector3(at.x, at.y, at.z + 3.0f));
  if (GameObject* part = dataCannon->GetObjRotate()) patch->transform->SetRotation(part->transform->Rotation());
  patch->SetActive(true);
  Invoke("OffBulletBurn", timeOffBulletBurn, [this] { OffBulletBurn(); });
  timeCreat = 0.0f;
}

void Cannon_BurnFire_Attack::WhenCannonNormal() { HeldRay::Release(*this, isPlaySoundAttack); }

void Cannon_BurnFire_Attack::OffBulletBurn() {
  if (GameObject* patch = objBulletBurnSkill.Get()) patch->SetActive(false);
}

}  // namespace game::Cannon
