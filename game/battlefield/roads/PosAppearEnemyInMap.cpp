/*
 * Stores the walk index and road unchecked; a second call replaces the first values.
 */
#include "game/battlefield/roads/PosAppearEnemyInMap.h"

namespace game {

void PosAppearEnemyInMap::SetUp(int indexInLisToMove_, int indexRoad_, TypeRoadDraw typeRoadDraw_) {
  indexInLisToMove = indexInLisToMove_;
  indexRoad = indexRoad_;
  typeRoadDraw = typeRoadDraw_;
}

}  // namespace game
