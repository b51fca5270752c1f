/*
 * Places small maps from JSON and asks the road registry for lanes, road choices and spawn points.
 * Placing a map groups the drawn lanes by terrain, adds jittered clones to land and sky roads and
 * samples them, after which the static queries read the result through the one registry instance.
 * Road indices count within a kind, so land 0 and sky 0 are different roads. Queries that choose
 * at random are repeated many times, to show which results can and cannot occur.
 */
#include "game/battlefield/roads/RoundController.h"

#include <cmath>
#include <set>

#include "BattlefieldWorld.h"
#include "engine/core/Transform.h"
#include "game/battlefield/roads/PosSpecial.h"

using engine::Vector3;
using game::IntityPath;
using game::RoundController;
using game::TypeGetPointToAppearEnemy;
using game::TypeLevelEnemyToCheckRoadMove;
using game::TypeRoadDraw;

namespace {

// Land roads take indices 0 to 2 in the order written: 0 is open to both enemy levels and has a
// spawn point, 1 admits bosses only, and 2 is kept for enemies that come from flyers. The sky road
// has the other spawn point, and the boat road has none. Many expected counts below depend on this
// order.
constexpr const char* kTwoLandRoads = R"({
  "nameMap": "Fixture",
  "roads": {"lanes": [
    {"kind": "land", "points": [[-3, 0], {"pos": [0, 0], "flags": ["spawn"]}, [3, 1]]},
    {"kind": "land", "admits": {"normal": false, "boss": true}, "points": [[-3, -2], [0, -2], [3, -2]]},
    {"kind": "land", "onlyEnemyFromFly": true, "points": [[-3, 2], [0, 2], [3, 2]]},
    {"kind": "sky", "points": [[-3, 3], {"pos": [0, 3], "flags": ["spawn"]}, [3, 3]]},
    {"kind": "seaDropSoldier1", "points": [[-3, -4], [3, -4]]}
  ]},
  "spots": {"normal": [], "veryHard": []}
})";

class RoundControllerTest : public BattlefieldWorld {};

// The 21 lanes are the drawn one at index 0 and 20 clones of it. Boat roads are not cloned.
TEST_F(RoundControllerTest, EveryGroupedRoadHasTwentyOneLanesAroundItsDrawnLane) {
  engine::GameObject* map = PlaceMap(kTwoLandRoads);
  ASSERT_NE(map, nullptr);
  RoundController* r = RoundController::instan.Get();
  ASSERT_NE(r, nullptr);
  // The object is inactive from here on, but its instance handle still reaches it, so the queries
  // keep working.
  EXPECT_FALSE(r->gameObject->ActiveSelf()) << "the registry switches itself off";
  ASSERT_EQ(r->lisRoadLand.size(), 3u);
  ASSERT_EQ(r->lisRoadSky.size(), 1u);
  ASSERT_EQ(r->lisRoadSeaDropSoldier[0].size(), 1u);
  EXPECT_EQ(r->lisRoadSeaDropSoldier[0][0].lisDrawPathChil->size(), 1u) << "a boat road has one lane";
  for (const game::Road& road : r->lisRoadLand) ASSERT_EQ(road.lisDrawPathChil->size(), 21u);

  const auto& lanes = *r->lisRoadLand[0].lisDrawPathChil;
  engine::Transform* drawn = lanes[0]->tranPosInRoundParent.Get();
  EXPECT_EQ(drawn->GetChild(1)->Position(), Vector3(0, 0, 0)) << "the drawn lane is never jittered";
  std::set<float> offsets;
  // Starts at 1 because lane 0 is the reference that the clones are measured against.
  for (size_t l = 1; l < lanes.size(); ++l) {
    engine::Transform* holder = lanes[l]->tranPosInRoundParent.Get();
    ASSERT_NE(holder, drawn) << "each clone has its own control points";
    EXPECT_EQ(holder->GetChild(0)->Position(), Vector3(-3, 0, 0)) << "all lanes start together";
    // Point 0 is left out since it is not moved; the others may shift by up to 0.44 on each axis,
    // with a little slack for float subtraction.
    for (int i = 1; i < 3; ++i) {
      Vector3 d = holder->GetChild(i)->Position() - drawn->GetChild(i)->Position();
      EXPECT_LE(std::fabs(d.x), 0.44f + 1e-5f);
      EXPECT_LE(std::fabs(d.y), 0.44f + 1e-5f);
      offsets.insert(d.x);
    }
    EXPECT_FALSE(lanes[l]->lisPosToMove->empty()) << "every lane is sampled";
  }
  // 20 clones with two moved points each give 40 x offsets. Asking for more than 30 different ones
  // tolerates a few repeats but not one set of offsets used for all clones.
  EXPECT_GT(offsets.size(), 30u) << "each clone gets fresh offsets";
}

