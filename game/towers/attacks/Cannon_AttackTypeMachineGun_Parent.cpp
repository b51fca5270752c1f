/*
 * Fires in bursts with two counters: timeDelaySpeed runs up to the reload, then timeDelayFireOne
 * spaces the shots until the level's shot count is reached. Subclasses supply the shot and the end
 * of a burst through the two hooks.
 */
#include "game/towers/attacks/Cannon_AttackTypeMachineGun_Parent.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

namespace {

template <class T>
T AtLevel(const std::vector<T>& arr, int level, T fallback) {
  if (arr.empty()) return fallback;
  // A level outside the table takes the nearest entry: with 5 entries, level 7 reads index 4 and
  // level -1 reads index 0.
  return arr[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(arr.size()) - 1))];
}

}  // namespace

void Cannon_AttackTypeMachineGun_Parent::Awake() {
  Cannon_Attack_Base::Awake();
  isFirstAttack = true;
  if (dataCannon) dataCannon->SetSpeedGunStart();
}

void Cannon_AttackTypeMachineGun_Parent::Appear() {
  Cannon_Attack_Base::Appear();
  if (dataCannon) dataCannon->SetSpeedGunStart();
}

void Cannon_AttackTypeMachineGun_Parent::Attack() {
  if (!dataCannon || !dataCannon->isTagetToAttack()) {
    StopAttack();
    return;
  }
  int level = dataCannon->GetLevelCannon();
  float reload = dataCannon->GetSpeedGun(-1);
  float delay = AtLevel(timeDelayToFireOneBullet, level, 0.0f);
  if (isFirstAttack) {
    // A new engagement waits half a reload: with reload 1.0 the counter starts at 0.5. The shot
    // spacing starts full, so the first shot leaves on the first step after that wait.
    timeDelaySpeed = reload * 0.5f;
    timeDelayFireOne = delay;
  }
  float step = engine::Time::FixedDeltaTime();
  if (timeDelaySpeed > reload) {
    timeDelayFireOne += step;
    if (timeDelayFireOne > delay) {
      if (indexBullet < AtLevel(numberBulletInTurnFire, level, 0)) {
        WhenCannonGun(dataCannon->GetObjTarget().Get());
        ++indexBullet;
      } else {
        // The burst ends one delay after its last shot: with 3 shots, the fourth time the delay
        // runs out nothing is fired and the pause begins.
        WhenCannonNormal();
        timeDelaySpeed = 0.0f;
        indexBullet = 0;
      }
      timeDelayFireOne = 0.0f;
    }
  } else {
    timeDelaySpeed += step;
  }
  isFirstAttack = false;
}

void Cannon_AttackTypeMachineGun_Parent::StopAttack() {
  isFirstAttack = true;
  WhenCannonNormal();
}

void Cannon_AttackTypeMachineGun_Parent::ResetMachineGun() {
  timeDelayFireOne = 0.0f;
  timeDelaySpeed = 0.0f;
  indexBullet = 0;
}

}  // namespace game::Cannon
