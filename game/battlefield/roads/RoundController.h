#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battlefield/TypeGetPointToAppearEnemy.h"
#include "game/battlefield/TypeLevelEnemyToCheckRoadMove.h"
#include "game/battlefield/TypeRoadDraw.h"
#include "game/battlefield/roads/DrawPath.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/battlefield/roads/PosAppearEnemyInMap.h"

namespace game {

using LisDrawPath = std::vector<engine::Handle<DrawPath>>;

// The lanes of one road: lane 0 is the one drawn on the template, the rest its clones.
struct Road {
  std::shared_ptr<LisDrawPath> lisDrawPathChil = std::make_shared<LisDrawPath>();
};

// A land road open to ordinary walking spawns; it shares the road's own lane list.
struct RoadLandNormal {
  int roadIndex = 0;
  std::shared_ptr<LisDrawPath> lisDrawPathChil;

  RoadLandNormal(int roadIndex_, std::shared_ptr<LisDrawPath> lisDrawPathChil_)
      : roadIndex(roadIndex_), lisDrawPathChil(std::move(lisDrawPathChil_)) {}
};

// The road registry of a battle map. When its object is created in a battle it builds
// every road once: groups the lanes by kind, clones each road's drawn lane into jittered
// lanes side by side, samples every lane, adds the one-lane boat roads, collects the
// mid-road spawn points by terrain family, then switches its own object off. The static
// queries hand out paths that share the lanes' lists.
class RoundController : public engine::Behaviour {
 public:
  static engine::Handle<RoundController> instan;

  int numberPathEachRoad = 20;
  float withOfLane = 0.44f;
  bool isSortObjRoad = false;

  std::vector<Road> lisRoadLand, lisRoadSea, lisRoadSky, lisRoadFlyDropSoldier;
  std::array<std::vector<Road>, 5> lisRoadSeaDropSoldier;   // kinds seaDropSoldier1..5
  std::array<std::vector<Road>, 5> lisRoadLandDropSoldier;  // kinds landDropSoldier1..5
  std::vector<RoadLandNormal> lisRoadLandNormal;
  std::shared_ptr<std::vector<engine::Handle<PosAppearEnemyInMap>>> lisAllPosAppearEnemyInMapScript =
      std::make_shared<std::vector<engine::Handle<PosAppearEnemyInMap>>>();
  std::shared_ptr<std::vector<engine::Handle<PosAppearEnemyInMap>>> lisPosAppearEnemyInMapScriptLand =
      std::make_shared<std::vector<engine::Handle<PosAppearEnemyInMap>>>();
  std::shared_ptr<std::vector<engine::Handle<PosAppearEnemyInMap>>> lisPosAppearEnemyInMapScriptSea =
      std::make_shared<std::vector<engine::Handle<PosAppearEnemyInMap>>>();
  std::shared_ptr<std::vector<engine::Handle<PosAppearEnemyInMap>>> lisPosAppearEnemyInMapScriptSky =
      std::make_shared<std::vector<engine::Handle<PosAppearEnemyInMap>>>();

  // The group parents of the registry being built, by grouped kind.
  static engine::Handle<engine::GameObject> objParentLand, objParentSea, objParentSky, objParentFlyDropSoldier;
  static std::array<engine::Handle<engine::GameObject>, 5> objParentLandDropSoldier;

  void Awake() override;

  // The group parent name of a grouped kind ("" for the sea drop kinds and other values).
  static std::string GroupParentName(TypeRoadDraw kind);

  // Queries, answered by instan.
  static std::shared_ptr<IntityPath> GetIntityPathOnRoadIndex(TypeRoadDraw kind, int indexRoad, int lane);
  static std::shared_ptr<IntityPath> GetIntityPathOnRoadIndex(TypeRoadDraw kind);
  static std::shared_ptr<IntityPath> GetIntityPathRoadLandNormal(int indexRoad);
  static std::shared_ptr<IntityPath> GetIntityPathOther(const IntityPath& path);
  static int GetIndexMaxOnRoadType(TypeRoadDraw kind);
  // -1 when no road of the kind admits the level.
  static int GetIndexRoadRandom(TypeRoadDraw kind, TypeLevelEnemyToCheckRoadMove level);
  static int GetIndexRoadMax(TypeRoadDraw kind, TypeLevelEnemyToCheckRoadMove level);
  static engine::Handle<PosAppearEnemyInMap> GetPosAppearEnemyRandomInMapStatic(TypeGetPointToAppearEnemy type);
  static std::shared_ptr<std::vector<engine::Handle<PosAppearEnemyInMap>>> GetLisPosAppearEnemyInMapStatic(
      TypeGetPointToAppearEnemy type);

  // Instance operations behind the queries.
  std::vector<Road>& GetLisRoad(TypeRoadDraw kind);
  // Null when the kind has no roads.
  std::shared_ptr<LisDrawPath> GetLisDrawPath(TypeRoadDraw kind, int indexRoad);
  DrawPath* GetDrawPathRandomInRoadIndex(TypeRoadDraw kind, int indexRoad);
  DrawPath* GetDrawPathNotRandomInRoadIndex(TypeRoadDraw kind, int indexRoad, int lane);
  engine::Handle<PosAppearEnemyInMap> GetPosAppearEnemyRandomInMap(TypeGetPointToAppearEnemy type);
  std::shared_ptr<std::vector<engine::Handle<PosAppearEnemyInMap>>> GetLisPosAppearEnemyInMap(
      TypeGetPointToAppearEnemy type);
  static void DebugLog();

  // Bytes held by every lane's sampled lists.
  size_t MemoryOfLanes() const;

 private:
  void Build();
  void GroupLanes();
  void BuildGroupedKind(TypeRoadDraw kind, engine::GameObject* parent);
  void MakeClone(DrawPath& prototype, engine::Transform* roadObject);
  std::vector<int> RoadsAdmitting(TypeRoadDraw kind, TypeLevelEnemyToCheckRoadMove level);
  static engine::Handle<engine::GameObject>* ParentSlot(TypeRoadDraw kind);
};

}  // namespace game
