#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "BattleWorld.h"
#include "SceneWorld.h"
#include "SoundProbe.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Settings.h"
#include "game/online/Advertisements.h"
#include "game/battle/Btn_Pause.h"
#include "game/battle/Btn_X2Speed.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/SpaceShipFlight.h"
#include "game/battle/SpaceShipMap1.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/camera/ZoomCamera.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/input/CheckClickDownBtnWhenPlayGame.h"
#include "game/battle/loadout/BtnPlay.h"
#include "game/battle/loadout/ObjButtonOnToPlay.h"
#include "game/battle/rewards/Data_Win5Star.h"
#include "game/battlefield/entryarrows/DirectionEnemy.h"
#include "game/battlefield/entryarrows/DirectionEnemyControl.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/presentation/art/GameArt.h"
#include "game/presentation/guide/Sub_Talk.h"
#include "game/online/Sub_Ads.h"
#include "game/progression/shop/Sub_Shop.h"
#include "game/scenes/FixtureMaps.h"
#include "game/scenes/Scenes.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace {

class BattleRunTest : public SceneWorld {};

// The first three waves of map 2 with no tower, each called from the entry arrows as a
// player taps them: enemies come out, walk their lanes and leave, and leavers cost hearts.
TEST_F(BattleRunTest, TheFirstWavesOfAShippedMapWalkAndEscapeWithoutTowers) {
  game::Data_MapExpStar::SetMapCurrent(2);
  game::Sub_DataMapPlay::SetDataMapPlay(2);
  World().LoadSceneImmediately("PlayGame");
  Frames(2);
  ASSERT_EQ(engine::Engine::ActiveSceneName(), "PlayGame");
  const int heartsAtStart = game::Sub_GamePlay::GetHeartStatic();
  ASSERT_GT(heartsAtStart, 0);

  std::set<const engine::GameObject*> seen;
  int taps = 0;
  for (int f = 0; f < 49 * 240 && game::Sub_GamePlay::GetWaveCurrent() < 2; ++f) {
    if (f % (49 * 4) == 0)
      if (game::DirectionEnemyControl* arrows = game::DirectionEnemyControl::instan.Get()) {
        arrows->OffAllDirec();
        ++taps;
      }
    Frames(1);
    for (const auto& e : game::CheckLisEnemy::GetLisEnemyOn())
      if (const engine::GameObject* o = e.Get()) seen.insert(o);
    // A picture of the road once the first wave is well under way.
    if (f == 49 * 40) {
      const std::filesystem::path out = std::filesystem::current_path() / "battle_screenshots";
      std::filesystem::create_directories(out);
      EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720,
                                                  (out / "map2_first_wave.png").string()));
    }
  }
  EXPECT_GT(taps, 0);
  EXPECT_EQ(game::Sub_GamePlay::GetWaveCurrent(), 2) << "the third wave has come";
  EXPECT_GT(seen.size(), 5u);
  EXPECT_LT(game::Sub_GamePlay::GetHeartStatic(), heartsAtStart) << "enemies reached the end of their roads";
}

