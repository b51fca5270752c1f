#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/sound/AudioClip.h"
#include "game/towers/shared/Bullet.h"

namespace game {
class AttackLazeParent;
class Enemy_Data_InObj;
class Enemy_FindCanonToGun;
}  // namespace game

namespace game::Enemy {

// One beam gun of the rocket and laser boss: burns the tower or hero it finds inside its
// 90-degree cone for 2 a frame while the carrying unit moves.
class Enemy_BossLazerRoket_Attack : public engine::Behaviour {
 public:
  static constexpr float kDamagePerFrame = 2.0f;

  engine::Handle<Enemy_Data_InObj> dataEnemy;
  engine::Handle<Enemy_FindCanonToGun> findTargetScript;
  engine::Handle<engine::Transform> tra_PosToRotateDefault;
  Bullet bullet;
  std::vector<engine::AudioClipPtr> arrClip;
  bool isPlaySound = false;
  engine::Handle<AttackLazeParent> attackScript;
  engine::Handle<engine::GameObject> objTarget;

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void Attack();
  void StopAttack();
  void MinusHeartTarget();
};

}  // namespace game::Enemy
