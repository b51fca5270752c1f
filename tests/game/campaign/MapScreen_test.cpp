#include <array>
#include <filesystem>
#include <cmath>
#include <string>
#include <vector>

#include "BoardPointer.h"
#include "FlowWorld.h"
#include "engine/core/Engine.h"
#include "game/progression/Data_DailyGift.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "engine/storage/Settings.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/campaign/board/ShowInfoMap.h"
#include "game/campaign/bubble/MapToSelect_TouchDisplayInfo.h"
#include "game/campaign/buttons/MapBranch.h"
#include "game/campaign/buttons/MapToSelect.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/online/home/UIHome.h"
#include "game/scenes/Scenes.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vector3;
using game::Data_MapExpStar;
using game::SeleceMap::DisplayStarInMapSelect;
using game::SeleceMap::MapToSelect;

// The campaign map screen of the shipped layout (maps 1 to 5, side map 1), built from a
// prepared store.
class MapScreenTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    FinishMapTutorial();
    game::RegisterScenes();
    MapToSelect::lisScale.clear();
  }
  void Open() {
    World().LoadSceneImmediately("ChooseMap");
    Frames(30);
  }
  static void Stars(int map, int normal, int hard = 0, int veryHard = 0) {
    Data_MapExpStar::SetStarMap(map, normal, 1);
    Data_MapExpStar::SetStarMap(map, hard, 2);
    Data_MapExpStar::SetStarMap(map, veryHard, 3);
  }
  static void RevealDone(int map) { engine::Settings::SetInt(MapToSelect::kKeyRunEfx + std::to_string(map), 1); }
  static MapToSelect* Button(int map) {
    GameObject* obj = Engine::Find("BtnMap" + std::to_string(map));
    return obj ? obj->GetComponent<MapToSelect>() : nullptr;
  }
  static bool Locked(int map) { return Button(map)->objLock->ActiveSelf(); }
  static bool ShowsSprite(int map, size_t entry) {
    MapToSelect* b = Button(map);
    return b->srStateThis->GetSprite() == b->arrSprState[entry];
  }
  static bool IsTarget(int map) {
    MapToSelect* b = Button(map);
    const Vector3 m = b->aniEfxTarget->transform->Position();
    const Vector3 at = b->transform->Position();
    return ShowsSprite(map, 2) && std::abs(m.x - at.x) < 0.01f && std::abs(m.y - at.y) < 0.01f;
  }
  static DisplayStarInMapSelect* Group(int map) { return Button(map)->displayStarScript.Get(); }
  static engine::GameObject* Box(int map, int difficulty) {
    return Group(map)->arrDisplayNumberStar[static_cast<size_t>(difficulty - 1)]->gameObject;
  }
  static bool BoxOn(int map, int difficulty) {
    return Box(map, difficulty)->GetComponent<engine::BoxCollider2D>()->Enabled();
  }
  // Stars of a box that wear the won star.
  static int StarsShown(int map, int difficulty) {
    game::DisplayNumberStar* row = Group(map)->arrDisplayNumberStar[static_cast<size_t>(difficulty - 1)].Get();
    int n = 0;
    for (const auto& s : row->arrSrStar) n += s->GetSprite() == row->sprStar ? 1 : 0;
    return n;
  }
  static int StarsLit(int map, int difficulty) {
    game::DisplayNumberStar* row = Group(map)->arrDisplayNumberStar[static_cast<size_t>(difficulty - 1)].Get();
    int n = 0;
    for (const auto& s : row->arrSrStar) n += s->transform->GetChild(0)->gameObject->ActiveSelf() ? 1 : 0;
    return n;
  }
  engine::Vector2 Pixel(Vector3 world) const {
    return BoardPixel(world);
  }
  void Tap(Vector3 world) {
    in.Click(Pixel(world));
    Frames(3);
  }
  engine::InputScript in;
};

struct Look {
  const char* name;
  int mapMax;
  std::vector<int> revealsDone;
  // Per map 1 to 5: 'L' locked, 'o' open, 'T' target.
  const char* looks;
};

class MapLookTest : public MapScreenTest, public ::testing::WithParamInterface<Look> {};

