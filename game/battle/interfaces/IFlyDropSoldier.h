#pragma once

#include "game/battlefield/TypeRoadDraw.h"

namespace game {

// A carrier that drops soldiers onto a road.
class IFlyDropSoldier {
 public:
  virtual ~IFlyDropSoldier() = default;
  virtual void FlyDropSoldier(int indexInLisMove, int indexRoad, TypeRoadDraw typeRoadDraw) = 0;
  // True from a drop until ResetIsDroped.
  virtual bool IsDroped() = 0;
  virtual void ResetIsDroped() = 0;
};

}  // namespace game