// In the battle every tap goes through the battle's dispatcher alone: a tap on the pause
// button pauses (a second router would have paused and resumed at once), the next resumes.
TEST_F(BattleRunTest, TapsInTheBattleGoThroughItsDispatcherOnce) {
  game::Data_MapExpStar::SetMapCurrent(2);
  game::Sub_DataMapPlay::SetDataMapPlay(2);
  World().LoadSceneImmediately("PlayGame");
  Frames(2);
  EXPECT_NE(game::CheckClickDownBtnWhenPlayGame::instan.Get(), nullptr);
  EXPECT_EQ(engine::Engine::Find("CheckClickPobup"), nullptr);
  const game::Btn_Pause* pause = game::Btn_Pause::instan.Get();
  ASSERT_NE(pause, nullptr);
  const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(pause->transform->Position());
  engine::InputScript in;
  auto tap = [&] {
    in.PointerDown({at.x, at.y});
    Frame();
    in.PointerUp({at.x, at.y});
    Frame();
  };
  tap();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  tap();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

// A picture of map 2 in its third wave with the towers firing at the enemies on the roads.
class BattlePictureTest : public BattleWorld {};

TEST_F(BattlePictureTest, TowersFiringMidWave) {
  game::BattleDriver::BattleSetup setup = Setup(2, 1, 7);
  setup.towerLevels = {{3, 0}, {4, 0}};
  std::string fault;
  auto script = game::BattleDriver::PlayerScript::Load(
      (std::filesystem::path(__FILE__).parent_path() / "../battle/driver/map2_won.txt").string(), &fault);
  ASSERT_TRUE(script) << fault;
  ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
  ASSERT_TRUE(Driver().Accept(*script, &fault)) << fault;
  auto firing = [this] {
    int n = 0;
    for (const auto& t : Driver().Towers())
      if (const engine::GameObject* o = t.Get())
        if (const auto* d = o->GetComponent<game::Cannon::Cannon_Data_InObj>(); d && d->GetObjTarget().Get()) ++n;
    return n;
  };
  while (Driver().GameSeconds() < 600.0 && (game::Sub_GamePlay::GetWaveCurrent() < 2 || firing() < 3)) Driver().Step();
  ASSERT_GE(firing(), 3);
  // A few frames more so the shots are on their way.
  for (int i = 0; i < 5; ++i) Driver().Step();
  const std::filesystem::path out = std::filesystem::current_path() / "battle_screenshots";
  std::filesystem::create_directories(out);
  EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720,
                                              (out / "map2_towers_firing.png").string()));
}

class Map1OpeningTest : public BattleWorld {
 protected:
  // Plays map 1 at normal from the player's first tower and wave calls until the second
  // wave comes or `seconds` of game time pass; returns the enemies seen.
  size_t PlayOpening(double seconds) {
    std::string fault;
    EXPECT_TRUE(Driver().Load(Setup(1, 1, 5), &fault)) << fault;
    auto script = game::BattleDriver::PlayerScript::Parse("at 0 build 1 on 0\nat 5 wave every 3\n", &fault);
    EXPECT_TRUE(script && Driver().Accept(*script, &fault)) << fault;
    std::set<const engine::GameObject*> seen;
    while (Driver().GameSeconds() < seconds && game::Sub_GamePlay::GetWaveCurrent() < 1) {
      Driver().Step();
      for (const auto& e : game::CheckLisEnemy::GetLisEnemyOn())
        if (const engine::GameObject* o = e.Get()) seen.insert(o);
    }
    return seen.size();
  }
};

// Map 1 opens with the camera's glide out, the ship's landing and the entry arrows; its
// first wave then walks, without any story talk having run.
TEST_F(Map1OpeningTest, TheShipLandsTheArrowsShowAndTheFirstWaveWalks) {
  ASSERT_FALSE(game::Sub_Talk::isFinishTalk);
  const size_t seen = PlayOpening(240.0);
  const game::SpaceShipMap1* ship = game::SpaceShipMap1::instan.Get();
  ASSERT_NE(ship, nullptr);
  EXPECT_TRUE(ship->gameObject->ActiveSelf()) << "the ship landed";
  ASSERT_NE(game::DirectionEnemyControl::instan.Get(), nullptr);
  EXPECT_TRUE(game::DirectionEnemyControl::instan->gameObject->ActiveSelf()) << "the entry arrows are on";
  EXPECT_EQ(game::Sub_GamePlay::GetWaveCurrent(), 1) << "the second wave has come";
  EXPECT_GT(seen, 3u);
}

