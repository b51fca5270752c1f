/*
 * Starts sea and flying walkers on a road drawn afresh for each walker from the window of their
 * own kind. The first walker fills an uncounted window, and the hook registered while roadIndex is
 * -1 redraws it for the next wave.
 */
#include "game/enemies/walkers/Enemy_Sea_Move.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/battle/Sub_GamePlay.h"

namespace game {

// Separate windows, so a draw for one kind leaves the other's roads alone.
RoadWindow Enemy_Sea_Move::window;
RoadWindow Enemy_Fly_Move::window;

void Enemy_SeaFly_Move::StartMove(int, std::shared_ptr<IntityPath>, bool) {
  RoadWindow& win = Window();
  if (win.indexRoadMax == -1) {
    win.indexRoadMax = RoadIndexMax();
    win.indexRoadRdMax = RoadWindow::DrawTop(win.indexRoadMax);
    win.indexRoadRdMin = std::max(0, win.indexRoadRdMax - 1);
  }
  if (win.roadIndex == -1) Sub_GamePlay::deleWhenNewWaveForENEMY.Add(this, [this] { NewWaveResetRoadIndex(); });
  win.roadIndex = engine::Random::Range(win.indexRoadRdMin, win.indexRoadRdMax);
  MoveWithRoadIndex(win.roadIndex, 0, RateWaveToAppearAllRoad());
}

void Enemy_SeaFly_Move::NewWaveResetRoadIndex() {
  RoadWindow& win = Window();
  win.roadIndex = -1;
  if (win.indexRoadMax == -1) win.indexRoadMax = RoadIndexMax();
  win.indexRoadRdMax = RoadWindow::DrawTop(win.indexRoadMax);
  const int w = Sub_GamePlay::GetWaveCurrent();
  int minus = 1;
  if (w >= 7) {
    minus = engine::Random::Range(2, 4);
  } else if (w >= 5) {
    minus = engine::Random::Range(1, 3);
  }
  // A top of 4 and minus 2 leave roads 2 and 3.
  win.indexRoadRdMin = std::max(0, win.indexRoadRdMax - minus);
}

}  // namespace game
