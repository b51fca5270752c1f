/*
 * Fires rockets from a fixed set that is reused. Attack keeps the timing and switches the launch
 * animation object on; AttackFromAnimation, called at the launch frame, detaches the next rocket
 * and starts it towards the target's position at that moment. Arrive then plays the blast, hurts a
 * target still close by and puts the rocket back under its parent. The two halves share
 * indexBulletAttacked, by which Attack knows when the set is spent.
 */
#include "game/enemies/guns/Enemy_AttackCannon_Rocket.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/effects/pool/Sub_Efx.h"
#include "game/presentation/motion/MoveObjToPos.h"

namespace game {

void Enemy_AttackCannon_Rocket::Awake() {
  Enemy_AttackCannon_Parent::Awake();
  if (!arr_BulletRocketMove.empty() && arr_BulletRocketMove[0]) {
    scaleDefault = arr_BulletRocketMove[0]->transform->LocalScale();
  }
}

void Enemy_AttackCannon_Rocket::Attack() {
  const float now = engine::Time::GameTime();
  // timeAll holds back the whole set after its last rocket, while timeOne spaces the launches
  // within a set.
  if (now <= timeAll) return;
  if (now > timeOne) {
    if (objAniamtion && !objAniamtion->ActiveSelf()) objAniamtion->SetActive(true);
    timeOne = now + timeOneRocket;
  }
  // With 3 rockets the index reads 2 once the last has gone; it returns to -1 and Attack then
  // waits timeDelayBullets.
  if (indexBulletAttacked >= static_cast<int>(arr_BulletRocketMove.size()) - 1) {
    indexBulletAttacked = -1;
    timeAll = now + timeDelayBullets;
  }
}

void Enemy_AttackCannon_Rocket::AttackFromAnimation() {
  if (!arrClipGun.empty()) Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  if (objAniamtion) objAniamtion->SetActive(false);
  if (arr_BulletRocketMove.empty()) return;
  indexBulletAttacked =
      indexBulletAttacked + 1 >= static_cast<int>(arr_BulletRocketMove.size()) ? 0 : indexBulletAttacked + 1;
  engine::GameObject* rocket = arr_BulletRocketMove[static_cast<size_t>(indexBulletAttacked)].Get();
  if (!rocket) return;
  // Taken once, before the first rocket is detached, as afterwards its Parent would no longer tell
  // where it belongs.
  if (!traParentBullet) traParentBullet = rocket->transform->Parent();
  MoveObjToPos* slide = rocket->GetComponent<MoveObjToPos>();
  // Tested before the rocket is detached, so a launch without a target leaves it in place, though
  // the index has already moved on.
  if (!slide || !objTarget) return;
  rocket->transform->SetLocalRotation(engine::Quaternion::Identity());
  rocket->transform->SetParent(nullptr, true);
  rocket->SetActive(true);
  slide->SetCheckObjTargetLife(objTarget.Get());
  // Set after the detach, since a change of parent can change the local scale.
  rocket->transform->SetLocalScale(scaleDefault);
  engine::Handle<Enemy_AttackCannon_Rocket> self(this);
  // The flight keeps its own target, because objTarget may point to another object by the time the
  // rocket lands.
  engine::Handle<engine::GameObject> target = objTarget;
  const engine::Vector3 from = dataEnemy ? dataEnemy->transform->Position() : transform->Position();
  slide->StartMove(false, target->transform->Position(), from, [self, target](engine::GameObject& r) {
    if (Enemy_AttackCannon_Rocket* launcher = self.Get()) launcher->Arrive(r, target);
  });
}

void Enemy_AttackCannon_Rocket::Arrive(engine::GameObject& rocket, const engine::Handle<engine::GameObject>& target) {
  if (!arrClipRocketExplose.empty()) Sub_Sound::PlaySoundSingleStatic(arrClipRocketExplose);
  Sub_Efx::CallEfx(&rocket, rocket.transform->Position());
  // Only x and y count; a target that has moved kHitDistance or more away takes no damage, but the
  // blast still plays.
  if (target && engine::Vector2::Distance(engine::Vector2(rocket.transform->Position()),
                                          engine::Vector2(target->transform->Position())) < kHitDistance) {
    MinusHeartTarget(target);
  }
  rocket.transform->SetParent(traParentBullet.Get(), true);
  rocket.transform->SetLocalRotation(engine::Quaternion::Identity());
  rocket.SetActive(false);
}

// The next set starts from the first rocket with no gap to wait out. timeAll is left alone, so
// losing the target does not shorten the pause between sets, and rockets in flight go on to
// Arrive.
void Enemy_AttackCannon_Rocket::StopAttack() {
  indexBulletAttacked = -1;
  timeOne = 0;
}

}  // namespace game