// Map 1 won at full hearts: once the last enemy is gone the ship takes off, and the victory
// follows its take-off by 1 s with the five-star reward the map board previewed.
TEST_F(Map1OpeningTest, AWonMap1EndsWithTheShipsTakeOffThenTheVictory) {
  game::BattleDriver::BattleSetup setup = Setup(1, 1, 7);
  setup.towerLevels = {{3, 0}, {4, 0}};
  std::string fault;
  auto script = game::BattleDriver::PlayerScript::Load(ScriptBeside(__FILE__, "map1_won.txt"), &fault);
  ASSERT_TRUE(script) << fault;
  ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
  ASSERT_TRUE(Driver().Accept(*script, &fault)) << fault;
  const game::IntityGiftVictory preview = game::Data_Win5Star::GetIntityGiftWin5Star();
  double takeOff = -1.0;
  while (!Driver().Ended() && Driver().GameSeconds() < 1500.0) {
    Driver().Step();
    if (takeOff < 0 && game::SpaceShipMap1::instan && game::SpaceShipMap1::instan->isMoveEnd)
      takeOff = Driver().GameSeconds();
  }
  const game::BattleDriver::BattleResult r = Driver().Result();
  ASSERT_TRUE(r.won) << "hearts " << r.hearts << ", wave " << r.wave << " of " << r.waveMax;
  ASSERT_GE(takeOff, 0.0) << "the ship took off";
  // The take-off animation lasts 2 s, then 1 s to the victory.
  EXPECT_NEAR(r.gameSeconds - takeOff, 3.0, 0.1);
  EXPECT_EQ(r.stars, 5);
  EXPECT_EQ(r.storedStars, 5);
  EXPECT_EQ(r.expGained, preview.TotalExp());
  EXPECT_EQ(r.zulonGained, preview.TotalZulon());
}

// The ship is drawn and heard: it comes down from above its place and lands with its sound,
// stands on the field clear of the road, and climbs away with its own sound at the end.
TEST_F(Map1OpeningTest, TheShipIsDrawnAndHeardAsItLandsAndTakesOff) {
  std::string fault;
  ASSERT_TRUE(Driver().Load(Setup(1, 1, 5), &fault)) << fault;
  game::SpaceShipMap1* ship = game::SpaceShipMap1::instan.Get();
  ASSERT_NE(ship, nullptr);
  auto* flight = ship->GetComponent<game::SpaceShipFlight>();
  ASSERT_NE(flight, nullptr);
  ASSERT_FALSE(ship->arrClipAppear.empty());
  ASSERT_FALSE(ship->arrClipEnd.empty());
  const auto* picture = flight->picture->Find("Picture")->gameObject->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(picture, nullptr);
  EXPECT_TRUE(picture->GetSprite() && picture->GetSprite()->HasPicture());
  float highest = 0.0f;
  bool heard = false;
  while (Driver().GameSeconds() < 30.0 && !(ship->gameObject->ActiveSelf() && ship->aniThis->IsInState("Stay"))) {
    Driver().Step();
    if (ship->gameObject->ActiveSelf()) highest = std::max(highest, flight->Height());
    heard |= ClipsSounding(ship->arrClipAppear[0]) > 0;
  }
  ASSERT_TRUE(ship->aniThis->IsInState("Stay")) << "landed";
  EXPECT_GT(highest, 3.0f) << "came down from above";
  EXPECT_LT(flight->Height(), 0.1f) << "stands on its place";
  EXPECT_TRUE(heard) << "its landing is heard";
  EXPECT_TRUE(picture->gameObject->ActiveInHierarchy());

  ship->MoveEndShip(nullptr);
  heard = false;
  for (int f = 0; f < 49 * 2; ++f) {
    Driver().Step();
    heard |= ClipsSounding(ship->arrClipEnd[0]) > 0;
  }
  EXPECT_TRUE(heard) << "its take-off is heard";
  EXPECT_GT(flight->Height(), 5.0f) << "climbed away";
}