TEST_F(RoundControllerTest, ANarrowJitterIsRaisedToTwoHundredths) {
  std::string json = kTwoLandRoads;
  // The 10 is the length of the searched text, so the setting is inserted right after the opening
  // brace of the roads object.
  json.replace(json.find("\"roads\": {"), 10, "\"roads\": {\"withOfLane\": 0.01, ");
  PlaceMap(json);
  EXPECT_FLOAT_EQ(RoundController::instan->withOfLane, 0.02f);
}

// Road 5 is clamped to the last land road, 2, and lane 99 to the last lane, 20. The record still
// carries the 5, so its indexRoad must not be used to index the road list without a check.
TEST_F(RoundControllerTest, PathsShareTheLanesListsAndClampTheirIndices) {
  PlaceMap(kTwoLandRoads);
  RoundController* r = RoundController::instan.Get();
  auto path = RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::land, 5, 3);
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->indexRoad, 5) << "the record keeps the index asked for";
  // Comparing pointers shows that a path holds the lane's own list and not a copy; changing it
  // through one path would change it for every walker on that lane.
  EXPECT_EQ(path->lisPosToMove.get(), (*r->lisRoadLand[2].lisDrawPathChil)[3]->lisPosToMove.get());
  EXPECT_EQ(CountLogged("GetLisDrawPath out index"), 1);

  auto last = RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::land, 0, 99);
  EXPECT_EQ(last->lisPosToMove.get(), (*r->lisRoadLand[0].lisDrawPathChil)[20]->lisPosToMove.get());
  auto negative = RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::land, -4, 0);
  EXPECT_EQ(negative->lisPosToMove.get(), (*r->lisRoadLand[0].lisDrawPathChil)[0]->lisPosToMove.get());
  // The count is still 1 after the lane clamp as well, so only a road index that is too high is
  // logged.
  EXPECT_EQ(CountLogged("GetLisDrawPath out index"), 1) << "a negative index is silent";

  // 200 draws over 21 lanes make it very unlikely to see 15 or fewer of them if the choice is
  // even.
  std::set<const void*> seen;
  for (int i = 0; i < 200; ++i)
    seen.insert(RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::land, 0, -1)->lisPosToMove.get());
  EXPECT_GT(seen.size(), 15u) << "lane -1 picks any lane";

  // Clamping needs at least one road. With none of the kind the answer is null, which callers have
  // to handle.
  EXPECT_EQ(RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::sea, 0, 0), nullptr) << "no sea road";
  auto odd = RoundController::GetIntityPathOnRoadIndex(static_cast<TypeRoadDraw>(20), 0, 0);
  ASSERT_NE(odd, nullptr) << "an unknown kind reads as land";
  EXPECT_NE(debug_.find("_type truyen vao ham GetLisRoad co van de _type: 20"), std::string::npos);
}

// Despite its name, GetIndexRoadMax returns a count: 3 roads admit a boss, 2 admit a normal enemy
// because road 1 refuses it, and a level with neither flag gets 0. The default level counts all
// three.
TEST_F(RoundControllerTest, RoadsByEnemyLevel) {
  PlaceMap(kTwoLandRoads);
  TypeLevelEnemyToCheckRoadMove normal(true, false), boss(false, true), both, neither(false, false);
  EXPECT_EQ(RoundController::GetIndexRoadMax(TypeRoadDraw::land, both), 3);
  EXPECT_EQ(RoundController::GetIndexRoadMax(TypeRoadDraw::land, normal), 2);
  EXPECT_EQ(RoundController::GetIndexRoadMax(TypeRoadDraw::land, boss), 3);
  EXPECT_EQ(RoundController::GetIndexRoadMax(TypeRoadDraw::land, neither), 0);
  // The drawn index refers to the full road list. For normal enemies that is 0 or 2; a position in
  // the filtered list would have given 1.
  for (int i = 0; i < 50; ++i) EXPECT_NE(RoundController::GetIndexRoadRandom(TypeRoadDraw::land, normal), 1);
  std::set<int> any;
  for (int i = 0; i < 100; ++i) any.insert(RoundController::GetIndexRoadRandom(TypeRoadDraw::land, both));
  EXPECT_EQ(any, (std::set<int>{0, 1, 2}));
  // -1 means that no road fits, so the result must be tested before it is used as an index.
  EXPECT_EQ(RoundController::GetIndexRoadRandom(TypeRoadDraw::sea, normal), -1) << "nothing to choose from";
  EXPECT_EQ(RoundController::GetIndexMaxOnRoadType(TypeRoadDraw::sky), 1);
  EXPECT_EQ(RoundController::GetIndexMaxOnRoadType(TypeRoadDraw::seaDropSoldier1), 1);
}

