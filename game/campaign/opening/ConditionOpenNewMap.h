#pragma once

#include <array>

namespace game {

// The star thresholds that gate the opening of some campaign maps.
class ConditionOpenNewMap {
 public:
  // Entry m: the star total needed before the map after m may open.
  static const std::array<int, 120>& arrToCheck();
  // Stars still missing before the next map may open; never negative.
  static int GetNumberStarToNextMap();
  static bool IsOpenNewMap();
};

}  // namespace game