// A screen on which the start view is already the widest one: the glide has nothing to do,
// and the ship still lands.
TEST_F(Map1OpeningTest, TheShipLandsAlsoWhenTheViewStartsAtItsWidest) {
  // 9.6 x 1000 / 1920 = 5, the battle camera's start size.
  engine::Screen::SetSize(1920, 1000);
  std::string fault;
  ASSERT_TRUE(Driver().Load(Setup(1, 1, 5), &fault)) << fault;
  ASSERT_NE(game::ZoomCamera::instan.Get(), nullptr);
  EXPECT_NEAR(game::ZoomCamera::instan->GetOrthographicSizeMax(), 5.0f, 1e-4f);
  while (Driver().GameSeconds() < 8.0) Driver().Step();
  ASSERT_NE(game::SpaceShipMap1::instan.Get(), nullptr);
  EXPECT_TRUE(game::SpaceShipMap1::instan->gameObject->ActiveSelf());
  EXPECT_TRUE(game::DirectionEnemyControl::instan->gameObject->ActiveSelf());
}

}  // namespace

namespace {

// Map 2's battle as the game builds it, with taps at world points of the battle view.
class BattleSceneTapTest : public SceneWorld {
 protected:
  void SetUp() override {
    SceneWorld::SetUp();
    game::Data_MapExpStar::SetMapCurrent(2);
    game::Sub_DataMapPlay::SetDataMapPlay(2);
    World().LoadSceneImmediately("PlayGame");
    Frames(2);
  }
  void TearDown() override {
    game::CallEnemyAppear::isCallEnemyFinish = false;
    SceneWorld::TearDown();
  }
  void Down(engine::Vector3 world) {
    const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(world);
    in.PointerDown({at.x, at.y});
    Frame();
  }
  void Up(engine::Vector3 world) {
    const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(world);
    in.PointerUp({at.x, at.y});
    Frame();
  }
  void Tap(engine::Vector3 world) {
    Down(world);
    Up(world);
  }
  static bool NothingAt(engine::Vector3 world) {
    engine::Camera* cam = engine::Camera::Main();
    const engine::Vector3 at = cam->WorldToScreenPoint(world);
    return !engine::Physics2D::GetRayIntersection(cam->ScreenPointToRay({at.x, at.y, 0}));
  }
  // The first entry arrow standing in the view, waiting for it up to limit seconds.
  game::DirectionEnemy* ArrowUp(float limit) {
    for (int f = 0; f < static_cast<int>(49 * limit); ++f) {
      if (game::DirectionEnemyControl* holder = game::DirectionEnemyControl::instan.Get())
        for (const auto& a : holder->lisDirectionEnemy)
          if (a && a->gameObject->ActiveInHierarchy() && a->transform->Position().x > -100.0f) return a.Get();
      Frame();
    }
    return nullptr;
  }
  engine::InputScript in;
};

// The two buttons wear their state: paused shows the resume mark, doubled the double mark.
TEST_F(BattleSceneTapTest, PauseAndSpeedButtonsShowTheirState) {
  Frames(49 * 8);  // the door has opened
  game::Btn_Pause* pause = game::Btn_Pause::instan.Get();
  ASSERT_NE(pause, nullptr);
  const engine::SpriteRenderer* pauseLook = pause->srThis.Get();
  ASSERT_NE(pauseLook, nullptr) << "the pause button has a look to change";
  ASSERT_TRUE(pause->sprBtnThis.sprCanClick && pause->sprBtnThis.sprCanNotClick);
  ASSERT_NE(pause->sprBtnThis.sprCanClick, pause->sprBtnThis.sprCanNotClick);
  EXPECT_EQ(pauseLook->GetSprite(), pause->sprBtnThis.sprCanClick);
  Tap(pause->transform->Position());
  ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  EXPECT_EQ(pauseLook->GetSprite(), pause->sprBtnThis.sprCanNotClick) << "paused";
  const std::filesystem::path out = std::filesystem::current_path() / "battle_screenshots";
  std::filesystem::create_directories(out);
  EXPECT_TRUE(
      engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720, (out / "map2_paused.png").string()));
  Tap(pause->transform->Position());
  EXPECT_EQ(pauseLook->GetSprite(), pause->sprBtnThis.sprCanClick) << "running again";

