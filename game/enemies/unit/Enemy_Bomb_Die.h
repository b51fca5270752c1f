#pragma once

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/unit/Enemy_Die_Parent.h"

namespace game {

class Enemy_Data_InObj;

// The death of an enemy that explodes when it leaves play, killed or escaped: every land or
// sea unit with health within 1 of it, other than itself, loses the enemy's damage.
class Enemy_Bomb_Die : public Enemy_Die_Parent {
 public:
  static constexpr float kRadiusBomb = 1.0f;

  engine::Handle<Enemy_Data_InObj> dataEnemy;
  engine::Handle<engine::Collider2D> colliThis;
  // The explosion has happened in this appearance.
  bool isDie = false;

  void Awake() override;
  void Appear() override { isDie = false; }
  void Die(TypeEnemyDie typeDie, int score) override;
};

}  // namespace game
