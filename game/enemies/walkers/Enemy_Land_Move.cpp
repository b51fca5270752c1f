/*
 * Picks a lane for a starting land walker from a road window that all land walkers share. A path
 * handed in wins over the window; otherwise the first walker after a reset draws the road, and the
 * new-wave hook it registers clears that road and draws the next window.
 */
#include "game/enemies/walkers/Enemy_Land_Move.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/battlefield/roads/RoundController.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace game {

RoadWindow Enemy_Land_Move::window;

void Enemy_Land_Move::StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<IntityPath> intityPath,
                                bool isAppearFromFly) {
  // The first land walker to start counts the roads and draws the opening window. A top of 4 gives
  // a bottom of 2, so roads 2 and 3 are in it.
  if (window.indexRoadMax == -1) {
    window.indexRoadMax = RoadIndexMax();
    const int count = window.indexRoadMax;
    window.indexRoadRdMax = RoadWindow::DrawTop(count);
    window.indexRoadRdMin = std::max(0, window.indexRoadRdMax - 2);
  }
  if (intityPath) {
    auto lane = RoundController::GetIntityPathOnRoadIndex(intityPath->typeRoadDraw, intityPath->indexRoad, -1);
    // When the lookup finds no lane for that road, the path handed in serves itself.
    if (!lane) lane = std::move(intityPath);
    StartRoutine(MoveByList(std::move(lane), indexPosInLisMoveToAppear, nullptr));
    return;
  }
  if (isAppearFromFly) {
    MoveWithRoadIndex(window.roadIndex, indexPosInLisMoveToAppear, 0.1f);
    return;
  }
  if (window.roadIndex == -1) {
    // The hook belongs to this battle's walker: it dies with it.
    Sub_GamePlay::deleWhenNewWaveForENEMY.Add(this, [this] { NewWaveResetRoadIndex(); });
    window.roadIndex =
        Data_MapExpStar::GetMapCurrent() == 1 ? 0 : engine::Random::Range(window.indexRoadRdMin, window.indexRoadRdMax);
  } else if (Sub_GamePlay::GetWaveCurrent() >= 1) {
    window.roadIndex = engine::Random::Range(window.indexRoadRdMin, window.indexRoadRdMax);
  }
  if (auto lane = GetIntityPathRoadLandNormal(window.roadIndex)) {
    StartRoutine(MoveByList(std::move(lane), indexPosInLisMoveToAppear, nullptr));
  }
}

void Enemy_Land_Move::NewWaveResetRoadIndex() {
  window.roadIndex = -1;
  const int w = Sub_GamePlay::GetWaveCurrent();
  int b = 1;
  // From wave 8 on b is 3 or 4; in waves 5 to 7 it is 3 in seven draws of ten, in waves 3 and 4 in
  // four of ten, else 2.
  if (w >= 8) {
    b = engine::Random::Range(3, 5);
  } else if (w >= 5) {
    b = engine::Random::Range(0, 10) >= 3 ? 3 : 2;
  } else if (w >= 3) {
    b = engine::Random::Range(0, 10) >= 6 ? 3 : 2;
  }
  if (window.indexRoadMax == -1) window.indexRoadMax = RoadIndexMax();
  window.indexRoadRdMax =
      window.indexRoadMax < 3 ? window.indexRoadMax : engine::Random::Range(b, window.indexRoadMax + 1);
  // With 6 roads and b = 3 the top lies in 3 to 6; a top of 5 leaves roads 2, 3 and 4.
  window.indexRoadRdMin = std::max(0, window.indexRoadRdMax - b);
}

}  // namespace game