  game::Btn_X2Speed* speed = game::ControlGamePlay::instan->btnX2SpeedScript.Get();
  ASSERT_NE(speed, nullptr);
  const engine::SpriteRenderer* speedLook = speed->srThis.Get();
  ASSERT_NE(speedLook, nullptr) << "the speed button has a look to change";
  EXPECT_EQ(speedLook->GetSprite(), speed->sprBtnThis.sprCanClick);
  Tap(speedLook->transform->Position());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
  EXPECT_EQ(speedLook->GetSprite(), speed->sprBtnThis.sprCanNotClick) << "doubled";
  EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720,
                                              (out / "map2_doubled.png").string()));
  Tap(speedLook->transform->Position());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(speedLook->GetSprite(), speed->sprBtnThis.sprCanClick);
}

// While paused, taps on an entry arrow neither pay nor call a wave, nor count as taps on
// empty ground for the camera's double-tap zoom; two taps on empty ground far apart in
// real time are no double tap either. Once resumed, a tap on the arrow pays.
TEST_F(BattleSceneTapTest, TapsOnAnArrowWhilePausedNeitherPayNorZoom) {
  game::DirectionEnemy* arrow = ArrowUp(40.0f);
  ASSERT_NE(arrow, nullptr);
  Frames(49 * 3);  // the opening zoom has settled
  const engine::Vector3 pauseAt = game::Btn_Pause::instan->transform->Position();
  Tap(pauseAt);
  ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  const int money = game::Data_MoneyGame::GetMoney();
  const float size = engine::Camera::Main()->OrthographicSize();
  const engine::Vector3 at = arrow->transform->Position();
  for (int i = 0; i < 4; ++i) Tap(at);
  Frames(49);
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), money) << "no pay while paused";
  EXPECT_TRUE(arrow->gameObject->ActiveInHierarchy()) << "no wave called";
  EXPECT_FLOAT_EQ(engine::Camera::Main()->OrthographicSize(), size) << "no zoom";

  engine::Vector3 ground = at;
  for (float x = -6.0f; x <= 6.0f && !NothingAt(ground); x += 0.5f)
    for (float y = -3.0f; y <= 3.0f; y += 0.5f)
      if (NothingAt({x, y, 0})) {
        ground = {x, y, 0};
        break;
      }
  ASSERT_TRUE(NothingAt(ground));
  Tap(ground);
  Frames(49 * 2);
  Tap(ground);
  Frames(49);
  EXPECT_FLOAT_EQ(engine::Camera::Main()->OrthographicSize(), size) << "the first tap's window ran out";

  Tap(pauseAt);
  ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  Tap(arrow->transform->Position());
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), money + 10) << "a tap in the running battle pays";
}

// From the decided win to the victory board, taps reach neither the buttons nor the field.
TEST_F(BattleSceneTapTest, TapsDuringTheVictoryDelayDoNothing) {
  game::ControlGamePlay* control = game::ControlGamePlay::instan.Get();
  ASSERT_NE(control, nullptr);
  // The last wave has been sent and its last enemy is gone.
  control->waveCurrent = control->waveMax;
  game::CallEnemyAppear::isCallEnemyFinish = true;
  control->WhenAllEnemyDie();
  engine::GameObject* blocker = control->objCheckNotClickButtonToEndGame.Get();
  ASSERT_NE(blocker, nullptr);
  EXPECT_TRUE(blocker->ActiveSelf());
  Tap(game::Btn_Pause::instan->transform->Position());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f) << "the pause button was not reached";
  Frames(49 * 4);
  EXPECT_FALSE(blocker->ActiveSelf()) << "gone when the victory starts";
}

