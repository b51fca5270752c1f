#pragma once

#include "engine/core/Component.h"
#include "game/battlefield/TypeRoadDraw.h"

namespace game {

// A mid-road spawn point, a child of its control point. Sampling gives it the walk index
// and the road it lies on; both stay -1 until then.
class PosAppearEnemyInMap : public engine::Behaviour {
 public:
  int indexInLisToMove = -1;
  int indexRoad = -1;
  TypeRoadDraw typeRoadDraw = TypeRoadDraw::land;

  void SetUp(int indexInLisToMove_, int indexRoad_, TypeRoadDraw typeRoadDraw_);
};

}  // namespace game
