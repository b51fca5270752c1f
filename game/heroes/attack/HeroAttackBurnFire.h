#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/heroes/attack/HeroAttackParent.h"
#include "game/towers/shared/AttackLazeParent.h"
#include "game/towers/shared/Bullet.h"

namespace game {

// A flame: a beam stretched from the muzzle to the target; its damage box burns what it
// touches while the beam shows.
class HeroAttackBurnFire : public HeroAttackParent {
 public:
  engine::Handle<engine::Transform> traPosBullet;
  engine::Handle<engine::GameObject> boxToMinusHeartEnemy;
  Bullet bullet;
  Sub_Sound::Clips arrClip;
  bool isPlaySound = false;
  engine::Handle<AttackLazeParent> attackLazeScript;

  void Start() override;
  void Attack() override;
  void StopAttack() override;

  static constexpr float kParkedZ = -100.0f;

 private:
  void ToMuzzle(float z);
  engine::Routine HideLater();
  engine::RoutineHandle corHide_;
};

}  // namespace game
