#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/heroes/attack/HeroAttackParent.h"
#include "game/towers/shared/AttackMachineGunParent.h"
#include "game/towers/shared/AttackTypeRocketHero.h"

namespace game {

// A rocket launcher: one rocket a shot, aimed just ahead of the target; where it lands a
// blast damages what it touches for a moment.
class HeroAttackRoket : public HeroAttackParent {
 public:
  float timeDelayBullets = 1.0f;
  std::vector<float> arrTimeOneBullet;
  engine::Handle<engine::Transform> posAppearRocket1;
  engine::Handle<engine::Transform> posAppearRocket2;
  engine::Handle<engine::GameObject> objGunAnimation;
  // The blast: a damage object on the bullet layer.
  engine::Handle<engine::GameObject> objMinusHeartEnemy;
  engine::Handle<AttackTypeRocketHero> attackRocketScript;
  Sub_Sound::Clips arrClipGun;
  Sub_Sound::Clips arrClipRocketExplose;
  engine::Handle<AttackMachineGunParent> attackScript;

  void Start() override;
  void Attack() override;
  void StopAttack() override;
  void WhenAttack();
  void WhenRocketMoveFinish(engine::Vector3 point);
  // Where a rocket at the target aims.
  static engine::Vector3 AimAt(engine::GameObject* target, engine::GameObject* asker);

 private:
  engine::Routine OffBlast(float seconds);
};

}  // namespace game
