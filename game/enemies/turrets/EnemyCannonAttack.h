#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/sound/AudioClip.h"
#include "game/enemies/unit/Enemy_GetComponentData.h"
#include "game/towers/shared/Bullet.h"

namespace game {

class AttackLazeParent;
class EnemyCannonControl;
class ScaleObj;

// The turret's beam gun: charges, fires a beam that grows, hurts every frame at full size
// and shrinks back; a burst ends once the shots' frame times pass timeDelay, and a
// cool-down of 30 times that follows.
class EnemyCannonAttack : public Enemy_GetComponentData {
 public:
  float timeDelayWhenBulletMax = 0.5f;
  float timeDelayAttack = 1.0f;
  float timeDelay = 0.05f;
  Bullet bullet;
  engine::Handle<EnemyCannonControl> enemyControlScript;
  std::vector<engine::AudioClipPtr> arrClip;
  engine::Handle<ScaleObj> scaleBullet;
  engine::Handle<AttackLazeParent> attackScript;
  // Frame times of the burst's shots; -2 during the cool-down.
  float cTOneAttack = 0;
  // Charging so far; -2 while a shot is under way.
  float countTime = 0;
  engine::Handle<engine::GameObject> objTarget;
  bool isMinusHeart = false;

  void Awake() override;
  void Update() override;

  // One frame of firing at an aligned target.
  void Attack(const engine::Handle<engine::GameObject>& target);
  void StopAttack();
  void MinusHeartTarget();
  // A fresh gun for a new appearance.
  void ResetGun();

 private:
  void SetUpBeam();
  engine::Routine CoolDown();
  engine::RoutineHandle corCoolDown;
};

}  // namespace game
