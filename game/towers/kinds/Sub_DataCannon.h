#pragma once

#include <memory>
#include <string>

#include "game/towers/kinds/Data_Cannon_Parent.h"

namespace game {

// Access point of the tower kinds (1 to 10, and 106 for the tower that battle item 6
// places) and their stored permanent levels; -1 means not owned. Any other index is the
// null kind, which stores nothing and always reads -1.
class Sub_DataCannon {
 public:
  // A new definition object on every call; never null.
  static std::unique_ptr<Data_Cannon_Parent> GetDataCannon(int indexCannon);

  static int GetLevelCannon(int indexCannon);
  // Stores the level unchanged.
  static void SetLevelCannon(int indexCannon, int level);
  // One permanent level up, with no cap (the board stops at the highest level).
  static void UpgradeCannon(int indexCannon);

  // The stored key of a kind, empty for the null kind.
  static std::string KeyLevelCannon(int indexCannon);
  static int DefaultLevelCannon(int indexCannon);

  static constexpr int kIndexItem6 = 106;
};

}  // namespace game
