#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "game/battlefield/TypeLevelEnemyToCheckRoadMove.h"
#include "game/battlefield/TypeRoadDraw.h"
#include "game/enemies/unit/Enemy_GetComponentData.h"
#include "game/presentation/effects/shadow/Shadow.h"

namespace game {

class Enemy_Die_Parent;
class IntityPath;

// The enemy walker's base: placing and turning on a lane, the next aim point, zone
// membership and the entry points announced in this battle. The terrain walkers choose
// the lane and start the walk.
class Enemy_Move_Parent : public Enemy_GetComponentData {
 public:
  TypeLevelEnemyToCheckRoadMove typeLevelEnemyToCheckMove{true, true};
  // Used when the current look supplies no shadow.
  EnemyShadow eShadow;
  engine::Handle<Enemy_Die_Parent> enemyDieScript;
  engine::Handle<Shadow> shadowScript;
  TypeRoadDraw typeRoadToMove = TypeRoadDraw::land;
  bool isMoveInTunnel = false;
  // The current point index is below 500.
  bool isStartMove = false;
  engine::Vector3 posMoveNext;
  // This enemy made the first entry announcement since the last early call of the wave.
  bool isThisFirst = false;
  engine::Vector3 posAppear;

  // Entry points announced in this battle.
  static std::vector<engine::Vector3> lisPosDelay;
  // Distance within which an entry point counts as one of lisPosDelay.
  static float epsilonDelay;
  // The shortening of the entry wait after an early call (0 or negative, seconds).
  static float timeDelayMinus;
  // New entry announcements since the last early call.
  static int indexSetPos;
  // Every battle starts with no announced entries, no shortening and no road windows.
  static void ResetForBattle();

  void Start() override;
  // Prepares a new appearance: off the field until the first step, the kind's speed, the
  // road kind of the terrain.
  void Appear();
  virtual void StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<IntityPath> intityPath,
                         bool isAppearFromFly) = 0;

  // The walk: steps time scale x (speed + bonus) points a frame along the lane from the
  // point index; at the lane's end runs callBack when given, else escapes. An entry at the
  // start of a road is announced and waits for the gate plus the arrow's countdown.
  engine::Routine MoveByList(std::shared_ptr<IntityPath> intityPathToMove, int indexPosAppear,
                             std::function<void()> callBack);

  // Road and lane queries on the roads of typeRoadToMove open to this walker's level.
  int RoadIndexRandom() const;
  int RoadIndexRandom(TypeRoadDraw typeRoad) const;
  int RoadIndexMax() const;
  // A random lane of the road.
  std::shared_ptr<IntityPath> GetIntityPathToMove(int roadIndex) const;
  // A random lane of that land road when walking spawns may use it, else of any such road;
  // -1 draws the road first.
  std::shared_ptr<IntityPath> GetIntityPathRoadLandNormal(int roadIndex) const;
  // Walks a lane of the road from the point; late in the battle (wave index at least the
  // waves x rate) the road is drawn among all of the kind.
  void MoveWithRoadIndex(int roadIndex, int indexPosInLisToMove, float rateWaveToAppearAllRoad);

  // The next aim point; the current position while none is set.
  engine::Vector3 GetPosMoveNext();
  // The point speedMove ahead of index, clamped to the lane's ends.
  void SetPosMoveNext(const std::vector<engine::Vector3>& posLis, int index);
  // Places the enemy and turns it toward angle degrees about z, snapping when far off.
  void SetPosAngleThisAndPosShadow(engine::Vector3 pos, float angle);
  // Whether point index k lies in a zone of the list (pairs of opening and closing indexes:
  // the first pair includes both ends, later pairs exclude their opening index).
  static bool IsCheckIndexPosWithLis(const std::vector<int>& lisIndex, int indexPosInLisPosMove);
  bool IsCheckIndexPosWithLis() const { return isMoveInTunnel || isStartMove; }
  // Some point of the list lies within epsilonDelay of pos (2D distance).
  static bool IsContainPosInLis(const std::vector<engine::Vector3>& lisPos, engine::Vector3 pos);
};

}  // namespace game
