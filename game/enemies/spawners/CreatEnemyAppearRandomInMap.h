#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/battlefield/TypeGetPointToAppearEnemy.h"
#include "game/battlefield/roads/PosAppearEnemyInMap.h"
#include "game/enemies/spawners/CreatNewEnemyFromEnemyOther.h"

namespace game {

// Soldiers released at the map's mid-road spawn points.
class CreatEnemyAppearRandomInMap : public CreatNewEnemyFromEnemyOther {
 public:
  using PointRef = engine::Handle<PosAppearEnemyInMap>;

  // The point's place on lane 0 of its road; this object's position when the map lacks it.
  engine::Vector3 GetPosAppearEnemy(const PosAppearEnemyInMap& posAppearScript);
  // The spawn points of the kind closer than ranger to this object, in the registry's order.
  std::vector<PointRef> GetLisPosAppearEnemyInMap(TypeGetPointToAppearEnemy type, float ranger);
  PointRef GetPosAppearEnemyInMap(TypeGetPointToAppearEnemy type);
  PointRef GetPosAppearEnemyInMap(TypeGetPointToAppearEnemy type, float ranger);
  // A drop at the point on a random lane of its road, one id for the whole drop.
  void CreatEnemys(const PosAppearEnemyInMap& posAppearScript, std::function<void()> callBack);
};

}  // namespace game
