#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/battlefield/TypeLevelEnemyToCheckRoadMove.h"
#include "game/battlefield/TypeRoadDraw.h"

namespace game {

class PosAppearEnemyInMap;
class PosCheckFlyToDropSoldier;
class IntityPath;

// One lane of a road. Its control points are the children of the holder
// tranPosInRoundParent, in order, each with a PosSpecial. Sampling (once per battle) turns
// them into the equally spaced walk that enemies follow point by point, with a heading per
// point, the walk indices of the special zones, drop and spawn points, and the alarm index.
class DrawPath : public engine::Behaviour {
 public:
  template <class T>
  using Lis = std::shared_ptr<std::vector<T>>;

  DrawPath() = default;
  // A copy (a jittered clone) keeps the settings and gets lists of its own.
  DrawPath(const DrawPath& other);
  DrawPath& operator=(const DrawPath&) = delete;

  bool isMoveRacing = false;
  TypeRoadDraw typeRoadDraw = TypeRoadDraw::land;
  bool isOnlyEnemyFromFly = false;
  TypeLevelEnemyToCheckRoadMove typeEnemyCanMoveInThisRoad;
  engine::Handle<engine::Transform> tranPosInRoundParent;
  float displayAlarm = 1.8f;
  float smootPoitMove = 0.001f;

  int indexAlarm = 0;
  Lis<engine::Vector3> lisPosToMove = std::make_shared<std::vector<engine::Vector3>>();
  Lis<float> lisAngleEachPosMove = std::make_shared<std::vector<float>>();
  Lis<int> lisIndexTunnel = std::make_shared<std::vector<int>>();
  Lis<int> lisIndexMinusHeart = std::make_shared<std::vector<int>>();
  Lis<int> lisIndexMoveFast = std::make_shared<std::vector<int>>();
  Lis<int> lisIndexMoveSlow = std::make_shared<std::vector<int>>();
  Lis<int> lisIndexDropEnemy = std::make_shared<std::vector<int>>();
  Lis<engine::Handle<PosAppearEnemyInMap>> lisPosAppearEnemyInMapScript =
      std::make_shared<std::vector<engine::Handle<PosAppearEnemyInMap>>>();
  std::vector<engine::Handle<PosCheckFlyToDropSoldier>> lisPosCheckFlyToDropSoldierScript;

  // Working lists: the dense curve samples and the flagged control points.
  std::vector<engine::Vector3> lisPointMove;
  std::vector<engine::Vector3> lisPosFlyDropSoldier;
  std::vector<engine::Vector3> lisPosTunnel;
  std::vector<engine::Vector3> lisPosMinusHeart;
  std::vector<engine::Vector3> lisPosMoveFast;
  std::vector<engine::Vector3> lisPosMoveSlow;
  std::vector<engine::Vector3> lisPosPointAppearEnemy;

  // The control points' world positions in order; with isPlayGame also collects the
  // flagged points (and detaches the drop triggers of a road's first lane).
  std::vector<engine::Vector3> PosArray(bool isPlayGame);
  // Samples the curve through path and, with isPlayGame, walks it.
  void DrawPathHelper(const std::vector<engine::Vector3>& path, bool isPlayGame);
  // The control array: the points with a mirrored point added at each end (or the
  // neighbours across the seam of a closed lane).
  static std::vector<engine::Vector3> PathControlPointGenerator(const std::vector<engine::Vector3>& path);
  // The uniform Catmull-Rom curve through the control array at t in [0, 1].
  static engine::Vector3 Interp(const std::vector<engine::Vector3>& pts, float t);
  // The walk, the special indices and the alarm index, from lisPointMove.
  void SetLisPointSmootAndLisAngleOnePoint();
  // Samples the lane as a battle does.
  void DrawPathNew();

  // A path record sharing this lane's lists.
  std::shared_ptr<IntityPath> MakePath(TypeRoadDraw asked, int indexRoad) const;
  // Bytes held by the sampled lists (benchmarks and tests).
  size_t MemoryOfLists() const;

  static constexpr float kDistanceSpecialPoint = 0.1f;
  // A smaller walk step would make millions of points per unit.
  static constexpr float kMinStep = 0.0001f;
};

}  // namespace game
