#pragma once

#include "engine/core/GameObject.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/towers/attacks/Cannon_AttackTypeMachineGun_Parent.h"
#include "game/towers/shared/Bullet.h"

namespace game::Cannon {

// The rocket tower: each shot of a burst launches the first idle rocket of its holder;
// the holder always keeps one to copy, so it grows when a launch would empty it.
class Cannon_Rocket_Attack : public Cannon_AttackTypeMachineGun_Parent {
 public:
  void WhenCannonGun(engine::GameObject* objTarget) override;
  void WhenCannonNormal() override;

  Bullet bullet;
  Sub_Sound::Clips arrClipGun;
  Sub_Sound::Clips arrClipRocketExplose;
};

}  // namespace game::Cannon
