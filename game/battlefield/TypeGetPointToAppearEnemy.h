#pragma once

namespace game {

// Which list of mid-road spawn points a caller asks the road registry for.
enum class TypeGetPointToAppearEnemy : int {
  pointInRoadLand = 0,
  pointInRoadSea = 1,
  pointInRoadSky = 2,
  pointInAllRoad = 3,
};

}  // namespace game