TEST_P(MapLookTest, EachButtonShowsItsState) {
  const Look c = GetParam();
  for (int m = 1; m < c.mapMax; ++m) Stars(m, 3);
  engine::Settings::SetInt("MapMorvane3Max1", c.mapMax);
  for (int m : c.revealsDone) RevealDone(m);
  Open();
  for (int map = 1; map <= 5; ++map) {
    SCOPED_TRACE("map " + std::to_string(map));
    const char look = c.looks[map - 1];
    EXPECT_EQ(Locked(map), look == 'L');
    EXPECT_EQ(Group(map)->gameObject->ActiveSelf(), look != 'L');
    if (look == 'o') {
      EXPECT_TRUE(ShowsSprite(map, 1));
    }
    if (look == 'T') {
      EXPECT_TRUE(IsTarget(map));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stores, MapLookTest,
                         ::testing::Values(Look{"fresh", 1, {}, "TLLLL"}, Look{"threeOpen", 3, {1, 2}, "ooTLL"},
                                           Look{"allOpen", 5, {1, 2, 3, 4}, "ooooT"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Entering the screen after a hard play stores normal again before the buttons start.
TEST_F(MapScreenTest, EnteringTheScreenStoresNormal) {
  Data_MapExpStar::SetTypeLevelPlay(3);
  Open();
  EXPECT_EQ(Data_MapExpStar::typeLevelPlay(), 1);
}

struct BoxCase {
  int normal, hard, veryHard;
  bool hardOn, veryHardOn;
  int suggested;
};

class MapBoxTest : public MapScreenTest, public ::testing::WithParamInterface<BoxCase> {};

// The focused map's boxes: hard and very hard open only after the level below is won, the
// hand on the suggested one.
TEST_P(MapBoxTest, LocksAndTheSuggestedBox) {
  const BoxCase c = GetParam();
  Stars(1, c.normal, c.hard, c.veryHard);
  engine::Settings::SetInt("MapMorvane3Max1", 2);
  RevealDone(1);
  Open();
  Button(1)->ChooseThis();
  Frames(30);
  EXPECT_TRUE(BoxOn(1, 1));
  EXPECT_EQ(BoxOn(1, 2), c.hardOn);
  EXPECT_EQ(BoxOn(1, 3), c.veryHardOn);
  EXPECT_EQ(Group(1)->arrObjLock[0]->ActiveSelf(), !c.hardOn);
  EXPECT_EQ(Group(1)->arrObjLock[1]->ActiveSelf(), !c.veryHardOn);
  EXPECT_EQ(StarsShown(1, 1), c.normal);
  engine::Transform* hand = Group(1)->tra_TutoClick.Get();
  ASSERT_TRUE(hand->gameObject->ActiveSelf());
  EXPECT_EQ(hand->Parent()->gameObject, Box(1, c.suggested));
  EXPECT_FALSE(BoxOn(2, 1)) << "the other map's group is small and shut";
}

INSTANTIATE_TEST_SUITE_P(Stars, MapBoxTest,
                         ::testing::Values(BoxCase{3, 0, 0, true, false, 1}, BoxCase{5, 2, 0, true, true, 2},
                                           BoxCase{5, 5, 5, true, true, 3}, BoxCase{5, 5, 1, true, true, 3}));

// After the first win on map 1 the screen plays the reveal once: map 1's stars light one
// per 0.1 s after 0.5 s, the key is stored, the road grows over 100 frames, map 2 becomes
// the target; the next visit shows the same at once.
TEST_F(MapScreenTest, ANewlyOpenedMapIsRevealedOnce) {
  Stars(1, 3);
  engine::Settings::SetInt("MapMorvane3Max1", 2);
  World().LoadSceneImmediately("ChooseMap");
  Frame();
  EXPECT_FALSE(MapToSelect::IsRunEfxDone(1));
  // 0.5 s, then a star each 0.1 s: by 0.55 s none, by 0.65 s one, by 0.85 s all three.
  auto until = [this](double seconds) {
    while (engine::Time::GameTimeAsDouble() < seconds) Frame();
  };
  const double t0 = engine::Time::GameTimeAsDouble();
  until(t0 + 0.55);
  EXPECT_EQ(StarsLit(1, 1), 0);
  until(t0 + 0.66);
  EXPECT_EQ(StarsLit(1, 1), 1);
  until(t0 + 0.9);
  EXPECT_EQ(StarsLit(1, 1), 3);
  EXPECT_TRUE(MapToSelect::IsRunEfxDone(1));
  EXPECT_FALSE(IsTarget(2)) << "the road still grows";
  Frames(101);
  EXPECT_TRUE(IsTarget(2));
  EXPECT_TRUE(Button(1)->traConnectScale->gameObject->ActiveSelf());

  Open();
  EXPECT_TRUE(IsTarget(2)) << "the second visit shows it at once";
  EXPECT_EQ(StarsShown(1, 1), 3);
  EXPECT_EQ(StarsLit(1, 1), 0);
}

// A box tap: the popup at once, the campaign mode, the difficulty, the current map and no
// side or gift flag; the loadout board 0.15 s later.
TEST_F(MapScreenTest, ABoxTapPicksTheMapAndOpensTheBoardAfterADelay) {
  Stars(1, 5);
  engine::Settings::SetInt("MapMorvane3Max1", 2);
  RevealDone(1);
  Open();
  GameObject::Create("DataController")->AddComponent<game::DataController>()->modePlay = game::ModePlay::TOURNAMENT;
  Data_MapExpStar::SetMapBranch(true);
  Data_MapExpStar::SetPlayMapGift(true);
  Button(1)->ChooseThis();
  Frames(20);
  Tap(Box(1, 2)->transform->Position());
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::UISelectBeginFire);
  EXPECT_EQ(game::DataController::Ins->modePlay, game::ModePlay::CAMPAIGN);
  EXPECT_EQ(engine::Settings::GetInt("TypeLevelPlayMorvane3", 0), 2);
  EXPECT_EQ(Data_MapExpStar::GetMapCurrent(), 1);
  EXPECT_FALSE(Data_MapExpStar::GetIsMapBranch());
  EXPECT_FALSE(Data_MapExpStar::GetIsPlayMapGift());
  EXPECT_TRUE(game::Sub_UISelectBeginPlay::isOffUISelect) << "not before 0.15 s";
  Frames(6);
  EXPECT_FALSE(game::Sub_UISelectBeginPlay::isOffUISelect);
}

// A side map: the first tap focuses it, the second plays its side form in campaign mode at
// the stored difficulty; tapping a map button afterwards clears the side-map flag.
TEST_F(MapScreenTest, ASideMapTakesTwoTaps) {
  Stars(1, 2);
  engine::Settings::SetInt("MapMorvane3Max1", 2);
  RevealDone(1);
  Data_MapExpStar::SetTypeLevelPlay(1);
  Open();
  // The screen's hub, with a tournament board that was started and has closed.
  game::UIHome* home = game::UIHome::Ins.Get();
  ASSERT_NE(home, nullptr);
  home->UiTournament = GameObject::Create("UITournament")->AddComponent<game::UITournament>();
  home->UiTournament->isClickStart = true;
  home->UiTournament->gameObject->SetActive(false);
  GameObject::Create("DataController")->AddComponent<game::DataController>()->modePlay = game::ModePlay::TOURNAMENT;
  Frame();
  Data_MapExpStar::SetTypeLevelPlay(2);
  GameObject* side = Engine::Find("MapBranch1");
  ASSERT_NE(side, nullptr);
  auto* branch = side->GetComponent<game::SeleceMap::MapBranch>();
  Tap(side->transform->Position());
  EXPECT_TRUE(branch->objSprPlay->ActiveSelf());
  EXPECT_TRUE(Data_MapExpStar::GetIsMapBranch());
  EXPECT_EQ(Data_MapExpStar::nameMapBranch, "Hidden Cove");
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::None) << "the first tap only focuses";
  Frames(30);
  EXPECT_FALSE(BoxOn(1, 1)) << "every group shrank";
  Tap(side->transform->Position());
  EXPECT_EQ(game::ControlClickPobup::GetPobupDisplaying(), game::TypePobup::UISelectBeginFire);
  EXPECT_EQ(game::DataController::Ins->modePlay, game::ModePlay::CAMPAIGN);
  EXPECT_FALSE(home->UiTournament->isClickStart);
  EXPECT_EQ(Data_MapExpStar::typeLevelPlay(), 2) << "the stored difficulty stays";
  EXPECT_EQ(Data_MapExpStar::GetMapCurrent(), 1);
  EXPECT_TRUE(Data_MapExpStar::GetIsMapBranch());
  Frames(10);
  EXPECT_FALSE(game::Sub_UISelectBeginPlay::isOffUISelect);
  Button(1)->ChooseThis();
  EXPECT_FALSE(Data_MapExpStar::GetIsMapBranch());
}

// A tap on a locked map opens its bubble; the marker stays.
TEST_F(MapScreenTest, ATapOnALockedMapOpensItsBubble) {
  Open();
  const Vector3 marker = Button(1)->aniEfxTarget->transform->Position();
  Tap(Button(3)->transform->Position());
  auto* info = game::SeleceMap::MapToSelect_TouchDisplayInfo::instan.Get();
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->traBoardInforMapSelect->gameObject->ActiveSelf());
  EXPECT_EQ(info->traBoardInforMapSelect->Parent(), Button(3)->transform);
  EXPECT_NEAR(Button(1)->aniEfxTarget->transform->Position().x, marker.x, 1e-4f);
  Frames(200);
  EXPECT_EQ(info->texInfo->texMesh->Text(), "You need win map 2");
  // The tap's own release counted once; the next tap's release closes it.
  Tap({5.5f, 3.2f, 0});
  EXPECT_FALSE(info->traBoardInforMapSelect->gameObject->ActiveSelf());
}

// A long press of 0.6 s on an open map: the bubble opens after 0.51 s, the release leaves
// it open and the next tap's release closes it.
TEST_F(MapScreenTest, ALongPressOpensTheBubble) {
  Stars(1, 3);
  engine::Settings::SetInt("MapMorvane3Max1", 2);
  RevealDone(1);
  Open();
  auto* info = game::SeleceMap::MapToSelect_TouchDisplayInfo::instan.Get();
  const Vector3 at = Button(1)->transform->Position();
  in.PointerDown(Pixel(at));
  Frame();
  const double t0 = engine::Time::GameTimeAsDouble();
  // The press frame counts: 0.49 s held by here.
  while (engine::Time::GameTimeAsDouble() - t0 < 0.46) Frame();
  EXPECT_FALSE(info->traBoardInforMapSelect->gameObject->ActiveSelf());
  while (engine::Time::GameTimeAsDouble() - t0 < 0.6) Frame();
  EXPECT_TRUE(info->traBoardInforMapSelect->gameObject->ActiveSelf());
  in.PointerUp(Pixel(at));
  Frames(3);
  EXPECT_TRUE(info->traBoardInforMapSelect->gameObject->ActiveSelf());
  Frames(200);
  EXPECT_EQ(info->texInfo->texMesh->Text(), "You need to win 5 stars in map 1 level NORMAL");
  Tap({5.5f, 3.2f, 0});
  EXPECT_FALSE(info->traBoardInforMapSelect->gameObject->ActiveSelf());
}

struct PanelCase {
  const char* name;
  bool branch, gift, tournament;
  const char* title;
  bool zulonGift, stars, campaignOnly;
};

class MapPanelTest : public MapScreenTest, public ::testing::WithParamInterface<PanelCase> {};

// The loadout board's map panel per play kind; filled after another kind, it keeps nothing
// of it, and filled twice its totals do not add up.
TEST_P(MapPanelTest, ThePanelShowsWhatThePlayKindShows) {
  const PanelCase c = GetParam();
  RegisterMaps(5);
  Stars(1, 3);
  engine::Settings::SetInt("MapMorvane3Max1", 2);
  RevealDone(1);
  Open();
  game::UIHome* home = game::UIHome::Ins.Get();
  ASSERT_NE(home, nullptr);
  home->UiTournament = GameObject::Create("UITournament")->AddComponent<game::UITournament>();
  home->UiTournament->currentMapName = "Desert Run";
  home->UiTournament->gameObject->SetActive(false);
  auto* mode = GameObject::Create("DataController")->AddComponent<game::DataController>();
  // The panel wakes with the board the first time it opens.
  game::Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(2, 0.0f);
  Frames(5);
  game::ShowInfoMap* panel = game::ShowInfoMap::instan.Get();
  ASSERT_NE(panel, nullptr);
  // First the opposite kind, to see that nothing of it stays.
  mode->modePlay = c.tournament ? game::ModePlay::CAMPAIGN : game::ModePlay::TOURNAMENT;
  Data_MapExpStar::SetMapBranch(!c.branch);
  Data_MapExpStar::nameMapBranch = "Hidden Cove";
  Data_MapExpStar::SetPlayMapGift(!c.gift);
  game::ShowInfoMap::ShowInforMapStatic(2);
  mode->modePlay = c.tournament ? game::ModePlay::TOURNAMENT : game::ModePlay::CAMPAIGN;
  Data_MapExpStar::SetMapBranch(c.branch);
  Data_MapExpStar::SetPlayMapGift(c.gift);
  game::ShowInfoMap::ShowInforMapStatic(2);
  const int exp = panel->totalExp;
  const int zulon = panel->totalZulon;
  const size_t cards = panel->uiShowItem->lisObjDisplay.size();
  game::ShowInfoMap::ShowInforMapStatic(2);
  Frame();
  EXPECT_EQ(panel->totalExp, exp);
  EXPECT_EQ(panel->totalZulon, zulon);
  EXPECT_EQ(panel->uiShowItem->lisObjDisplay.size(), cards);
  EXPECT_GT(exp, 0);
  EXPECT_GT(zulon, 0);
  EXPECT_EQ(panel->texExp->GetTex(), std::to_string(exp));
  EXPECT_EQ(panel->texZulon->GetTex(), std::to_string(zulon));
  EXPECT_EQ(panel->tex_NameMap->GetTex(), c.title);
  EXPECT_EQ(panel->tex_BtnPlay->GetTex(), "PLAY");
  EXPECT_EQ(panel->texNameGift->GetTex(), "5 STARS GIFT");
  EXPECT_EQ(panel->texZulon->textThis->GetColor() == panel->colorZulonX, c.zulonGift);
  EXPECT_EQ(panel->objStar->ActiveSelf(), c.stars);
  EXPECT_EQ(panel->textWinMapBrain->gameObject->ActiveSelf(), !c.stars);
  if (!c.stars) {
    EXPECT_EQ(panel->textWinMapBrain->GetTex(), "Win To Receive:");
  }
  for (const auto& obj : panel->objCampaign) EXPECT_EQ(obj->ActiveSelf(), c.campaignOnly);
  ASSERT_EQ(panel->tra_PosMapAppear->ChildCount(), 1);
  EXPECT_EQ(panel->tra_PosMapAppear->GetChild(0)->gameObject->Name(), "Map2") << "the normal template, side map too";
}

INSTANTIATE_TEST_SUITE_P(Kinds, MapPanelTest,
                         ::testing::Values(PanelCase{"campaign", false, false, false, "MAP 2", false, true, true},
                                           PanelCase{"sideMap", true, false, false, "Hidden Cove", false, false, true},
                                           PanelCase{"giftMap", false, true, false, "MAP 2", true, true, true},
                                           PanelCase{"tournament", false, false, true, "Desert Run", false, true,
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Pictures of the screen as a player meets it, written beside the test run.
class MapScreenShotTest : public MapScreenTest {
 protected:
  void SetUp() override {
    MapScreenTest::SetUp();
    std::filesystem::create_directories(Out());
    engine::Screen::SetSize(1280, 720);
  }
  static std::filesystem::path Out() { return std::filesystem::current_path() / "campaign_screenshots"; }
  void Shoot(const std::string& name) {
    Frame();
    EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), engine::Screen::Width(),
                                                engine::Screen::Height(), (Out() / name).string()));
  }
};

TEST_F(MapScreenShotTest, FreshStore) {
  Open();
  Frames(100);
  Shoot("map_fresh.png");
  EXPECT_TRUE(IsTarget(1));
}

TEST_F(MapScreenShotTest, AfterWinsWithTheBubbleAndThePanel) {
  Stars(1, 5, 3);
  Stars(2, 3);
  Stars(3, 2);
  engine::Settings::SetInt("MapMorvane3Max1", 4);
  for (int m = 1; m <= 3; ++m) RevealDone(m);
  // Today's daily gift already taken, so it does not open by itself over the map.
  game::Data_DailyGift::SetNextTimeReceiveGift();
  Open();
  Frames(120);
  Shoot("map_after_wins.png");
  Tap(Button(5)->transform->Position());
  Frames(200);
  Shoot("map_bubble.png");
  Tap({5.5f, 3.2f, 0});
  Frames(5);
  Tap(Box(4, 1)->transform->Position());
  Frames(80);
  ASSERT_FALSE(game::Sub_UISelectBeginPlay::isOffUISelect);
  Shoot("map_loadout_panel.png");
  game::ShowInfoMap* panel = game::ShowInfoMap::instan.Get();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->tex_NameMap->GetTex(), "MAP 4");
}

// The screen reopened with the boss maps the newest open ones: it scrolls to map 30, then 54.
class MapScreenBossShotTest : public MapScreenShotTest, public ::testing::WithParamInterface<int> {};

TEST_P(MapScreenBossShotTest, ScrolledToTheBossMap) {
  const int map = GetParam();
  for (int m = 1; m < map; ++m) {
    Stars(m, 5, 5, 5);
    RevealDone(m);
  }
  engine::Settings::SetInt("MapMorvane3Max1", map);
  Open();
  Frames(150);
  Shoot("map_open_" + std::to_string(map) + ".png");
  EXPECT_TRUE(IsTarget(map));
}

INSTANTIATE_TEST_SUITE_P(BossMaps, MapScreenBossShotTest, ::testing::Values(30, 54),
                         [](const auto& info) { return "map" + std::to_string(info.param); });

struct BubbleCase {
  const char* name;
  int mapMax;
  int map;
  std::vector<std::array<int, 3>> stars;  // maps 1, 2, ...
  const char* text;
};

class BubbleTextTest : public MapScreenTest, public ::testing::WithParamInterface<BubbleCase> {};

TEST_P(BubbleTextTest, TheBubbleSaysWhatTheMapNeeds) {
  const BubbleCase c = GetParam();
  RegisterMaps(20);
  for (size_t i = 0; i < c.stars.size(); ++i)
    Stars(static_cast<int>(i) + 1, c.stars[i][0], c.stars[i][1], c.stars[i][2]);
  engine::Settings::SetInt("MapMorvane3Max1", c.mapMax);
  EXPECT_EQ(game::SeleceMap::MapToSelect_TouchDisplayInfo::TexForMap(c.map), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BubbleTextTest,
    ::testing::Values(
        BubbleCase{"hard", 2, 1, {{5, 2, 0}}, "You need to win 5 stars in map 1 level HARD"},
        BubbleCase{"done", 2, 1, {{5, 5, 5}}, "Congratulations you have completed very well"},
        BubbleCase{"veryHard", 2, 1, {{5, 5, 3}}, "You need to win 5 stars in map 1 level VERY HARD"},
        BubbleCase{"normal", 2, 1, {{3, 0, 0}}, "You need to win 5 stars in map 1 level NORMAL"},
        BubbleCase{"newest", 2, 2, {{3, 0, 0}}, "You need to win 5 stars in map 2 level NORMAL"},
        BubbleCase{"winBefore", 2, 4, {{3, 0, 0}}, "You need win map 3"},
        // Nine maps open, 27 stars of the 50 that open map 10.
        BubbleCase{"gated",
                   9,
                   10,
                   {{3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 0}},
                   "You need more 23 stars to unlock map 10"},
        BubbleCase{"comingSoon", 3, 4, {{3, 0, 0}, {3, 0, 0}, {3, 0, 0}}, "COMING SOON"},
        // Restored progress with map 1 never won: map 1 has no map before it to name.
        BubbleCase{"mapOneRestored", 3, 1, {{0, 0, 0}, {2, 0, 0}}, "You need to win 5 stars in map 1 level NORMAL"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
