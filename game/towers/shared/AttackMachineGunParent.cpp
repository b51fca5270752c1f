/*
 * Fires bursts through callbacks, using two game-time deadlines: timeBullets ends the pause
 * between bursts and timeOneBullet the gap between shots. StopAttack zeroes both and restarts the
 * burst.
 */
#include "game/towers/shared/AttackMachineGunParent.h"

#include "engine/core/Time.h"

namespace game {

void AttackMachineGunParent::SetUp(float _timeDelayBullet, Action _WhenAttack, Action _WhenWaitToNextAttack,
                                   std::vector<float> _arrTimeOneBullet) {
  timeDelayBullets = _timeDelayBullet;
  WhenAttack = std::move(_WhenAttack);
  WhenWaitToNextAttack = std::move(_WhenWaitToNextAttack);
  arrTimeOneBullet = std::move(_arrTimeOneBullet);
}

void AttackMachineGunParent::SetUp(float _timeDelayBullet, Action _WhenAttack, Action _WhenWaitToNextAttack,
                                   Action _whenReloadBullet, std::vector<float> _arrTimeOneBullet) {
  // The shorter SetUp leaves WhenReloadBullet alone, so it is set separately here.
  SetUp(_timeDelayBullet, std::move(_WhenAttack), std::move(_WhenWaitToNextAttack), std::move(_arrTimeOneBullet));
  WhenReloadBullet = std::move(_whenReloadBullet);
}

void AttackMachineGunParent::Attack() {
  float now = engine::Time::GameTime();
  if (now > timeBullets) {
    if (now > timeOneBullet) {
      if (WhenAttack) WhenAttack();
      // With gaps {0.1, 0.1} and a pause of 2, shots at about 1.0, 1.1 and 1.2 use up the gaps;
      // the third starts the pause, until 3.2. An empty list gives single shots with a pause after
      // each.
      if (indexBullet < static_cast<int>(arrTimeOneBullet.size())) {
        timeOneBullet = now + arrTimeOneBullet[static_cast<size_t>(indexBullet)];
        ++indexBullet;
      } else {
        indexBullet = 0;
        timeBullets = now + timeDelayBullets;
      }
    } else if (WhenWaitToNextAttack) {
      WhenWaitToNextAttack();
    }
    return;
  }
  if (WhenWaitToNextAttack) WhenWaitToNextAttack();
  if (WhenReloadBullet) WhenReloadBullet();
}

void AttackMachineGunParent::StopAttack() {
  timeBullets = 0.0f;
  timeOneBullet = 0.0f;
  indexBullet = 0;
}

}  // namespace game
