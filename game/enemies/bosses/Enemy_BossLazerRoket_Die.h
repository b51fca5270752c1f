#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/enemies/unit/Enemy_Die_Parent.h"

namespace game::Enemy {

class Enemy_BossLazerRoket_CheckBox;

// The death of one part of the rocket and laser boss: it grows to 31 times its health 2 s
// after it comes into play; destroyed, it leaves a wreck, reports itself to the body's
// shield and switches off, paying no reward and costing no heart.
class Enemy_BossLazerRoket_Die : public Enemy_Die_Parent {
 public:
  static constexpr float kDelayBoost = 2.0f;
  static constexpr float kRateBoost = 31.0f;

  engine::Handle<engine::GameObject> objEfx;
  engine::Handle<Enemy_BossLazerRoket_CheckBox> enemy_BossLazerRoket_CheckBox;

  void Appear() override;
  // The boost: current and full health both grow, so the first hit keeps it.
  void AddHeart();
  void Die(TypeEnemyDie typeDie, int score) override;
};

}  // namespace game::Enemy
