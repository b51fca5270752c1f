/*
 * Plays the back key through small scenes and checks what BackAndroid does with it. A scripted
 * Escape press goes in, and the result is read from the popup stack, the active scene, the door
 * and the time scale. With a board open the top of the stack decides what happens; with none open
 * the scene's name does. A press counts only with the door open, the map tutorial done and about
 * ten frames gone since the last one, which is why the helpers wait so often.
 */
#include "game/foundation/sceneflow/BackAndroid.h"

#include "FlowWorld.h"
#include "engine/input/InputScript.h"
#include "game/battle/Btn_Pause.h"
#include "game/battle/Sub_BoardSetting.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/sceneflow/BtnBack.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sceneflow/Sub_BoardExitGame.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/presentation/guide/Tutorial_PlayGame.h"
#include "game/scenes/SceneKit.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::KeyCode;
using game::ControlClickPobup;
using game::TypePobup;

class BackAndroidTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    // An unfinished map tutorial blocks the key, so it is marked as done before any scene is
    // entered.
    FinishMapTutorial();
    Engine::RegisterScene("StartGame", [] {
      game::SceneKit::SceneBasics("StartGame", engine::Color::Black(), false);
      game::SceneKit::BuildExitBoard();
    });
    Engine::RegisterScene("ChooseMap", [] {
      game::SceneKit::SceneBasics("ChooseMap", engine::Color::Black(), false);
      GameObject::Create("BtnBack")->AddComponent<game::BtnBack>();
    });
    Engine::RegisterScene("PlayGame", [] {
      game::SceneKit::SceneBasics("PlayGame", engine::Color::Black(), false);
      GameObject::Create("Btn_Pause")->AddComponent<game::Btn_Pause>();
      game::SceneKit::BuildBattleSettingBoard();
    });
  }
  // Loads the scene and waits until its door is open.
  void Enter(const std::string& scene) {
    World().LoadSceneImmediately(scene);
    // The stack starts listening for scene loads at its first push. This pair leaves it empty but
    // makes later loads clear it, which the scene changes below depend on.
    ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::RewarShow);  // hooks the loads
    ControlClickPobup::OffPobup();
    // The limit of 200 turns a stuck door into a failed assertion instead of an endless loop.
    for (int i = 0; i < 200 && !game::Sub_DoorLoading::IsOpenFinish(); ++i) Frames(1);
    ASSERT_TRUE(game::Sub_DoorLoading::IsOpenFinish());
    // Twelve frames are more than the gap needed between presses, so the first Back of a test is
    // not ignored.
    Frames(12);
  }
  // A press and release of the back key; the release is seen on the second frame.
  void Back() {
    in.KeyPress(KeyCode::Escape);
    Frames(2);
  }
  // Frames until the scene has changed and its door has opened again.
  void WaitForScene(const std::string& scene) {
    // Waits for both conditions, as the new scene becomes active while the door is still shut and
    // the key would do nothing yet.
    for (int i = 0; i < 400 && !(Engine::ActiveSceneName() == scene && game::Sub_DoorLoading::IsOpenFinish()); ++i)
      Frames(1);
    ASSERT_EQ(Engine::ActiveSceneName(), scene);
  }

  engine::InputScript in;
};

TEST_F(BackAndroidTest, WithNoBoardOpenTheKeyActsByScene) {
  Enter("StartGame");
  Back();
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::ExitGame) << "the exit board opens";
  EXPECT_TRUE(game::Sub_BoardExitGame::instan->boardMove->gameObject->ActiveSelf());
  Frames(12);
  Back();
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None) << "a second press closes it";
  // The stack entry goes at once, but the board itself gets time to finish closing before it is
  // checked.
  Frames(40);
  EXPECT_FALSE(game::Sub_BoardExitGame::instan->boardMove->gameObject->ActiveSelf());

  Engine::LoadScene("ChooseMap");
  WaitForScene("ChooseMap");
  Frames(12);
  Back();
  EXPECT_FALSE(game::Sub_DoorLoading::IsOpenFinish()) << "the door closes";
  Frames(30);
  EXPECT_EQ(game::Sub_DoorLoading::instan->doorLoadingScript->texDoor->GetTex(), "LOADING...");
  WaitForScene("StartGame");
  // StartGame is active by now, yet the field still holds the scene in which the key was pressed.
  EXPECT_EQ(game::BackAndroid::instan->nameSceneCurrent, "ChooseMap");

  Engine::LoadScene("PlayGame");
  WaitForScene("PlayGame");
  Frames(12);
  Back();
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::BoardSetting) << "the battle settings open";
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f) << "and pause the battle";
  // The battle is paused here, and the second press still works after twelve frames, so the wait
  // between presses cannot depend on scaled time.
  Frames(12);
  Back();
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None);
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(BackAndroidTest, ThePressesNeedAboutTenFramesBetweenThem) {
  Enter("StartGame");
  Back();
  ASSERT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::ExitGame);
  // Back sees the release on its second frame, so this press lands 5 + 2 = 7 frames after the
  // first and is ignored. The last one lands 4 + 2 = 6 frames later, 13 after the first, and is
  // accepted; an ignored press therefore must not restart the wait.
  Frames(5);
  Back();
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::ExitGame) << "too soon: ignored";
  Frames(4);
  Back();
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None) << "ten or eleven frames after the first";
}

