#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// A burst clock on game time: shots separated by the gaps of arrTimeOneBullet (one shot
// more than there are gaps), then a pause of timeDelayBullets.
class AttackMachineGunParent : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  void SetUp(float _timeDelayBullet, Action _WhenAttack, Action _WhenWaitToNextAttack,
             std::vector<float> _arrTimeOneBullet);
  void SetUp(float _timeDelayBullet, Action _WhenAttack, Action _WhenWaitToNextAttack, Action _whenReloadBullet,
             std::vector<float> _arrTimeOneBullet);
  // Once per frame while the owner attacks.
  void Attack();
  // The next attack fires at once.
  void StopAttack();

  float timeDelayBullets = 0.0f;
  std::vector<float> arrTimeOneBullet;
  Action WhenAttack;
  Action WhenWaitToNextAttack;
  Action WhenReloadBullet;
  float timeBullets = 0.0f;
  float timeOneBullet = 0.0f;
  int indexBullet = 0;
};

}  // namespace game