// The enemy strip and the detail board show each kind's drawn picture, not a number tile.
TEST_F(BattleSceneTapTest, TheEnemyStripAndDetailBoardShowEachKindsPicture) {
  int seen = 0;
  for (const char* holder : {"ControlInfoEnemy", "InfoDetailEnemy"}) {
    engine::GameObject* root = engine::Engine::Find(holder);
    ASSERT_NE(root, nullptr) << holder;
    std::vector<engine::Transform*> todo{root->transform};
    while (!todo.empty()) {
      engine::Transform* t = todo.back();
      todo.pop_back();
      for (int c = 0; c < t->ChildCount(); ++c) todo.push_back(t->GetChild(c));
      if (t->gameObject->Name() != "Kind" && t->gameObject->Name() != "KindNumber") continue;
      // Entries are made for every name; only the kinds that exist are ever shown.
      const std::string kind = t->Parent()->gameObject->Name();
      const auto& ids = game::GameArt::EnemyIds();
      if (std::find(ids.begin(), ids.end(), std::atoi(kind.c_str())) == ids.end()) continue;
      if (t->gameObject->Name() == "KindNumber") {
        ADD_FAILURE() << "a number tile in " << holder << " for " << kind;
        continue;
      }
      const auto* tile = t->gameObject->GetComponent<engine::SpriteRenderer>();
      ASSERT_NE(tile, nullptr);
      EXPECT_TRUE(tile->GetSprite() && tile->GetSprite()->HasPicture()) << holder << " " << kind;
      ++seen;
    }
  }
  EXPECT_GT(seen, 40) << "every kind on the strip and on the board";
}

}  // namespace

namespace {

// A battle opened straight onto map 2 (the command line's --map) on a store past its first
// install: the bar's slots hold the last board's towers and items with their prices and
// counts, but no icon was carried from the board.
class BattleBarStraightOnTest : public SceneWorld {
 protected:
  // Starts the battle as the command line does, from the start-up scene.
  void StartStraightOn(int map) {
    std::string fault;
    ASSERT_TRUE(game::FixtureMaps::StartBattleOnMap(World(), map, &fault)) << fault;
    World().LoadSceneImmediately(game::kStartupScene);
    for (int i = 0; i < 40 && engine::Engine::ActiveSceneName() != "PlayGame"; ++i) Frame();
    ASSERT_EQ(engine::Engine::ActiveSceneName(), "PlayGame");
    Frames(2);
  }
  struct Slot {
    bool drawn;
    std::string label;
  };
  // The shown slots of a holder of the bar: whether each wears a drawn picture, and its text.
  static std::vector<Slot> Shown(const char* holder) {
    std::vector<Slot> out;
    engine::GameObject* bar = engine::Engine::Find(holder);
    if (!bar) return out;
    for (engine::Transform* slot : bar->transform->Children()) {
      if (!slot->gameObject->ActiveSelf()) continue;
      const auto* picture = slot->GetChild(1)->gameObject->GetComponent<engine::SpriteRenderer>();
      Slot s{picture && picture->GetSprite() && picture->GetSprite()->HasPicture(), ""};
      for (auto* text : slot->gameObject->GetComponentsInChildren<engine::TextMesh>(false))
        if (!text->Text().empty()) s.label += text->Text();
      out.push_back(s);
    }
    return out;
  }
};

TEST_F(BattleBarStraightOnTest, EverySlotShowsItsPictureAndPriceBeforeAnyDrag) {
  game::LoadSceneStart::OkFirstInstallApp();
  ASSERT_FALSE(game::LoadSceneStart::IsFirstInstallApp());
  const int towers[] = {2, 3, 5, 7, 8};
  for (int i = 0; i < 5; ++i)
    engine::Settings::SetInt(game::SeleceObjBeginGame::ObjButtonOnToPlayCannon::kKeyCannon + std::to_string(i),
                             towers[i]);
  for (int i = 0; i < 3; ++i)
    engine::Settings::SetInt(game::SeleceObjBeginGame::ObjButtonOnToPlayItem::kKeyItem + std::to_string(i), i + 1);
  game::Sub_DoorLoading::lisSprCannonToPlay.clear();
  game::Sub_DoorLoading::lisSprItemToPlay.clear();
  StartStraightOn(2);
  const std::vector<Slot> shown = Shown("BtnOnToPlay");
  ASSERT_EQ(shown.size(), 5u) << "five towers";
  const char* prices[] = {"30", "50", "120", "300", "150"};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_TRUE(shown[i].drawn) << "tower slot " << i;
    EXPECT_EQ(shown[i].label, prices[i]) << "tower slot " << i;
  }
  const std::vector<Slot> items = Shown("BtnOnToPlayItems");
  ASSERT_EQ(items.size(), 3u) << "three items";
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(items[i].drawn) << "item slot " << i;
    EXPECT_FALSE(items[i].label.empty()) << "item slot " << i << " shows its count";
  }
}