// The filtered list has its own positions, and each entry remembers its place in the full list in
// roadIndex. The lanes are shared with the full list and not built twice.
TEST_F(RoundControllerTest, LandRoadsForWalkingSpawnsLeaveOutTheFlyersRoad) {
  PlaceMap(kTwoLandRoads);
  RoundController* r = RoundController::instan.Get();
  ASSERT_EQ(r->lisRoadLandNormal.size(), 2u);
  EXPECT_EQ(r->lisRoadLandNormal[1].roadIndex, 1);
  EXPECT_EQ(r->lisRoadLandNormal[1].lisDrawPathChil.get(), r->lisRoadLand[1].lisDrawPathChil.get());
  // Past the end this query answers null, where the query by kind clamps to the last road.
  EXPECT_EQ(RoundController::GetIntityPathRoadLandNormal(2), nullptr);
  auto one = RoundController::GetIntityPathRoadLandNormal(1);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->indexRoad, 1);
  EXPECT_EQ(one->typeRoadDraw, TypeRoadDraw::land);
  for (int i = 0; i < 30; ++i) EXPECT_NE(RoundController::GetIntityPathRoadLandNormal(-1)->indexRoad, 2);
}

// A spawn point carries its kind, road and walk index, which is enough to start an enemy in the
// middle of a lane. The index is above 0 because the flagged point is the second of the three. For
// terrain without any, the random query gives an empty handle and logs a message.
TEST_F(RoundControllerTest, SpawnPointsByTerrain) {
  PlaceMap(kTwoLandRoads);
  auto land = RoundController::GetLisPosAppearEnemyInMapStatic(TypeGetPointToAppearEnemy::pointInRoadLand);
  ASSERT_NE(land, nullptr);
  ASSERT_EQ(land->size(), 1u);
  EXPECT_EQ((*land)[0]->indexRoad, 0);
  EXPECT_EQ((*land)[0]->typeRoadDraw, TypeRoadDraw::land);
  EXPECT_GT((*land)[0]->indexInLisToMove, 0);
  auto sky = RoundController::GetPosAppearEnemyRandomInMapStatic(TypeGetPointToAppearEnemy::pointInRoadSky);
  ASSERT_TRUE(sky);
  EXPECT_EQ(sky->typeRoadDraw, TypeRoadDraw::sky);
  EXPECT_EQ(RoundController::GetLisPosAppearEnemyInMapStatic(TypeGetPointToAppearEnemy::pointInAllRoad)->size(), 2u);
  EXPECT_FALSE(RoundController::GetPosAppearEnemyRandomInMapStatic(TypeGetPointToAppearEnemy::pointInRoadSea));
  EXPECT_NE(debug_.find("đường biển -> XEM LẠI BƯỚC TẠO MAP"), std::string::npos);
}

// If the clones listed the marker too, one flagged point would count 21 times and outweigh others
// in a random choice.
TEST_F(RoundControllerTest, ASpawnMarkerOnACloneIsNeverCollected) {
  PlaceMap(kTwoLandRoads);
  RoundController* r = RoundController::instan.Get();
  const auto& lanes = *r->lisRoadLand[0].lisDrawPathChil;
  EXPECT_EQ(lanes[0]->lisPosAppearEnemyInMapScript->size(), 1u);
  for (size_t l = 1; l < lanes.size(); ++l) EXPECT_TRUE(lanes[l]->lisPosAppearEnemyInMapScript->empty());
}

