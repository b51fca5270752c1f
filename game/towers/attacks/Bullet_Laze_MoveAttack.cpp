/*
 * Stretches a bolt towards a fixed end point frame by frame, then drops a trail piece there.
 * ScaleMoveBullet sets heading and end point and raises isScale; Update advances posStep to posTT
 * while that flag stands and clears it at the end. The trail pieces take turns, all using the
 * resting pose that SetUp read from the first one.
 */
#include "game/towers/attacks/Bullet_Laze_MoveAttack.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/foundation/geometry/GetAnglePlugin.h"
#include "game/foundation/geometry/GetPosPlugin.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/towers/attacks/CannonLineOfFire.h"

namespace game {

using engine::Vector3;

void Bullet_Laze_MoveAttack::Awake() { SetUp(); }

void Bullet_Laze_MoveAttack::SetUp() {
  if (isAwake) return;
  // The pose must be read while the first piece still hangs under its parent, because LeaveTrail
  // detaches pieces and moves them away.
  if (!arrFadingScript.empty()) {
    if (FadingSpr* first = arrFadingScript[0].Get()) {
      engine::Transform* parent = first->transform->Parent();
      objParentEfx = parent ? parent->gameObject : nullptr;
      posEfxDefault = first->transform->LocalPosition();
      localScaleEfxDefault = first->transform->LocalScale();
    }
  }
  isAwake = true;
}

void Bullet_Laze_MoveAttack::ScaleMoveBullet(Vector3 posEnemy, Sub_Sound::Clips arrClip) {
  SetUp();
  arrClipGun = std::move(arrClip);
  // An empty parent handle makes SetUp read the pose again, so isAwake has to be lowered first.
  if (!objParentEfx) {
    isAwake = false;
    SetUp();
  }
  if (isScale) return;
  transform->SetLocalScale(Vector3(transform->LocalScale().x, 0.0f, transform->LocalScale().z));
  transform->SetRotation(
      engine::Quaternion::Euler(0.0f, 0.0f, GetAnglePlugin::AngleFromObjToPos(gameObject, posEnemy)));
  const Vector3 here = transform->Position();
  const engine::Vector2 out = GetPosPlugin::GetPosOutAB(engine::Vector2(here), engine::Vector2(posEnemy), disWithEnemy);
  posTT = Vector3(out.x, out.y, here.z);
  // Starts a third of the way along: from x = 0 to an enemy at x = 9, the tip begins at x = 3.
  posStep = here + (Vector3(posEnemy.x, posEnemy.y, here.z) - here) * (1.0f / 3.0f);
  isScale = true;
}

void Bullet_Laze_MoveAttack::Update() {
  if (!isScale) return;
  if (!isPlaySound) {
    Sub_Sound::PlaySoundLoopStatic(arrClipGun);
    isPlaySound = true;
  }
  // The step is per frame, scaled by the time scale only, so speedMoveBullet is a distance per
  // frame and a time scale of 0 holds the bolt still.
  posStep = Vector3::MoveTowards(posStep, posTT, speedMoveBullet * engine::Time::TimeScale());
  if (Cannon::CannonLineOfFire::Distance2D(posStep, posTT) > 0.01f) {
    Static_Function::ScaleObjFlowTarget(transform, highBullet, posStep);
    return;
  }
  LeaveTrail();
  isPlaySound = false;
  isScale = false;
  Sub_Sound::StopSoundLoopStatic(arrClipGun);
  gameObject->SetActive(false);
}

void Bullet_Laze_MoveAttack::LeaveTrail() {
  if (arrFadingScript.empty()) return;
  // Wraps round the list: with three pieces the index runs from -1 to 0, 1, 2 and back to 0.
  indexObjEfx = indexObjEfx + 1 >= static_cast<int>(arrFadingScript.size()) ? 0 : indexObjEfx + 1;
  FadingSpr* piece = arrFadingScript[static_cast<size_t>(indexObjEfx)].Get();
  if (!piece) return;
  engine::GameObject* obj = piece->gameObject;
  obj->SetActive(false);
  // Under the parent again, the saved local pose gives the right place for this shot; detaching
  // afterwards leaves the piece behind when the tower turns.
  if (engine::GameObject* parent = objParentEfx.Get()) obj->transform->SetParent(parent->transform, false);
  obj->transform->SetLocalPosition(posEfxDefault);
  obj->transform->SetLocalScale(localScaleEfxDefault);
  obj->transform->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
  obj->transform->SetParent(nullptr, true);
  obj->SetActive(true);
  piece->StartFading();
}

void Bullet_Laze_MoveAttack::StopSoundLoopWhenCannonDie() {
  Sub_Sound::StopSoundLoopStatic(arrClipGun);
  isPlaySound = false;
}

void BulletGunRandomAngle::Update() {
  const float now = engine::Time::GameTime();
  if (now <= tRd) return;
  tRd = now + timeChangeAngle;
  transform->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(engine::Random::Range(0, 180))));
}

}  // namespace game
