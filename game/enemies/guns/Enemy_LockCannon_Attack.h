#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/guns/Enemy_AttackCannon_Parent.h"
#include "game/towers/shared/Bullet.h"

namespace game {

class Enemy_FindCanonToGun;

// The lock attack: for each new target the enemy stops, arms every tower within reach for
// a lock and sends out a wave that grows and fades over the reach; then it walks on.
class Enemy_LockCannon_Attack : public Enemy_AttackCannon_Parent {
 public:
  float speedScale = 0.01f;
  engine::Handle<Enemy_FindCanonToGun> enemyFindCannonScript;
  // The wave and its size at scale 1.
  Bullet bullet;
  engine::Handle<engine::GameObject> objSprGunOk;
  engine::Handle<engine::GameObject> objSprGunRandomAngle;
  engine::Handle<engine::SpriteRenderer> srBullet;
  float scaleMax = 1;
  float scale = 0;
  engine::Handle<engine::GameObject> objTargetOldl;
  // This enemy stopped itself for the lock under way, and gives its speed back at the end.
  bool isLockRunning = false;

  void Awake() override;
  void Attack() override;
  void StopAttack() override;
  // A pooled enemy locks afresh in its next life.
  void OnDisable() override;

 private:
  void SetUpWave();
};

}  // namespace game
