/*
 * Checks which road a newly started enemy picks on small maps built from JSON. A walker started
 * without a road chooses one inside a static window of road indexes, and the choice is stored in
 * the enemy's data, where the tests read it. The new-wave hook discards the choice and moves the
 * window. Windows, hooks and the round controller outlive a single test, so the fixture resets
 * them before the map is built.
 */
#include <set>
#include <string>

#include "GameWorld.h"
#include "engine/codecs/Json.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battlefield/map/MapTemplate.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/battlefield/roads/RoundController.h"
#include "game/enemies/Enemy_Move_Parent.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/enemies/walkers/Enemy_Land_Move.h"
#include "game/enemies/walkers/Enemy_Sea_Move.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/scenes/EnemyTemplates.h"

using engine::GameObject;
using game::Enemy_Land_Move;
using game::Sub_GamePlay;

namespace {

// Land roads are numbered in the order listed, so the lane at y = -2 is road 1. It is the upper
// road by index, although it lies lower on the map. The sky lane is numbered separately, from 0.
constexpr const char* kTwoLandRoadsOneSky = R"({
  "nameMap": "Fixture",
  "roads": {"lanes": [
    {"kind": "land", "points": [[-3, 0], [0, 0], [3, 1]]},
    {"kind": "land", "points": [[-3, -2], [0, -2], [3, -2]]},
    {"kind": "sky", "points": [[-3, 3], [0, 3], [3, 3]]}
  ]},
  "spots": {"normal": [], "veryHard": []}
})";

// The upper land road is kept for soldiers dropped from the air.
constexpr const char* kLandRoadAndDropRoad = R"({
  "nameMap": "Fixture",
  "roads": {"lanes": [
    {"kind": "land", "points": [[-3, 0], [0, 0], [3, 1]]},
    {"kind": "land", "onlyEnemyFromFly": true, "points": [[-3, -2], [0, -2], [3, -2]]}
  ]},
  "spots": {"normal": [], "veryHard": []}
})";

class RoadChoiceTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    game::RoundController::instan.Reset();
    game::Enemy_Move_Parent::ResetForBattle();
    Sub_GamePlay::deleWhenNewWaveForENEMY.Clear();
    game::EnemyTemplates::RegisterEnemyTemplates();
    auto value = engine::Json::Parse(MapJson());
    std::string fault;
    auto map = game::MapTemplate::FromJson(value.value_or(engine::JsonValue()), &fault);
    ASSERT_TRUE(map.has_value()) << fault;
    // The lambda holds its own copy of the map, because the registered template is kept after the
    // local one is gone.
    engine::Engine::RegisterTemplate("test/RoadChoice",
                                     [m = *map](GameObject& root) { game::MapTemplate::Build(m, root); });
    engine::Engine::Instantiate("test/RoadChoice");
    GameObject* holder = GameObject::Create("CallEnemyAppear");
    spawner = holder->AddComponent<game::CallEnemyAppear>();
    Frame();
  }
  // SetUp reads the map through this call, so a derived fixture changes the map by overriding it
  // and keeps the rest of the setup.
  virtual const char* MapJson() const { return kTwoLandRoadsOneSky; }
  void TearDown() override {
    game::Enemy_Move_Parent::ResetForBattle();
    Sub_GamePlay::deleWhenNewWaveForENEMY.Clear();
    GameWorld::TearDown();
  }
  // The road a new land enemy walks.
  int RoadOfNewWalker(int id = 112) {
    GameObject* obj = engine::Engine::Instantiate(game::EnemyTemplates::PathOf(id), true);
    auto* walker = obj->GetComponent<game::Enemy_Move_Parent>();
    walker->Appear();
    // The null road makes the walker choose for itself; the choice is then read from the enemy's
    // data, and -1 stands for no road.
    walker->StartMove(0, nullptr, false);
    const auto& lane = obj->GetComponent<game::Enemy_Data_InObj>()->GetIntityPath();
    return lane ? lane->indexRoad : -1;
  }
  // A new battle's first wave on a seed: no walker has chosen a road yet.
  void FreshBattle(uint32_t seed) {
    // Seeding first makes the random choices repeatable, so a failing seed can be run again.
    engine::Random::Seed(seed);
    game::Enemy_Move_Parent::ResetForBattle();
    Sub_GamePlay::deleWhenNewWaveForENEMY.Clear();
    spawner->waveCurrent = 0;
  }
  void NewWave(int w) {
    // The number is set before the hook fires, so whatever the hook runs already sees the new
    // wave.
    spawner->waveCurrent = w;
    Sub_GamePlay::WhenNewWaveStatic(w);
  }
  game::CallEnemyAppear* spawner = nullptr;
};

