#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "game/towers/attacks/Cannon_Attack_Base.h"

namespace game::Cannon {

// The burst family: bursts of numberBulletInTurnFire shots, timeDelayToFireOneBullet
// apart, then a pause of one reload. The clock advances by one fixed physics step per
// attack call (once a frame), whatever the frame's length.
class Cannon_AttackTypeMachineGun_Parent : public Cannon_Attack_Base {
 public:
  void Awake() override;
  // The base's coming into play, and the kind's reload table again (a pooled tower's
  // reset drops it).
  void Appear() override;
  void Attack() override;
  void StopAttack() override;
  // One shot.
  virtual void WhenCannonGun(engine::GameObject* /*objTarget*/) {}
  // A burst is over or firing stopped.
  virtual void WhenCannonNormal() {}
  void ResetMachineGun();

  std::vector<float> timeDelayToFireOneBullet = std::vector<float>(5, 0.1f);
  std::vector<int> numberBulletInTurnFire = std::vector<int>(5, 3);
  float timeDelayFireOne = 0.0f;
  float timeDelaySpeed = 0.0f;
  int indexBullet = 0;
  bool isFirstAttack = true;
};

}  // namespace game::Cannon
