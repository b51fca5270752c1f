/*
 * Finds mid-road spawn points through the road registry and releases groups of soldiers at them.
 * Points are placed by looking up their index on lane 0, and the range search compares those
 * places with this object's position. CreatEnemys passes a chosen point on to the inherited
 * spawning routine.
 */
#include "game/enemies/spawners/CreatEnemyAppearRandomInMap.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/battlefield/roads/RoundController.h"

namespace game {

engine::Vector3 CreatEnemyAppearRandomInMap::GetPosAppearEnemy(const PosAppearEnemyInMap& p) {
  auto lane = RoundController::GetIntityPathOnRoadIndex(p.typeRoadDraw, p.indexRoad, 0);
  // The index comes from the map's point and may not fit the lane, so it is checked before the
  // list is read.
  if (!lane || !lane->lisPosToMove || p.indexInLisToMove < 0 ||
      p.indexInLisToMove >= static_cast<int>(lane->lisPosToMove->size())) {
    return p.transform->Position();
  }
  return (*lane->lisPosToMove)[static_cast<size_t>(p.indexInLisToMove)];
}

std::vector<CreatEnemyAppearRandomInMap::PointRef> CreatEnemyAppearRandomInMap::GetLisPosAppearEnemyInMap(
    TypeGetPointToAppearEnemy type, float ranger) {
  std::vector<PointRef> near;
  auto all = RoundController::GetLisPosAppearEnemyInMapStatic(type);
  if (!all) return near;
  const engine::Vector2 here(transform->Position());
  for (const PointRef& p : *all) {
    // Dead handles are skipped, and a point exactly at ranger is left out.
    if (p && engine::Vector2::Distance(here, engine::Vector2(GetPosAppearEnemy(*p))) < ranger) near.push_back(p);
  }
  return near;
}

CreatEnemyAppearRandomInMap::PointRef CreatEnemyAppearRandomInMap::GetPosAppearEnemyInMap(
    TypeGetPointToAppearEnemy type) {
  return RoundController::GetPosAppearEnemyRandomInMapStatic(type);
}

CreatEnemyAppearRandomInMap::PointRef CreatEnemyAppearRandomInMap::GetPosAppearEnemyInMap(
    TypeGetPointToAppearEnemy type, float ranger) {
  std::vector<PointRef> near = GetLisPosAppearEnemyInMap(type, ranger);
  // This is the first match in registry order, not the nearest; an empty handle means none is in
  // range.
  return near.empty() ? PointRef() : near.front();
}

void CreatEnemyAppearRandomInMap::CreatEnemys(const PosAppearEnemyInMap& p, std::function<void()> callBack) {
  auto lane = RoundController::GetIntityPathOnRoadIndex(p.typeRoadDraw, p.indexRoad, -1);
  // An id of 0 sends no soldiers, though the routine still waits and calls back.
  const int id = GetIndexEnemyGetData(p.typeRoadDraw);
  StartRoutine(CreatNewEnemys(std::move(lane), id, p.indexInLisToMove, false, std::move(callBack)));
}

}  // namespace game
