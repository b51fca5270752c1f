/*
 * Draws the exclusive upper end of a road window, leaning to higher roads.
 */
#include "game/enemies/walkers/RoadWindow.h"

#include "engine/core/Random.h"

namespace game {

int RoadWindow::DrawTop(int count) {
  if (count < 3) return count;
  const int lo = engine::Random::Range(0, 2) == 1 ? (count + 1) / 2 : 1;
  return engine::Random::Range(lo, count + 1);
}

}  // namespace game
