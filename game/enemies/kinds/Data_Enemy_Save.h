#pragma once

#include "engine/core/Component.h"
#include "game/enemies/kinds/IntityEnemy.h"

namespace game {

// The lookup of the enemy kinds' stats; the table itself is generated in EnemyTables.
class Data_Enemy_Save : public engine::Behaviour {
 public:
  // A new record for the id on every call; an id of no kind gives an empty record with no
  // terrain flag.
  static IntityEnemy GetIntityEnemy(int indexEnemy);
};

}  // namespace game
