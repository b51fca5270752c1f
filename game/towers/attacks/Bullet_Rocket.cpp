/*
 * Flies a rocket from its holder to a target and back to the holder for reuse. StartMove reads the
 * target from the tower once and detaches the rocket; Update then steers, strikes, or looks for
 * another enemy when the target is lost. Hit, timeout and an empty search all end in ResetThis,
 * which leaves two delayed calls to bring the blast and the trail home.
 */
#include "game/towers/attacks/Bullet_Rocket.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/presentation/effects/pool/Sub_Efx.h"
#include "game/towers/attacks/CannonLineOfFire.h"
#include "game/towers/attacks/Cannon_Attack_Base.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

void Bullet_Rocket::Awake() {
  if (!inforEfxScript) inforEfxScript = GetComponent<InformationEfxToCall>();
}

void Bullet_Rocket::StartMove(Cannon_Data_InObj* data, Cannon_Attack_Base* attack, GameObject* holder,
                              Sub_Sound::Clips clips) {
  dataCannon = data;
  cannonAttack = attack;
  objBulletParent = holder;
  arrClip = std::move(clips);
  // The trail may still be where the last hit left it, so it is fetched before the new flight.
  ResetTraEfx();
  isSmootRotaTarget = false;
  isHitLast = false;
  timeFly = 0.0f;
  objTarget = data ? data->GetObjTarget() : engine::Handle<GameObject>();
  Vector3 start = transform->Position();
  if (data) {
    if (data->GetLevelCannon() <= 0) {
      start = data->GetPosForwardObjRotate(0.18f) + Vector3(engine::Random::Range(0.0f, 0.02f), 0.0f, 0.0f);
    } else {
      // Spreads the start: u times 10 gives roughly -0.12 to 0.12 in x, and v up to 0.05 either
      // way in y.
      const float u = engine::Random::Range(-0.012f, 0.0121f);
      const float v = engine::Random::Range(-0.05f, 0.05f);
      start = data->GetPosForwardObjRotate(0.23f) + Vector3(10.0f * u, v, 0.0f);
    }
  }
  // Detached before it is placed, so the tower's later turns do not carry the rocket along.
  transform->SetParent(nullptr, true);
  transform->SetPosition(start);
  gameObject->SetActive(true);
}

void Bullet_Rocket::Update() {
  const float dt = engine::Time::DeltaTime();
  timeFly += dt;
  if (timeFly > timeFlyMax) {
    ResetThis();
    return;
  }
  if (Static_Function::IsObjLife(objTarget)) {
    GameObject* target = objTarget.Get();
    ResetTraEfx();
    // Moves along the old heading first and turns afterwards, so a turn shows in the movement of
    // the next frame.
    transform->SetPosition(transform->Position() + transform->Up() * (speedMove * dt));
    const Vector3 aim = CannonLineOfFire::AimPoint(target, gameObject);
    const float angle = CannonLineOfFire::Heading(transform->Position(), aim);
    const Quaternion want = Quaternion::Euler(0.0f, 0.0f, angle);
    // Smooth turning applies only after a change of target and ends within 1 degree of the aim;
    // from then on the rocket snaps. At dt 0.02 and speed 8, each frame closes 0.16 of the gap.
    if (isSmootRotaTarget) {
      transform->SetRotation(Quaternion::Slerp(transform->Rotation(), want, dt * speedRotation));
      if (std::fabs(engine::Mathf::DeltaAngle(transform->EulerAngles().z, angle)) < 1.0f) isSmootRotaTarget = false;
    } else {
      transform->SetRotation(want);
    }
    if (CannonLineOfFire::Distance2D(transform->Position(), aim) < 0.2f) {
      if (Cannon_Attack_Base* attack = cannonAttack.Get()) attack->TakeDamage(target, 1.0f);
      isHitLast = true;
      // The trail stays on the struck unit while the rocket goes home; the delayed ResetTraEfx
      // collects it.
      if (engine::Transform* trail = traEfx.Get()) {
        trail->SetParent(target->transform, true);
        trail->SetPosition(aim);
      }
      ResetThis();
    }
    return;
  }
  engine::Handle<GameObject> next = TargetNearest(transform->Position(), 40.0f);
  if (next) {
    objTarget = next;
    isSmootRotaTarget = true;
  } else {
    ResetThis();
  }
}

// The order matters: effect and blast need the place of impact, so they come before the rocket is
// moved to the holder. The blast is detached for the same reason and is taken back 0.05 seconds
// later.
void Bullet_Rocket::ResetThis() {
  Sub_Sound::PlaySoundSingleStatic(arrClip);
  if (const InformationEfxToCall* efx = inforEfxScript.Get()) Sub_Efx::CallEfx(*efx, transform->Position());
  Cannon_Data_InObj* data = dataCannon.Get();
  Cannon_Attack_Base* attack = cannonAttack.Get();
  if (data && attack && data->GetLevelCannon() >= attack->levelAttackGunSpecial()) {
    if (GameObject* blast = objExplode.Get()) {
      blast->transform->SetParent(nullptr, true);
      blast->SetActive(true);
      Invoke("ResetObjExplode", 0.05f, [this] { ResetObjExplode(); });
    }
  }
  isSmootRotaTarget = false;
  if (GameObject* holder = objBulletParent.Get()) {
    transform->SetParent(holder->transform, true);
    transform->SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
  }
  Invoke("ResetTraEfx", 1.0f, [this] { ResetTraEfx(); });
  gameObject->SetActive(false);
}

void Bullet_Rocket::ResetObjExplode() {
  GameObject* blast = objExplode.Get();
  if (!blast) return;
  blast->transform->SetParent(transform, true);
  blast->SetActive(false);
  blast->transform->SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
}

void Bullet_Rocket::ResetTraEfx() {
  engine::Transform* trail = traEfx.Get();
  if (!trail) return;
  // Update calls this each frame, so the parent is set only when it differs.
  if (trail->Parent() != transform) trail->SetParent(transform, true);
  trail->SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
}

}  // namespace game::Cannon
