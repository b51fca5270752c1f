/*
 * Gives enemy attacks their shared way of hurting a target: damage and terrain type come from the
 * enemy's data, found on first need and looked up again if the handle goes empty. A small relay
 * ties the animation event "Attack" to an attack's AttackFromAnimation.
 */
#include "game/enemies/guns/Enemy_AttackCannon_Parent.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Transform.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"

namespace game {

void Enemy_AttackCannon_Parent::Awake() { Data(); }

Enemy_Data_InObj* Enemy_AttackCannon_Parent::Data() {
  if (!dataEnemy) dataEnemy = gameObject->GetComponentInParent<Enemy_Data_InObj>();
  return dataEnemy.Get();
}

void Enemy_AttackCannon_Parent::MinusHeartTarget() { MinusHeartTarget(objTarget); }

void Enemy_AttackCannon_Parent::MinusHeartTarget(const engine::Handle<engine::GameObject>& target) {
  Enemy_Data_InObj* data = Data();
  if (!data || data->GetSpeedMove() == 0 || !target) return;
  // AddHeart takes a signed change, so damage 5 is passed as -5; a target without an IHeart is
  // left alone.
  if (IHeart* heart = target->GetComponent<IHeart>()) heart->AddHeart(data->GetTypeTerrain(), -data->GetDamage());
}

void Enemy_KeyAttackFromAnimation::Awake() {
  engine::AnimationEvents::Register<Enemy_KeyAttackFromAnimation>("Attack", &Enemy_KeyAttackFromAnimation::Attack);
}

void Enemy_KeyAttackFromAnimation::Attack() {
  if (Enemy_AttackCannon_Parent* attack = enemyAttackCannonParentScript.Get()) attack->AttackFromAnimation();
}

}  // namespace game
