#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/sound/AudioClip.h"
#include "game/towers/attacks/Cannon_Attack_Base.h"
#include "game/towers/shared/Bullet.h"

namespace game::Cannon {

// A tower's beam, in a few records: the multiple laser keeps one list per level.
struct LisBullet {
  std::vector<Bullet> lisBullet;
};

// The beam family: while the target is alive within the attack range the kind's
// per-frame action runs, and it stops otherwise.
class Cannon_AttackLaze_Parent : public Cannon_Attack_Base {
 public:
  void Appear() override;
  void Attack() override;
  void StopAttack() override;
  // Each frame while firing at the target.
  virtual void WhenCannonRotateFixTarget(engine::GameObject* /*objTarget*/) {}
  // When firing stops.
  virtual void WhenCannonNormal() {}

  // On: the beam is shown on the current turning part, at its origin, unturned.
  void OnOffBullet(bool isOn);
  void MinusHeartTargetTypeLaze(float xDamage);
  // By typeAttack: nothing for a beam that only hurts by its contact zone.
  void MinusHeartTargetTypeLaze(engine::GameObject* target, float xDamage);

  Bullet bullet;
  std::vector<engine::AudioClipPtr> arr_AudioClipGunLoop;
};

}  // namespace game::Cannon
