#pragma once

#include <memory>

#include "game/enemies/Enemy_Move_Parent.h"
#include "game/enemies/walkers/RoadWindow.h"

namespace game {

// Land walkers crowd a wave onto a window of neighbouring roads: in the first wave all take
// the first walker's road, later each draws its own inside the window.
class Enemy_Land_Move : public Enemy_Move_Parent {
 public:
  static RoadWindow window;

  void StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<IntityPath> intityPath, bool isAppearFromFly) override;
  // The next wave's window, wider as the waves go on.
  void NewWaveResetRoadIndex();
  static void ResetForBattle() { window = {}; }
};

}  // namespace game
