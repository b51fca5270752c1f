/*
 * Walks the registered scenes from the start-up scene and checks what each hand-over leaves
 * behind. Most tests load the start-up scene at once, step frames, and then read the active scene
 * name, the services' static handles or the stored settings. The services are kept across scene
 * changes, so a test takes a service's pointer before a load and compares it afterwards.
 */
#include "game/scenes/Scenes.h"

#include "GameWorld.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Settings.h"
#include "game/battlefield/LoadMapFromResource.h"
#include "game/foundation/startup/CameraUI.h"
#include "game/foundation/startup/DownloadAssetBundle.h"
#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/time/TimeFromToGoogle.h"
#include "game/progression/VipManager.h"

namespace {

class ScenesTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    // Both values differ from what the start-up scene is expected to set, 49 and no vertical sync,
    // so the frame-rate test cannot pass on a setting left by a test that ran earlier in the same
    // process.
    engine::Application::SetTargetFrameRate(-1);
    engine::Application::SetVSync(true);
    game::RegisterScenes();
  }
};

TEST_F(ScenesTest, TheStartUpSceneHandsOverToStartGame) {
  World().LoadSceneImmediately(game::kStartupScene);
  EXPECT_EQ(engine::Engine::ActiveSceneName(), game::kStartupScene);
  // The loop stops as soon as StartGame is active and gives up after ten frames, so a start-up
  // scene that never hands over fails the next check instead of hanging the run.
  for (int i = 0; i < 10 && engine::Engine::ActiveSceneName() != "StartGame"; ++i) Frames(1);
  EXPECT_EQ(engine::Engine::ActiveSceneName(), "StartGame");
  EXPECT_NE(engine::Engine::Find("StartGame"), nullptr);
  // The persistent services came along.
  ASSERT_TRUE(game::DataController::Ins);
  EXPECT_TRUE(game::DataController::Ins->gameObject->IsKept());
  ASSERT_TRUE(game::DownloadAssetBundle::instance);
  EXPECT_TRUE(game::DownloadAssetBundle::instance->gameObject->IsKept());
  ASSERT_TRUE(game::TimeFromToGoogle::Ins);
  EXPECT_TRUE(game::TimeFromToGoogle::Ins->gameObject->IsKept());
  EXPECT_FALSE(game::TimeFromToGoogle::Ins->hasTimeGoogle) << "no address is set, so the device clock is used";
  ASSERT_TRUE(game::VipManager::Ins);
  EXPECT_TRUE(game::VipManager::Ins->gameObject->IsKept());
  EXPECT_EQ(engine::Engine::Find("LoadSceneStart"), nullptr) << "the start-up questions stay behind";
}

TEST_F(ScenesTest, TheGameRunsAt49FramesASecondWithoutVerticalSync) {
  World().LoadSceneImmediately(game::kStartupScene);
  Frames(1);
  EXPECT_EQ(engine::Application::TargetFrameRate(), 49);
  EXPECT_FALSE(engine::Application::VSync());
}

TEST_F(ScenesTest, TheStartUpQuestionsAreAnsweredAtLaunch) {
  World().LoadSceneImmediately(game::kStartupScene);
  EXPECT_TRUE(game::LoadSceneStart::IsFirstInstallApp());
  EXPECT_EQ(engine::Settings::GetInt("OnlyOneSetNewVesionaaaaa", 0), 1);
  EXPECT_EQ(engine::Settings::GetInt("SetIsInstallNewVersion", 0), 1);
}

TEST_F(ScenesTest, EveryPersistentServiceKeepsItsFirstCopy) {
  World().LoadSceneImmediately(game::kStartupScene);
  Frames(5);
  game::DataController* controller = game::DataController::Ins.Get();
  game::DownloadAssetBundle* loader = game::DownloadAssetBundle::instance.Get();
  // Marks the surviving object, so that a reload which reset its state in place is caught even
  // though the pointer stays equal.
  controller->modePlay = game::ModePlay::TOURNAMENT;

  engine::Engine::LoadScene(game::kStartupScene);
  Frames(5);
  EXPECT_EQ(engine::Engine::ActiveSceneName(), game::kStartupScene) << "a hand-over happens once per run";
  EXPECT_EQ(game::DataController::Ins.Get(), controller);
  EXPECT_EQ(game::DownloadAssetBundle::instance.Get(), loader);
  EXPECT_EQ(controller->modePlay, game::ModePlay::TOURNAMENT);
  // The static handle names one controller even if a duplicate lived on beside it, so the copies
  // are counted from the scene's roots down.
  int controllers = 0;
  for (engine::GameObject* root : World().Roots())
    controllers += static_cast<int>(root->GetComponentsInChildren<game::DataController>(true).size());
  EXPECT_EQ(controllers, 1);

  for (const char* scene : {"ChooseMap", "PlayGame", "StartGame"}) {
    engine::Engine::LoadScene(scene);
    Frames(1);
    EXPECT_EQ(engine::Engine::ActiveSceneName(), scene);
    EXPECT_EQ(game::DataController::Ins.Get(), controller);
  }
}

TEST_F(ScenesTest, TheShippedCampaignMapsAreCounted) {
  game::LoadMapFromResource::ResetCount();
  // Maps 1 to 5 and the map design tool's maps 6 to 60.
  EXPECT_EQ(game::LoadMapFromResource::GetNumberMapNormal(), 60);
  EXPECT_TRUE(engine::Engine::HasTemplate("map/mapnormal/Map2"));
}

TEST_F(ScenesTest, EverySceneHasItsInterfaceCameraAndTheTitleItsVersion) {
  World().LoadSceneImmediately(game::kStartupScene);
  for (int i = 0; i < 10 && engine::Engine::ActiveSceneName() != "StartGame"; ++i) Frames(1);
  for (const char* scene : {"StartGame", "ChooseMap", "PlayGame"}) {
    // Start-up has already led to StartGame, so the first pass skips the load and looks at the
    // scene as the hand-over left it; the other two scenes are loaded here.
    if (engine::Engine::ActiveSceneName() != scene) engine::Engine::LoadScene(scene);
    Frames(2);
    ASSERT_EQ(engine::Engine::ActiveSceneName(), scene);
    ASSERT_NE(game::CameraUI::CamUI(), nullptr) << scene;
    EXPECT_EQ(game::CameraUI::CamUI(), engine::Camera::Main()) << scene << ": the one camera shows the interface";
    if (std::string(scene) == "StartGame") {
      engine::GameObject* version = engine::Engine::Find("VersionCode");
      ASSERT_NE(version, nullptr);
      EXPECT_EQ(version->GetComponent<engine::TextMesh>()->Text(), "Version 1.0.0");
    }
  }
}

}  // namespace
