#pragma once

#include "engine/core/Component.h"
#include "game/enemies/unit/TypeEnemyDie.h"

namespace game {

// The death handler of an enemy. Only the operations its damage handler calls are here so
// far; the standard and bomb deaths derive from it.
class Enemy_Die_Parent : public engine::Behaviour {
 public:
  // Prepares a new appearance; nothing in the base.
  virtual void Appear() {}
  // The enemy leaves play: killed (with its reward) or escaped (with 0).
  virtual void Die(TypeEnemyDie typeDie, int score) = 0;
};

}  // namespace game
