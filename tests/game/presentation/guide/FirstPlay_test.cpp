/*
 * Plays a new player's first session through the game's scenes: the story and tutorial of map 1,
 * the victory, and the map tutorial that leads to the next battle. Two sources of input drive it:
 * a BattleDriver runs timed gestures from a script against the battle's clock, and an InputScript
 * taps and presses keys one frame at a time. Stored keys decide what is shown, so each test sets
 * the store before it loads a scene. Screenshots are written on the way but not compared; the
 * checks read the live objects.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BattleWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlPainter.h"
#include "engine/storage/Settings.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/battle/loadout/BtnPlay.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/battlefield/spots/Control_LandPutCannon.h"
#include "game/battlefield/spots/LandToPutCannon.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/presentation/guide/Sub_Talk.h"
#include "game/presentation/guide/Tutorial_ChooseMap.h"
#include "game/presentation/guide/Tutorial_PlayGame.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace {

namespace fs = std::filesystem;
using engine::Engine;
using engine::GameObject;
using game::ControlClickPobup;
using game::LoadSceenWhenFirstPlay;
using game::Sub_Talk;
using game::Tutorial_ChooseMap;
using game::Tutorial_PlayGame;
using game::TypePobup;

// Pictures go next to the test program (the build folder), never into the source tree.
const fs::path kOut = fs::current_path() / "guide_screenshots";

// The helpers that contain an ASSERT return void, as gtest requires, and a failure there ends only
// the helper: the calling test goes on with its next line.
class FirstPlayTest : public BattleWorld {
 protected:
  void SetUp() override {
    BattleWorld::SetUp();
    fs::create_directories(kOut);
  }
  // A fresh install: the story has never played.
  void FreshStore() { engine::Settings::DeleteKey(LoadSceenWhenFirstPlay::kKeyPlayed); }

  // Map 1 at normal straight in, as the title's tap to play takes a new player there.
  void BeginFirstPlay(const std::string& scriptFile) {
    // The key has to go before Load, because it is already stored again once the battle is loaded
    // and its script accepted.
    FreshStore();
    game::BattleDriver::BattleSetup setup(1, 1, 5, false);
    setup.skipStory = false;
    std::string fault;
    ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
    auto script = game::BattleDriver::PlayerScript::Load(ScriptBeside(__FILE__, scriptFile), &fault);
    ASSERT_TRUE(script) << fault;
    ASSERT_TRUE(Driver().Accept(*script, &fault)) << fault;
  }
  // The time is a point on the battle's clock, not a length: RunTo(17.0) after RunTo(14.5) plays
  // 2.5 s, and a time already past plays nothing. A battle that ends stops it early.
  void RunTo(double seconds) {
    while (Driver().GameSeconds() < seconds && !Driver().Ended()) Driver().Step();
  }
  static void Shoot(const std::string& name) {
    EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 1280, 720, (kOut / name).string()));
  }
  static GameObject* Story() { return Engine::Find("LoadSceenWhenFirstPlay"); }
  static bool SkipShown() {
    GameObject* story = Story();
    engine::Transform* skip = story ? story->transform->Find("BtnSkip") : nullptr;
    return skip && skip->gameObject->ActiveInHierarchy();
  }
  static bool TutorialPopupUp() {
    for (TypePobup kind : ControlClickPobup::lisPobDisplaying())
      if (kind == TypePobup::Tutorial) return true;
    return false;
  }
  // The tower standing on the tutorial's spot (4).
  static GameObject* TutorialTower() {
    // Objects under the tag that carry no Sub_Cannon are passed over. The spot is at (1.2, -0.8),
    // and a tower counts as standing on it within 0.3 on both axes.
    for (GameObject* obj : Engine::FindGameObjectsWithTag("Cannon")) {
      if (!obj->GetComponent<game::Sub_Cannon>()) continue;
      const engine::Vector3 p = obj->transform->Position();
      if (std::abs(p.x - 1.2f) < 0.3f && std::abs(p.y + 0.8f) < 0.3f) return obj;
    }
    return nullptr;
  }
  // A finger's tap on a world point of the main camera's view.
  void TapAt(engine::Vector3 world) {
    // The finger stays down for one whole frame, so that press and release reach the game in
    // different frames, and three more give it time to react.
    const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint(world);
    in.PointerDown({s.x, s.y});
    Frames(1);
    in.PointerUp({s.x, s.y});
    Frames(3);
  }
  void TapOn(const std::string& name) {
    GameObject* obj = Engine::Find(name);
    ASSERT_NE(obj, nullptr) << name;
    TapAt(obj->transform->Position());
  }
  void Back() {
    in.KeyPress(engine::KeyCode::Escape);
    Frames(3);
  }
  void WaitScene(const std::string& scene) {
    // The name alone could match while the door is still closed over the new scene, so the wait
    // also asks for the open door, for at most 800 frames.
    for (int i = 0; i < 800 && !(Engine::ActiveSceneName() == scene && game::Sub_DoorLoading::IsOpenFinish()); ++i)
      Frames(1);
    ASSERT_EQ(Engine::ActiveSceneName(), scene);
    Frames(20);
  }

  engine::InputScript in;
};

TEST_F(FirstPlayTest, TheFirstPlayGoesByFingerThroughTheStoryAndTheTutorialToVictory) {
  BeginFirstPlay("map1_first_play.txt");
  ASSERT_TRUE(game::LoadSceneStart::IsFirstInstallApp());
  EXPECT_FALSE(SkipShown()) << "the first play cannot be skipped";
  EXPECT_EQ(engine::Settings::GetInt(LoadSceenWhenFirstPlay::kKeyPlayed, 0), 1);
  EXPECT_TRUE(Tutorial_PlayGame::IsTutorialPlayGame());
  EXPECT_TRUE(TutorialPopupUp());

  RunTo(10.8);
  Shoot("1_story_enemy_line.png");
  RunTo(14.5);
  Shoot("2_story_hero_line.png");
  EXPECT_FALSE(Sub_Talk::IsStartZoomStatic()) << "the zoom waits for the end of the talk";
  RunTo(17.0);
  EXPECT_TRUE(Sub_Talk::IsStartZoomStatic());
  EXPECT_TRUE(Sub_Talk::IsStartHeroMoveStatic());
  RunTo(25.0);
  EXPECT_TRUE(Sub_Talk::IsFinish());
  ASSERT_TRUE(Tutorial_PlayGame::instan) << "the ship has landed and shown the tutorial";
  EXPECT_TRUE(Tutorial_PlayGame::instan->gameObject->ActiveSelf());
  EXPECT_EQ(Tutorial_PlayGame::indexTutorial(), -1);
  Shoot("3_tutorial_hero_button.png");

  // Each step's gesture moves it on by one.
  const struct {
    double at;
    int step;
    const char* picture;
  } steps[] = {{31.5, 0, "4_tutorial_hero_target.png"}, {33.5, 1, "5_tutorial_machine_gun.png"},
               {35.5, 2, "6_tutorial_spot.png"},        {38.5, 3, "7_tutorial_built_tower.png"},
               {40.5, 4, "8_tutorial_auto_hellfire.png"}, {42.5, 5, "9_tutorial_level_up.png"}};
  // The step index was -1 before the first gesture and each gesture adds one, so a check must fall
  // after its own gesture and before the next. Moving a time in the script file means moving it
  // here: 33.5 must see exactly two gestures, index 1.
  for (const auto& s : steps) {
    RunTo(s.at);
    EXPECT_EQ(Tutorial_PlayGame::indexTutorial(), s.step) << "at " << s.at << " s";
    Shoot(s.picture);
  }
  RunTo(36.9);
  RunTo(45.0);
  EXPECT_FALSE(Tutorial_PlayGame::IsTutorialPlayGame()) << "the tutorial is done";
  EXPECT_FALSE(Tutorial_PlayGame::instan);
  EXPECT_FALSE(TutorialPopupUp()) << "its popup kind left the stack";
  GameObject* tower = TutorialTower();
  ASSERT_NE(tower, nullptr) << "the machine gun stands on its spot";
  EXPECT_EQ(tower->GetComponent<game::Cannon::Cannon_Data_InObj>()->indexCannonToGetData, 1);
  EXPECT_TRUE(tower->GetComponent<game::Sub_Cannon>()->GetIsAutoHellfire());
  Shoot("10_tutorial_done.png");

  // The tower pointer is read again after the battle, which relies on the tower still standing at
  // the end.
  ASSERT_TRUE(Driver().RunToEnd(900.0));
  const game::BattleDriver::BattleResult result = Driver().Result();
  EXPECT_TRUE(result.won) << "hearts " << result.hearts << "/" << result.heartMax;
  // Winning map 1 opens map 2, so the highest map is at least 2.
  EXPECT_GE(result.mapMax, 2);
  EXPECT_GE(tower->GetComponent<game::Cannon::Cannon_Data_InObj>()->GetLevelCannon(), 1) << "levelled in the tutorial";
}

// The drag step on the real battle map: the marker follows the finger in the cannot colour
// off the spots and leaves for the rest of the drag once the finger comes near its spot.
TEST_F(FirstPlayTest, TheMarkerFollowsTheDragUntilItNearsTheTutorialSpot) {
  FreshStore();
  game::BattleDriver::BattleSetup setup(1, 1, 5, false);
  setup.skipStory = false;
  std::string fault;
  ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
  // The first two taps fall in the story, which the first play finds finished at 25 s. The other
  // three are the tutorial's first gestures and take the index from -1 to 2, the step where a
  // tower is dragged to its spot.
  auto script = game::BattleDriver::PlayerScript::Parse(
      "at 11 tap 0 0 ui\nat 15 tap 0 0 ui\nat 30 tap 7.45 -4.25 ui\nat 32 tap -0.4 -1.2\nat 34 tap -4.6 -4.25 ui\n",
      &fault);
  ASSERT_TRUE(script) << fault;
  ASSERT_TRUE(Driver().Accept(*script, &fault)) << fault;
  RunTo(35.5);
  ASSERT_EQ(Tutorial_PlayGame::indexTutorial(), 2);
  Tutorial_PlayGame* t = Tutorial_PlayGame::instan.Get();
  ASSERT_NE(t, nullptr);
  GameObject* marker = t->objCheckPutCannon.Get();
  ASSERT_NE(marker, nullptr);
  engine::Camera* cam = engine::Camera::Main();
  auto screen = [cam](float x, float y) {
    const engine::Vector3 p = cam->WorldToScreenPoint({x, y, 0});
    return engine::Vector2{p.x, p.y};
  };
  // The drag starts at the point of the script's last tap, the one at 34 s that chose the machine
  // gun.
  in.PointerDown(screen(-4.6f, -4.25f));
  Frames(2);
  in.PointerMove(screen(-2.0f, 2.2f));
  Frames(2);
  EXPECT_TRUE(marker->ActiveSelf()) << "off every spot the marker shows";
  EXPECT_EQ(t->srRangerCannon->GetColor().r, t->arrColorRangerCannon[1].r);
  EXPECT_EQ(t->srRangerCannon->GetColor().g, t->arrColorRangerCannon[1].g) << "in the cannot colour";
  // This is about 0.22 from the spot at (1.2, -0.8): 0.2 across and 0.1 down. Coming near it
  // clears isPuttingCannon though the finger is still down, which is why the way back shows no
  // marker.
  in.PointerMove(screen(1.4f, -0.9f));
  Frames(2);
  EXPECT_FALSE(marker->ActiveSelf()) << "near its spot the marker leaves";
  EXPECT_FALSE(t->isPuttingCannon);
  in.PointerMove(screen(-2.0f, 2.2f));
  Frames(2);
  EXPECT_FALSE(marker->ActiveSelf()) << "and stays off for the rest of the drag";
  in.PointerUp(screen(-2.0f, 2.2f));
  Frames(2);
}

TEST_F(FirstPlayTest, ALaterPlayShowsTheSkipButtonWhichEndsTheStoryAndTheTutorial) {
  // The store of the first test's player: map 1 played once from its first install.
  game::LoadSceneStart::OkFirstInstallApp();
  game::BattleDriver::BattleSetup setup = Setup(1, 1, 5);
  for (int kind = 1; kind <= 10; ++kind) setup.towerLevels[kind] = 0;
  setup.skipStory = false;
  std::string fault;
  ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
  EXPECT_TRUE(SkipShown());
  EXPECT_TRUE(Tutorial_PlayGame::IsTutorialPlayGame()) << "no stored mark: the tutorial applies again";
  Shoot("11_later_play_skip.png");
  auto script = game::BattleDriver::PlayerScript::Load(ScriptBeside(__FILE__, "map1_later_play.txt"), &fault);
  ASSERT_TRUE(script) << fault;
  ASSERT_TRUE(Driver().Accept(*script, &fault)) << fault;
  // Half a second is enough for the script's skip to act. By 5 s the story is closed, where the
  // first play checks for its end at 25 s.
  RunTo(0.5);
  EXPECT_FALSE(SkipShown());
  EXPECT_FALSE(Tutorial_PlayGame::IsTutorialPlayGame()) << "the skip ends the tutorial";
  EXPECT_FALSE(TutorialPopupUp());
  RunTo(5.0);
  EXPECT_TRUE(Sub_Talk::IsFinish()) << "the hero's end plays and the story closes";
  EXPECT_EQ(Story(), nullptr);
  ASSERT_TRUE(Driver().RunToEnd(900.0));
  EXPECT_TRUE(Driver().Result().won);
}

TEST_F(FirstPlayTest, AtHardTheStoryEndsAtOnceAndNoTutorialRuns) {
  game::LoadSceneStart::OkFirstInstallApp();
  // The second number is the difficulty: the 1 used by the other battles here is normal, and 2 is
  // hard.
  game::BattleDriver::BattleSetup setup = Setup(1, 2, 5);
  std::string fault;
  ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
  // At hard the story object is gone as soon as the battle has loaded, without setting IsFinish,
  // so IsFinish cannot be used there to tell that the story is over.
  EXPECT_EQ(Story(), nullptr);
  EXPECT_FALSE(Tutorial_PlayGame::IsTutorialPlayGame());
  EXPECT_FALSE(TutorialPopupUp());
  RunTo(20.0);
  EXPECT_FALSE(Sub_Talk::IsFinish()) << "kept as the game has it: the finish never comes at hard";
}

// A fresh install from the title: tap to play goes into the first battle, whose victory's
// continue opens the map screen for the first time, where the map tutorial leads through
// the loadout board to Play; only then does the back key act.
TEST_F(FirstPlayTest, AFreshInstallGoesFromTheTitleThroughBothTutorials) {
  FreshStore();
  engine::Settings::DeleteKey(Tutorial_ChooseMap::kKeyCheckTutorial);
  // A new run: no board has opened yet, so no earlier scene load left the door's hook.
  ControlClickPobup::ResetForNewRun();
  World().LoadSceneImmediately(game::kStartupScene);
  // The startup scene moves on to the title by itself, so this waits for StartGame without a tap.
  WaitScene("StartGame");
  ASSERT_TRUE(game::LoadSceneStart::IsFirstInstallApp());
  TapOn("Btn_TabToPlay");
  WaitScene("PlayGame");
  EXPECT_TRUE(game::Sub_DoorLoading::IsOpenFinish()) << "the door opens over the first battle";
  EXPECT_EQ(game::Sub_DataMapPlay::GetLevelMapPlay(), 1);
  EXPECT_EQ(game::Data_MapExpStar::typeLevelPlay(), 1);
  ASSERT_NE(Story(), nullptr) << "map 1 opens with its story";
  EXPECT_TRUE(Tutorial_PlayGame::IsTutorialPlayGame());
  Back();
  EXPECT_EQ(Engine::ActiveSceneName(), "PlayGame") << "the back key waits for the tutorials";
}

TEST_F(FirstPlayTest, AfterTheFirstVictoryTheMapTutorialLeadsToPlayAndFreesTheBackKey) {
  engine::Settings::DeleteKey(Tutorial_ChooseMap::kKeyCheckTutorial);
  BeginFirstPlay("map1_first_play.txt");
  ASSERT_TRUE(Driver().RunToEnd(900.0));
  ASSERT_TRUE(Driver().Result().won);
  // Gives the victory board time to open, since the search below has to find its button.
  for (int i = 0; i < 150; ++i) Frames(1);
  // The victory board's continue.
  GameObject* cont = Engine::Find("BtnContinue");
  ASSERT_NE(cont, nullptr);
  TapAt(cont->transform->Position());
  WaitScene("ChooseMap");
  EXPECT_FALSE(game::LoadSceneStart::IsFirstInstallApp()) << "the continue ended the first-install form";
  ASSERT_EQ(game::Data_MapExpStar::GetMapMax(), 2);
  ASSERT_TRUE(Tutorial_ChooseMap::instan) << "a new player is guided";
  Back();
  EXPECT_EQ(Engine::ActiveSceneName(), "ChooseMap") << "the back key does nothing before the tutorial ends";
  Frames(200);
  GameObject* hand = Engine::Find("Tutorial_ChooseMap");
  ASSERT_NE(hand, nullptr);
  Shoot("12_map_tutorial_start.png");

  // The newest map, then its normal box: the loadout board opens and the first step starts.
  TapOn("BtnMap2");
  Frames(30);
  GameObject* box = Engine::Find("BtnMap2");
  ASSERT_NE(box, nullptr);
  engine::Transform* normal = box->transform->Find("Boxes/Box1");
  ASSERT_NE(normal, nullptr);
  TapAt(normal->Position());
  // The flag reads the other way round: it is true while the board is closed. The loop waits for
  // it to clear, for up to 120 frames, and the extra frames let the board settle before it is
  // tapped.
  for (int i = 0; i < 120 && game::Sub_UISelectBeginPlay::isOffUISelect; ++i) Frames(1);
  Frames(60);
  ASSERT_FALSE(game::Sub_UISelectBeginPlay::isOffUISelect);
  EXPECT_EQ(Tutorial_ChooseMap::instan->indexNext, 0);
  Frames(110);
  Shoot("13_map_tutorial_machine_gun.png");

  // A tap outside the step's control lands on its blocker and changes nothing.
  engine::Transform* board = Engine::Find("UISelectBeginPlay")->transform->Find("Board");
  // With indexNext at 0 only the first control of the order below may react; Play has its turn
  // after six steps.
  TapAt(board->Find("BtnPlay")->Position());
  EXPECT_EQ(Tutorial_ChooseMap::instan->indexNext, 0);
  EXPECT_EQ(Engine::ActiveSceneName(), "ChooseMap");

  // Each tap moves indexNext on by one, from 0 to 6. BtnCannon2 and BtnUpCannon come twice, so the
  // same button stands for different steps and only the index tells them apart.
  const char* order[] = {"BtnCannon1", "BtnCannon2", "BtnUpCannon", "BtnUpCannon", "BtnCannon2", "BtnItem1"};
  for (int i = 0; i < 6; ++i) {
    TapAt(board->Find(order[i])->Position());
    Frames(40);
    // Asserted and not merely expected, because the next line reads through instan.
    ASSERT_TRUE(Tutorial_ChooseMap::instan);
    EXPECT_EQ(Tutorial_ChooseMap::instan->indexNext, i + 1) << order[i];
    Shoot("14_map_tutorial_step" + std::to_string(i + 1) + ".png");
  }
  TapAt(board->Find("BtnPlay")->Position());
  // The tutorial object goes and its mark is stored within five frames of the tap on Play, before
  // the test waits for the battle's scene.
  Frames(5);
  EXPECT_FALSE(Tutorial_ChooseMap::instan);
  EXPECT_EQ(engine::Settings::GetInt(Tutorial_ChooseMap::kKeyCheckTutorial, 0), 1);
  WaitScene("PlayGame");

  // Back on the map screen the back key goes to the title, and there offers to quit.
  Engine::LoadScene("ChooseMap");
  WaitScene("ChooseMap");
  EXPECT_FALSE(Tutorial_ChooseMap::instan) << "done once, for good";
  Back();
  WaitScene("StartGame");
  Back();
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::ExitGame);
  Shoot("15_title_exit_board.png");
}

}  // namespace