// Both boat roads have a flagged point, yet the sea query returns only the one of the first boat
// kind. The second road is still registered, as its count of 1 shows.
TEST_F(RoundControllerTest, OnlyTheFirstBoatLaneGivesItsSpawnPoints) {
  PlaceMap(R"({"nameMap": "Boats", "roads": {"lanes": [
    {"kind": "seaDropSoldier1", "points": [[-3, -4], {"pos": [0, -4], "flags": ["spawn"]}, [3, -4]]},
    {"kind": "seaDropSoldier2", "points": [[-3, -2], {"pos": [0, -2], "flags": ["spawn"]}, [3, -2]]}]},
    "spots": {"normal": [], "veryHard": []}})");
  auto sea = RoundController::GetLisPosAppearEnemyInMapStatic(TypeGetPointToAppearEnemy::pointInRoadSea);
  ASSERT_NE(sea, nullptr);
  ASSERT_EQ(sea->size(), 1u);
  EXPECT_EQ((*sea)[0]->typeRoadDraw, TypeRoadDraw::seaDropSoldier1);
  EXPECT_EQ(RoundController::GetIndexMaxOnRoadType(TypeRoadDraw::seaDropSoldier2), 1);
}

// No map is placed here. Queries made before a battle map exists must fall back to null, 0 or an
// empty handle and log a message instead of failing.
TEST_F(RoundControllerTest, WithoutARegistryQueriesAnswerNothing) {
  EXPECT_EQ(RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::land, 0, 0), nullptr);
  EXPECT_EQ(RoundController::GetIndexMaxOnRoadType(TypeRoadDraw::land), 0);
  EXPECT_EQ(RoundController::GetIndexRoadMax(TypeRoadDraw::land, {}), 0);
  EXPECT_FALSE(RoundController::GetPosAppearEnemyRandomInMapStatic(TypeGetPointToAppearEnemy::pointInAllRoad));
  EXPECT_NE(debug_.find("Chua Add RoundController"), std::string::npos);
}

// The lanes hang directly under the root, with no road or terrain parents, and the sky lane comes
// first. Grouping has to create those parents and number roads separately for each kind, so the
// third lane becomes land road 1 and the sky lane becomes sky road 0.
TEST_F(RoundControllerTest, UnsortedLanesAreGroupedUnderNamedParents) {
  engine::Engine::RegisterTemplate("test/Unsorted", [](engine::GameObject& root) {
    auto* r = root.AddComponent<RoundController>();
    // Two clones per road, so each road ends up with three lanes including the drawn one.
    r->numberPathEachRoad = 2;
    for (auto [kind, y] : {std::pair{TypeRoadDraw::sky, 3.0f}, std::pair{TypeRoadDraw::land, 0.0f},
                           std::pair{TypeRoadDraw::land, -2.0f}}) {
      auto* laneObj = engine::GameObject::Create("Lane");
      laneObj->transform->SetParent(root.transform, false);
      auto* lane = laneObj->AddComponent<game::DrawPath>();
      lane->typeRoadDraw = kind;
      auto* holder = engine::GameObject::Create("PosInRound");
      holder->transform->SetParent(laneObj->transform, false);
      lane->tranPosInRoundParent = holder->transform;
      for (float x : {0.0f, 1.0f}) {
        auto* p = engine::GameObject::Create("point");
        p->transform->SetParent(holder->transform, false);
        p->transform->SetLocalPosition({x, y, 0});
        p->AddComponent<game::PosSpecial>();
      }
    }
  });
  engine::GameObject* root = engine::Engine::Instantiate("test/Unsorted");
  RoundController* r = RoundController::instan.Get();
  ASSERT_EQ(r->lisRoadLand.size(), 2u);
  EXPECT_EQ(r->lisRoadLand[1].lisDrawPathChil->size(), 3u);
  EXPECT_NE(root->transform->Find("ParentRoadLand/Road1"), nullptr);
  EXPECT_NE(root->transform->Find("ParentRoadSky/Road0"), nullptr);
  EXPECT_EQ(RoundController::objParentLand.Get(), root->transform->Find("ParentRoadLand")->gameObject);
  EXPECT_NE(debug_.find("isSort = true"), std::string::npos);
}

}  // namespace
