#pragma once

namespace game {

// The class-wide road choice of one terrain's walkers: the current road and the window of
// roads [indexRoadRdMin, indexRoadRdMax) of the wave, drawn anew each wave.
struct RoadWindow {
  int roadIndex = -1;
  int indexRoadRdMin = -1;
  int indexRoadRdMax = -1;
  // Roads of the kind open to the level; -1 until counted.
  int indexRoadMax = -1;

  // lo = (count + 1) / 2 on a coin, else 1; the top drawn in [lo, count + 1). Fewer than 3
  // roads: all of them.
  static int DrawTop(int count);
};

}  // namespace game