// A store past its first install whose player never chose a bar: the battle gets the
// first battle's towers and item instead of slots with nothing in them.
TEST_F(BattleBarStraightOnTest, AStoreWithoutABarPlaysWithTheFirstBattlesBar) {
  game::LoadSceneStart::OkFirstInstallApp();
  StartStraightOn(1);
  const std::vector<Slot> shown = Shown("BtnOnToPlay");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].label, "20");
  EXPECT_EQ(shown[1].label, "80");
  const std::vector<Slot> items = Shown("BtnOnToPlayItems");
  ASSERT_EQ(items.size(), 1u);
  EXPECT_TRUE(items[0].drawn);
}

}  // namespace

namespace {

// The bar's order 1.5 s into the battle: the towers cheapest first in the first places,
// the shown items closed up behind them, an empty slot gone.
TEST_F(BattleBarStraightOnTest, TheBarStandsCheapestFirstWithTheItemsBehind) {
  game::LoadSceneStart::OkFirstInstallApp();
  const int towers[] = {5, 2, -1, 3, -1};
  for (int i = 0; i < 5; ++i)
    engine::Settings::SetInt(game::SeleceObjBeginGame::ObjButtonOnToPlayCannon::kKeyCannon + std::to_string(i),
                             towers[i]);
  for (int i = 0; i < 3; ++i)
    engine::Settings::SetInt(game::SeleceObjBeginGame::ObjButtonOnToPlayItem::kKeyItem + std::to_string(i),
                             i < 2 ? i + 1 : -1);
  StartStraightOn(2);
  engine::GameObject* bar = engine::Engine::Find("BtnOnToPlay");
  ASSERT_NE(bar, nullptr);
  const auto before = bar->transform->Children();
  const float first = before[0]->Position().x;
  const float step = before[1]->Position().x - first;
  ASSERT_GT(step, 0.0f);
  const std::vector<Slot> unsorted = Shown("BtnOnToPlay");
  ASSERT_EQ(unsorted.size(), 3u);
  EXPECT_EQ(unsorted[0].label, "120") << "as stored until the bar is ordered";
  Frames(49 * 2);
  const std::vector<Slot> shown = Shown("BtnOnToPlay");
  ASSERT_EQ(shown.size(), 3u) << "the empty slots have gone";
  const char* prices[] = {"30", "50", "120"};
  const auto children = bar->transform->Children();
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(shown[i].label, prices[i]) << "tower place " << i;
    EXPECT_NEAR(children[i]->Position().x, first + step * static_cast<float>(i), 1e-4f) << "tower place " << i;
  }
  engine::GameObject* items = engine::Engine::Find("BtnOnToPlayItems");
  ASSERT_NE(items, nullptr);
  std::vector<float> itemsAt;
  for (engine::Transform* slot : items->transform->Children())
    if (slot->gameObject->ActiveSelf()) itemsAt.push_back(slot->Position().x);
  ASSERT_EQ(itemsAt.size(), 2u);
  EXPECT_NEAR(itemsAt[0], first + step * 3, 1e-4f) << "item 1 right behind the last tower";
  EXPECT_NEAR(itemsAt[1], first + step * 4, 1e-4f) << "item 2 after it";
}