TEST_F(RoadChoiceTest, MapOneSendsTheFirstWaveOnRoadZero) {
  game::Data_MapExpStar::SetMapCurrent(1);
  // Several walkers are tried because a random pick between two roads could give 0 once by luck.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(RoadOfNewWalker(), 0);
}

TEST_F(RoadChoiceTest, TwoRoadsFirstWaveFollowsTheFirstThenTheWindowIsTheUpperRoad) {
  game::Data_MapExpStar::SetMapCurrent(3);
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    FreshBattle(seed);
    const int first = RoadOfNewWalker();
    // Either road is allowed for the first walker, but the rest of the wave must follow it.
    ASSERT_TRUE(first == 0 || first == 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(RoadOfNewWalker(), first) << seed;
    // The upper bound is exclusive: 0 to 2 covers roads 0 and 1, while 1 to 2 in the later waves
    // leaves only road 1.
    EXPECT_EQ(Enemy_Land_Move::window.indexRoadRdMin, 0);
    EXPECT_EQ(Enemy_Land_Move::window.indexRoadRdMax, 2);
    for (int w = 1; w <= 2; ++w) {
      NewWave(w);
      EXPECT_EQ(Enemy_Land_Move::window.indexRoadRdMin, 1);
      EXPECT_EQ(Enemy_Land_Move::window.indexRoadRdMax, 2);
      for (int i = 0; i < 4; ++i) EXPECT_EQ(RoadOfNewWalker(), 1) << seed << " wave " << w;
    }
  }
}

TEST_F(RoadChoiceTest, TheWaveHookIsTakenOncePerWave) {
  game::Data_MapExpStar::SetMapCurrent(3);
  RoadOfNewWalker();
  RoadOfNewWalker();
  // Two walkers have started but only one hook is registered. It is gone after the wave fires, so
  // the next wave's first walker has to register again.
  EXPECT_EQ(Sub_GamePlay::deleWhenNewWaveForENEMY.Count(), 1);
  NewWave(1);
  EXPECT_EQ(Sub_GamePlay::deleWhenNewWaveForENEMY.Count(), 0);
  // -1 means that no road is chosen yet for the new wave.
  EXPECT_EQ(Enemy_Land_Move::window.roadIndex, -1);
}

TEST_F(RoadChoiceTest, FlyersStartAtTheFirstPointOfTheirOnlyRoad) {
  GameObject* obj = engine::Engine::Instantiate(game::EnemyTemplates::PathOf(333), true);
  auto* walker = obj->GetComponent<game::Enemy_Move_Parent>();
  walker->Appear();
  walker->StartMove(700, nullptr, false);
  auto* data = obj->GetComponent<game::Enemy_Data_InObj>();
  ASSERT_TRUE(data->GetIntityPath());
  EXPECT_EQ(data->GetIntityPath()->typeRoadDraw, game::TypeRoadDraw::sky);
  // The requested start of 700 is not used; the flyer begins at point 0.
  EXPECT_EQ(data->GetIndexInLisMoveAtCurrent(), 0);
  EXPECT_EQ(game::Enemy_Fly_Move::window.indexRoadRdMin, 0);
  EXPECT_EQ(game::Enemy_Fly_Move::window.indexRoadRdMax, 1);
}

class DropRoadChoiceTest : public RoadChoiceTest {
 protected:
  const char* MapJson() const override { return kLandRoadAndDropRoad; }
};

// The wave window falls on the drop road in waves 1 and 2; a wave's walker sent there would
// show no entry arrow, so the wave could never be called and would hold for ever.
TEST_F(DropRoadChoiceTest, WaveWalkersNeverTakeTheRoadKeptForDroppedSoldiers) {
  game::Data_MapExpStar::SetMapCurrent(5);
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    FreshBattle(seed);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(RoadOfNewWalker(), 0) << seed;
    for (int w = 1; w <= 2; ++w) {
      NewWave(w);
      // By window alone these waves would get road 1, as in the two-road test. Here that lane is
      // reserved, so the walkers must stay on road 0.
      for (int i = 0; i < 6; ++i) EXPECT_EQ(RoadOfNewWalker(), 0) << seed << " wave " << w;
    }
  }
}

}  // namespace
