/*
 * Bundles one lane's sampled walk with the kind and index of its road, so a mover can follow it
 * without going back to the lane. The point and heading lists run in parallel, and the zone, drop
 * and alarm values are indices into that walk. The constructor takes each list pointer by value
 * and moves it into its field.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/battlefield/TypeLevelEnemyToCheckRoadMove.h"
#include "game/battlefield/TypeRoadDraw.h"

namespace game {

class PosAppearEnemyInMap;

// The vector is const, so a holder of one record cannot alter points that the lane and other
// records also read.
template <class T>
using SharedLis = std::shared_ptr<const std::vector<T>>;

// The path of one lane handed to a caller. Its lists are the lane's own, shared and never
// copied; they stay readable for as long as any record holds them.
class IntityPath {
 public:
  TypeRoadDraw typeRoadDraw = TypeRoadDraw::land;
  TypeLevelEnemyToCheckRoadMove typeEnemyCanMoveInPath;
  // A position among the roads of typeRoadDraw; the same number under another kind is another
  // road.
  int indexRoad = 0;
  int indexAlarm = 0;
  bool isOnlyEnemyFromFlyMove = false;
  SharedLis<engine::Vector3> lisPosToMove;
  SharedLis<float> lisAngleInPosMove;
  SharedLis<int> lisIndexTunnel;
  SharedLis<int> lisIndexMinusHeart;
  SharedLis<int> lisIndexMoveFast;
  SharedLis<int> lisIndexMoveSlow;
  SharedLis<int> lisIndexDropEnemy;
  SharedLis<engine::Handle<PosAppearEnemyInMap>> lisPosAppearEnemyInMapScript;

  // The order here differs from the fields: the drop list comes second among the index lists, not
  // last. All five index lists have one type, so swapped arguments still compile.
  IntityPath(int indexAlarm_, SharedLis<engine::Vector3> lisPosToMove_, SharedLis<float> lisAngleInPosMove_,
             SharedLis<int> lisIndexTunnel_, SharedLis<int> lisIndexDropEnemy_, SharedLis<int> lisIndexMinusHeart_,
             SharedLis<int> lisIndexMoveFast_, SharedLis<int> lisIndexMoveSlow_,
             SharedLis<engine::Handle<PosAppearEnemyInMap>> lisPosAppearEnemyInMapScript_, int indexRoad_,
             TypeRoadDraw typeRoadDraw_, TypeLevelEnemyToCheckRoadMove typeEnemyCanMoveInPath_,
             bool isOnlyEnemyFromFlyMove_)
      : typeRoadDraw(typeRoadDraw_),
        typeEnemyCanMoveInPath(typeEnemyCanMoveInPath_),
        indexRoad(indexRoad_),
        indexAlarm(indexAlarm_),
        isOnlyEnemyFromFlyMove(isOnlyEnemyFromFlyMove_),
        lisPosToMove(std::move(lisPosToMove_)),
        lisAngleInPosMove(std::move(lisAngleInPosMove_)),
        lisIndexTunnel(std::move(lisIndexTunnel_)),
        lisIndexMinusHeart(std::move(lisIndexMinusHeart_)),
        lisIndexMoveFast(std::move(lisIndexMoveFast_)),
        lisIndexMoveSlow(std::move(lisIndexMoveSlow_)),
        lisIndexDropEnemy(std::move(lisIndexDropEnemy_)),
        lisPosAppearEnemyInMapScript(std::move(lisPosAppearEnemyInMapScript_)) {}
};

}  // namespace game