TEST_F(BackAndroidTest, TheKeyActsOnTheTopBoard) {
  Enter("StartGame");
  int shopCloses = 0;
  GameObject* shop = GameObject::Create("Shop");
  // The closer has to take its own board off the stack, as nothing else does so for it. It holds a
  // reference to the local counter and is tied to the shop object, whose end removes it.
  game::BackAndroid::SetBoardCloser(TypePobup::Shop, shop, [&] {
    ++shopCloses;
    ControlClickPobup::OffPobup();
  });
  struct Row {
    TypePobup top;
    bool stays;
    int closes;
  };
  // Shop is the one kind given a closer here. The other rows must stay on the stack and must not
  // run the shop's closer.
  const Row rows[] = {
      {TypePobup::Shop, false, 1},         {TypePobup::Language, true, 0}, {TypePobup::BoardUpNewVersion, true, 0},
      {TypePobup::BackUpConfirm, true, 0}, {TypePobup::Tutorial, true, 0}, {TypePobup::Quest, true, 0}};
  for (const Row& r : rows) {
    shopCloses = 0;
    ControlClickPobup::AddPobupDisplayingCheckClick(r.top);
    Back();
    EXPECT_EQ(ControlClickPobup::GetPobupDisplaying() == r.top, r.stays) << static_cast<int>(r.top);
    EXPECT_EQ(shopCloses, r.closes) << static_cast<int>(r.top);
    // The wait starts again even when the board stays, so each row needs its own twelve frames
    // before the next press.
    EXPECT_FLOAT_EQ(game::BackAndroid::instan->countTime, 0.0f) << "the counter restarted";
    while (ControlClickPobup::GetPobupDisplaying() != TypePobup::None) ControlClickPobup::OffPobup();
    Frames(12);
  }
  // A closer dies with its board.
  Engine::Destroy(shop);
  Frames(1);
  EXPECT_FALSE(game::BackAndroid::HasBoardCloser(TypePobup::Shop));
}

TEST_F(BackAndroidTest, OnTheEndOfBattleBoardsTheKeyGoesToTheMapScreen) {
  Enter("PlayGame");
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Endgame);
  Back();
  WaitForScene("ChooseMap");
  // The test pops nothing itself: loading the map screen clears the Endgame entry through the hook
  // set in Enter.
  EXPECT_TRUE(ControlClickPobup::lisPobDisplaying().empty());
}

TEST_F(BackAndroidTest, TheKeyWaitsForTheDoorAndTheTutorials) {
  // Loads the scene directly because Enter would wait for the door, and a closed door is the point
  // of this step.
  World().LoadSceneImmediately("StartGame");
  Frames(12);
  ASSERT_FALSE(game::Sub_DoorLoading::IsOpenFinish());
  Back();
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None) << "the door is not open yet";
  // Fourteen frames have passed and the counter is still at zero, so time with the door closed
  // does not count toward the wait.
  EXPECT_FLOAT_EQ(game::BackAndroid::instan->countTime, 0.0f);

  for (int i = 0; i < 200 && !game::Sub_DoorLoading::IsOpenFinish(); ++i) Frames(1);
  // Zero marks the map tutorial as not done; the door is open by now, so it is the only thing
  // holding the key back.
  engine::Settings::SetInt(game::Tutorial_ChooseMap::kKeyCheckTutorial, 0);
  Frames(12);
  Back();
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::None) << "the map tutorial is not done";

  FinishMapTutorial();
  // The first-battle tutorial of map 1 at normal (the stored map to play and difficulty).
  game::Sub_DataMapPlay::SetDataMapPlay(1);
  game::Data_MapExpStar::SetTypeLevelPlay(1);
  auto* tutorial = GameObject::Create("Tutorial_PlayGame")->AddComponent<game::Tutorial_PlayGame>();
  Frames(12);
  ASSERT_TRUE(game::Tutorial_PlayGame::IsTutorialPlayGame());
  Back();
  // The running tutorial has its own stack entry, which the key leaves alone. Finishing it clears
  // the entry, and the next press opens the exit board as usual.
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::Tutorial) << "the battle tutorial runs";
  tutorial->FinishTutorialPlayGame();
  Frames(12);
  Back();
  EXPECT_EQ(ControlClickPobup::GetPobupDisplaying(), TypePobup::ExitGame);
}

}  // namespace