// The shop button beside the settings button wears the badge of a ready video and opens
// the battle's Zulon board, which covers its video entry while no video waits.
class BattleShopButtonTest : public SceneWorld {
 protected:
  void Start(bool videoFill) {
    engine::Settings::SetInt("TestVideoFill", videoFill ? 1 : 0);
    // As at the start of the program: no offer made yet.
    game::Sub_Ads::timeLastShowVideo = -100.0f;
    game::Sub_Ads::isShowVideo = false;
    game::Data_MapExpStar::SetMapCurrent(2);
    game::Sub_DataMapPlay::SetDataMapPlay(2);
    World().LoadSceneImmediately("PlayGame");
    Frames(49 * 8);  // the door has opened
    // A ready video is first offered for money as the battle opens; the player says no.
    if (game::Advertisements* ads = game::Advertisements::Ins.Get(); ads && ads->HasVideoOpen()) {
      ads->CloseVideoOffer();
      Frames(49);
    }
  }
  void Tap(engine::Vector3 world) {
    const engine::Vector3 at = engine::Camera::Main()->WorldToScreenPoint(world);
    in.PointerDown({at.x, at.y});
    Frame();
    in.PointerUp({at.x, at.y});
    Frame();
  }
  static bool On(const char* name) {
    engine::GameObject* shop = engine::Engine::Find("BtnShopWhenPlay");
    engine::Transform* badge = shop ? shop->transform->Find("Notice_WhenPlay") : nullptr;
    badge = badge ? badge->Find(name) : nullptr;
    return badge && badge->gameObject->ActiveInHierarchy();
  }
  static engine::GameObject* Cover() {
    engine::GameObject* root = engine::Engine::Find("Sub_BoardGetZulonWhenPlay");
    if (!root) return nullptr;
    for (auto* t : root->GetComponentsInChildren<engine::Transform>(true))
      if (t->gameObject->Name() == "NoVideo") return t->gameObject;
    return nullptr;
  }
  engine::InputScript in;
};

TEST_F(BattleShopButtonTest, AReadyVideoShowsItsBadgeAndTheBoardHidesIt) {
  Start(true);
  engine::GameObject* shop = engine::Engine::Find("BtnShopWhenPlay");
  ASSERT_NE(shop, nullptr);
  // Turning the offer down plays nothing, so the video still waits: only a video that plays
  // starts the 100 s wait.
  Frames(49);
  EXPECT_TRUE(On("NoticeMoney") || On("NoticeHeart")) << "the video turned down still waits";
  Tap(shop->transform->Position());
  game::Sub_BoardGetZulonWhenPlay* board = game::Sub_BoardGetZulonWhenPlay::instan.Get();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->isShown) << "the tap opens the Zulon board";
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f) << "the board pauses the battle";
  EXPECT_FALSE(On("NoticeMoney") || On("NoticeHeart")) << "the open board takes the badge off";
  ASSERT_NE(Cover(), nullptr);
  EXPECT_FALSE(Cover()->ActiveSelf()) << "a video waits: its entry is not covered";
  game::Sub_BoardGetZulonWhenPlay::OffBoard();
  Frames(49);
  EXPECT_TRUE(On("NoticeMoney") || On("NoticeHeart")) << "closed, the badge is back";
}

TEST_F(BattleShopButtonTest, WithoutAVideoTheButtonIsBareAndTheVideoEntryCovered) {
  Start(false);
  engine::GameObject* shop = engine::Engine::Find("BtnShopWhenPlay");
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(On("NoticeMoney"));
  EXPECT_FALSE(On("NoticeHeart"));
  Tap(shop->transform->Position());
  ASSERT_NE(game::Sub_BoardGetZulonWhenPlay::instan.Get(), nullptr);
  EXPECT_TRUE(game::Sub_BoardGetZulonWhenPlay::instan->isShown);
  ASSERT_NE(Cover(), nullptr);
  EXPECT_TRUE(Cover()->ActiveSelf()) << "no video: the entry is covered";
}

}  // namespace
