#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/towers/attacks/Bullet_Lightning.h"
#include "game/towers/attacks/Cannon_AttackTypeMachineGun_Parent.h"

namespace game::Cannon {

// The machine lightning tower: each shot of a burst sends the next lightning ball of its
// pool, in turn; balls in flight go on when the burst ends.
class Cannon_MachineLighting_Attack : public Cannon_AttackTypeMachineGun_Parent {
 public:
  // Also ends the balls a switched-off tower left hanging.
  void Appear() override;
  void WhenCannonGun(engine::GameObject* objTarget) override;
  void WhenCannonNormal() override;
  // The balls' hit callback, by typeAttack as a beam's per-frame hit.
  void MinusHeartTargetTypeLaze(engine::GameObject* target, float xDamage);

  engine::Handle<engine::Transform> posSpawnBullet;
  Sub_Sound::Clips arr_ClipAttack;
  std::vector<engine::Handle<Bullet_MachineLight>> arr_BulletScript;
  int index = 0;
};

}  // namespace game::Cannon
