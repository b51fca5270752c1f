#pragma once

namespace game {

// A range of kind numbers or point offsets, the upper end excluded.
struct IndexEnemyGetDataMinMax {
  int indexMin = 1;
  int indexMax = 5;
};

}  // namespace game
