#pragma once

#include <string>
#include <vector>

#include "game/battlefield/TypeTerrain.h"
#include "game/towers/TypeDamageAttack.h"

namespace game {

// One row of a kind's figures: the permanent step price and the arrays per in-battle level.
struct CannonLevelRow {
  int moneyUpSave = 0;
  std::vector<float> damage;
  std::vector<float> speedGun;
  std::vector<float> ranger;
  std::vector<float> hp;
};

// Everything that defines a tower kind. The names are text-table getters, asked on every
// record so the record follows the current language.
struct CannonKindTable {
  int indexCannon = 0;
  const char* keyLevel = "";
  int defaultLevel = -1;
  std::string (*nameCannon)() = nullptr;
  std::string (*infoCannon)() = nullptr;
  TypeDamageAttack typeDamageAttack = TypeDamageAttack::pk_Heart;
  TypeTerrain typeTerrain;
  float xDamageHellFire = 0.0f;
  std::vector<int> moneyUpNormal;
  // A stored -1 (not owned) is read as level 0 when the table is asked for the stored level.
  bool isStoredNotOwnedLevel0 = false;
  // Rows of permanent levels 0 to 4; a kind with a single row answers it for every level.
  std::vector<CannonLevelRow> rows;
  // The row of every level outside -1 to 4, and of -1 itself.
  CannonLevelRow rowOtherLevel;
};

}  // namespace game
