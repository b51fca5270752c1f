#pragma once

#include <string>

namespace game {

// Stored permanent levels of the tower kinds (1 to 10, and 106 for the tower that battle
// item 6 places); -1 means not owned. Any other kind is the null kind, which stores nothing
// and always reads -1. The kind definitions with their figures build on these.
class Sub_DataCannon {
 public:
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
