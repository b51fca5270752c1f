#include <cmath>
#include <string>

#include "BattleWorld.h"
#include "engine/core/Engine.h"
#include "game/battle/rewards/Data_Win5Star.h"
#include "game/campaign/buttons/MapToSelect.h"
#include "game/foundation/sceneflow/Btn_TabToPlay.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/heroes/Data_Item.h"
#include "game/scenes/FixtureMaps.h"

namespace {

using game::Data_MapExpStar;
using game::Data_Win5Star;
using game::BattleDriver::BattleSetup;

// The victory of a full-heart win reads the five-star preview kept on the way into the
// battle; every way in must keep the one of its battle.
class Win5StarTest : public BattleWorld {
 protected:
  void SetUp() override {
    BattleWorld::SetUp();
    // An install that has seen the map screen before.
    game::LoadSceneStart::OkFirstInstallApp();
  }
};

TEST_F(Win5StarTest, AFullHeartWinOfMap1FromThePanelsPlayStoresItsRewards) {
  ASSERT_FALSE(game::LoadSceneStart::IsFirstInstallApp());
  BattleSetup setup = Setup(1, 1, 7);
  setup.towerLevels = {{3, 0}, {4, 0}};
  std::string fault;
  auto script = game::BattleDriver::PlayerScript::Load(ScriptBeside(__FILE__, "../scenes/map1_won.txt"), &fault);
  ASSERT_TRUE(script) << fault;
  ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
  ASSERT_TRUE(Data_Win5Star::IsKeptFor(1)) << "the loadout board kept map 1's preview";
  const game::IntityGiftVictory preview = Data_Win5Star::GetIntityGiftWin5Star();
  ASSERT_GT(preview.TotalZulon(), 0);
  ASSERT_GT(preview.TotalExp(), 0);
  ASSERT_TRUE(Driver().Accept(*script, &fault)) << fault;
  ASSERT_TRUE(Driver().RunToEnd(1500.0));
  const game::BattleDriver::BattleResult r = Driver().Result();
  ASSERT_TRUE(r.won);
  ASSERT_EQ(r.hearts, r.heartMax);
  EXPECT_EQ(r.stars, 5);
  EXPECT_EQ(r.storedStars, 5);
  EXPECT_EQ(r.zulonGained, preview.TotalZulon());
  EXPECT_EQ(r.expGained, preview.TotalExp());
  std::array<int, 9> items{};
  for (int star = 1; star <= 5; ++star)
    for (int slot = 1; slot <= 3; ++slot) {
      const game::IntityObjItem& item = preview.GiftStar(star).Item(slot);
      if (item.index >= 1 && item.index <= 8) items[static_cast<size_t>(item.index)] += item.number;
    }
  EXPECT_EQ(r.itemsGained, items);
  EXPECT_EQ(Data_MapExpStar::GetMapMax(), 2) << "the win opened map 2";
  EXPECT_EQ(WarningsContaining("five-star preview"), 0) << "the victory found the preview kept";

  // The victory board's continue leads back to the map screen, which reveals map 2 once.
  engine::GameObject* cont = engine::Engine::Find("BtnContinue");
  ASSERT_NE(cont, nullptr);
  ASSERT_TRUE(cont->ActiveInHierarchy());
  cont->GetComponent<game::BtnContinue>()->Continue();
  for (int i = 0; i < 600 && engine::Engine::ActiveSceneName() != "ChooseMap"; ++i) Frame();
  ASSERT_EQ(engine::Engine::ActiveSceneName(), "ChooseMap");
  Frame();
  using game::SeleceMap::MapToSelect;
  auto button = [](int map) { return engine::Engine::Find("BtnMap" + std::to_string(map))->GetComponent<MapToSelect>(); };
  auto isTarget = [&button](int map) {
    MapToSelect* b = button(map);
    return b->srStateThis->GetSprite() == b->arrSprState[2] &&
           std::abs(b->aniEfxTarget->transform->Position().x - b->transform->Position().x) < 0.01f;
  };
  EXPECT_FALSE(MapToSelect::IsRunEfxDone(1)) << "the reveal is under way";
  EXPECT_FALSE(isTarget(2));
  Frames(200);
  EXPECT_TRUE(MapToSelect::IsRunEfxDone(1));
  EXPECT_TRUE(isTarget(2));
  // The next visit shows both at once.
  World().LoadSceneImmediately("ChooseMap");
  Frame();
  EXPECT_TRUE(isTarget(2));
  EXPECT_TRUE(button(1)->traConnectScale->gameObject->ActiveSelf());
}

struct Entry {
  const char* name;
  int map;
  int difficulty;
  bool branch;
  bool tournament;
};

class Win5StarEntryTest : public Win5StarTest, public ::testing::WithParamInterface<Entry> {};

// The panel's play button after a box, a side map or a tournament start.
TEST_P(Win5StarEntryTest, TheWayInKeepsThePreviewOfItsBattle) {
  const Entry e = GetParam();
  // The run's holder as the start-up makes it, left in the other mode by an earlier play.
  engine::GameObject::Create("DataController")->AddComponent<game::DataController>()->modePlay =
      e.tournament ? game::ModePlay::CAMPAIGN : game::ModePlay::TOURNAMENT;
  Frame();
  BattleSetup setup = Setup(e.map, e.difficulty, 3);
  setup.mapBranch = e.branch;
  setup.tournament = e.tournament;
  std::string fault;
  ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
  EXPECT_EQ(Data_MapExpStar::GetMapCurrent(), e.map);
  EXPECT_EQ(Data_MapExpStar::typeLevelPlay(), e.difficulty);
  EXPECT_EQ(Data_MapExpStar::GetIsMapBranch(), e.branch);
  ASSERT_NE(game::DataController::Ins.Get(), nullptr);
  EXPECT_EQ(game::DataController::Ins->modePlay, e.tournament ? game::ModePlay::TOURNAMENT : game::ModePlay::CAMPAIGN);
  EXPECT_TRUE(Data_Win5Star::IsKeptFor(e.map));
  EXPECT_EQ(Data_Win5Star::keptFor.branch, e.branch);
}

INSTANTIATE_TEST_SUITE_P(Ways, Win5StarEntryTest,
                         ::testing::Values(Entry{"map2hard", 2, 2, false, false}, Entry{"sideMap1", 1, 1, true, false},
                                           Entry{"tournament3", 3, 1, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The command line's battle: no board on the way, the preview is kept all the same.
TEST_F(Win5StarTest, TheCommandLinesBattleKeepsItsPreview) {
  std::string fault;
  ASSERT_TRUE(game::FixtureMaps::StartBattleOnMap(World(), 3, &fault)) << fault;
  World().LoadSceneImmediately(game::kStartupScene);
  for (int i = 0; i < 20 && engine::Engine::ActiveSceneName() != "PlayGame"; ++i) Frame();
  ASSERT_EQ(engine::Engine::ActiveSceneName(), "PlayGame");
  EXPECT_TRUE(Data_Win5Star::IsKeptFor(3));
}

// A kept preview survives a way in that finds it matching (a continued battle shows the
// draw its player was shown); another battle's preview is replaced.
TEST_F(Win5StarTest, APreviewIsKeptOnlyForItsOwnBattle) {
  Data_MapExpStar::SetMapCurrent(2);
  Data_MapExpStar::SetTypeLevelPlay(1);
  Data_Win5Star::SetUpWinIf5Star(2);
  const game::IntityGiftVictory shown = Data_Win5Star::GetIntityGiftWin5Star();
  for (int i = 0; i < 5; ++i) {
    Data_Win5Star::SetUpWinIf5StarWhenNotKept(2);
    EXPECT_EQ(Data_Win5Star::GetIntityGiftWin5Star().TotalZulon(), shown.TotalZulon());
  }
  Data_MapExpStar::SetTypeLevelPlay(3);
  EXPECT_FALSE(Data_Win5Star::IsKeptFor(2)) << "another difficulty";
  Data_Win5Star::SetUpWinIf5StarWhenNotKept(2);
  EXPECT_TRUE(Data_Win5Star::IsKeptFor(2));
  Data_MapExpStar::SetMapBranch(true);
  EXPECT_FALSE(Data_Win5Star::IsKeptFor(2)) << "the side form";
  EXPECT_FALSE(Data_Win5Star::IsKeptFor(3)) << "another map";
}

}  // namespace
