#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class Enemy_Data_InObj;

// Base of the attacks an enemy's gun drives: the gun sets the target and calls Attack
// every frame it may fire, StopAttack on every other frame.
class Enemy_AttackCannon_Parent : public engine::Behaviour {
 public:
  // The state of the enemy that carries the gun.
  engine::Handle<Enemy_Data_InObj> dataEnemy;
  engine::Handle<engine::GameObject> objTarget;

  void Awake() override;
  // The launch frame of an attack's animation; nothing here.
  virtual void AttackFromAnimation() {}
  virtual void Attack() = 0;
  virtual void StopAttack() = 0;
  void SetTarget(const engine::Handle<engine::GameObject>& _objTarget) { objTarget = _objTarget; }
  // The enemy's damage on the target; a standing (speed 0) enemy hurts nothing.
  void MinusHeartTarget();
  void MinusHeartTarget(const engine::Handle<engine::GameObject>& target);

 protected:
  // On the gun or on any object above it.
  Enemy_Data_InObj* Data();
};

// Called by an event of the launch animation.
class Enemy_KeyAttackFromAnimation : public engine::Behaviour {
 public:
  engine::Handle<Enemy_AttackCannon_Parent> enemyAttackCannonParentScript;

  void Awake() override;
  void Attack();
};

}  // namespace game
