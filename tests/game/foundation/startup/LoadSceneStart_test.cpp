/*
 * Checks how a launch tells a fresh install from an updated one by looking at stored progress, and
 * how that answer is kept. Launch() runs the start-up component once, and the settings survive
 * between launches within a test, which is what makes a second launch differ from the first. Two
 * values matter: the FirstInstallApp counter, where 0 or less means first install, and the stored
 * answer in SetIsInstallNewVersion. The last test covers the delayed scene loads instead.
 */
#include "game/foundation/startup/LoadSceneStart.h"

#include "GameWorld.h"
#include "engine/storage/Settings.h"

using engine::Settings;
using game::LoadSceneStart;

namespace {

class LoadSceneStartTest : public GameWorld {
 protected:
  // One launch: the start-up component is created, as the start-up scene does.
  void Launch() {
    auto* obj = engine::GameObject::Create("LoadSceneStart");
    obj->AddComponent<LoadSceneStart>();
    // The component is removed and a frame run, so the next launch begins with a new one and
    // shares nothing but stored state.
    engine::Engine::Destroy(obj);
    Frames(1);
  }
};

TEST_F(LoadSceneStartTest, AFreshInstallOverTwoLaunches) {
  RegisterMaps(10);
  Launch();
  EXPECT_TRUE(LoadSceneStart::IsFirstInstallApp());
  EXPECT_EQ(Settings::GetInt("SetIsInstallNewVersion", -1), 1);
  EXPECT_EQ(Settings::GetInt("OnlyOneSetNewVesionaaaaa", -1), 1);
  EXPECT_TRUE(LoadSceneStart::GetIsInstallNewVersion());

  Launch();
  EXPECT_TRUE(LoadSceneStart::IsFirstInstallApp());
  EXPECT_EQ(Settings::GetInt("SetIsInstallNewVersion", -1), 1);
  EXPECT_EQ(Settings::GetInt("OnlyOneSetNewVesionaaaaa", -1), 1);
  // Without progress the counter stays at 0, however often the game is launched.
  EXPECT_EQ(LoadSceneStart::GetFirstInstallApp(), 0);
}

TEST_F(LoadSceneStartTest, AnUpdatedInstallWithProgressLeavesTheFirstInstallForm) {
  RegisterMaps(10);
  // A highest map above the default of 1 counts as progress. It has to be stored before the first
  // launch, because that launch fixes the answer.
  Settings::SetInt("MapMorvane3Max1", 3);
  Launch();
  EXPECT_FALSE(LoadSceneStart::IsFirstInstallApp());
  EXPECT_EQ(Settings::GetInt("SetIsInstallNewVersion", -1), 0);
  EXPECT_FALSE(LoadSceneStart::GetIsInstallNewVersion());
  // Every later launch with progress raises the counter; the answer stays as stored.
  Launch();
  // One step for each of the two launches with progress.
  EXPECT_EQ(LoadSceneStart::GetFirstInstallApp(), 2);
  EXPECT_EQ(Settings::GetInt("SetIsInstallNewVersion", -1), 0);
}

TEST_F(LoadSceneStartTest, ANewInstallKeepsItsAnswerAfterUnlockingMaps) {
  RegisterMaps(10);
  Launch();
  // Progress comes after the first launch here, so it raises the counter but no longer changes the
  // stored answer of 1.
  Settings::SetInt("MapMorvane3Max1", 2);
  Launch();
  EXPECT_FALSE(LoadSceneStart::IsFirstInstallApp());
  EXPECT_TRUE(LoadSceneStart::GetIsInstallNewVersion());
}

TEST_F(LoadSceneStartTest, ATestBuildLeavesTheFirstInstallFormAtOnce) {
  RegisterMaps(10);
  // The company name "Test" marks a test build. No progress is stored, so the build alone causes
  // the result below.
  engine::Application::SetBuildInfo("1.0.0", "Tower Defence", "Test", "com.kp31.towerdefence");
  Launch();
  EXPECT_FALSE(LoadSceneStart::IsFirstInstallApp());
  EXPECT_EQ(Settings::GetInt("SetIsInstallNewVersion", -1), 0);
}

TEST_F(LoadSceneStartTest, OkFirstInstallAppCountsUp) {
  LoadSceneStart::OkFirstInstallApp();
  LoadSceneStart::OkFirstInstallApp();
  EXPECT_EQ(Settings::GetInt("FirstInstallApp", 0), 2);
  Settings::SetInt("FirstInstallApp", -3);
  EXPECT_TRUE(LoadSceneStart::IsFirstInstallApp()) << "0 or less is the first install";
}

TEST_F(LoadSceneStartTest, TheDelayedLoadsGoToTheirScenes) {
  engine::Engine::RegisterScene("StartGame", [] {});
  engine::Engine::RegisterScene("PlayGame", [] {});
  auto* obj = engine::GameObject::Create("LoadSceneStart");
  auto* start = obj->AddComponent<LoadSceneStart>();
  start->DelayLoadSceneStart();
  Frames(1);
  EXPECT_EQ(engine::Engine::ActiveSceneName(), "StartGame");
  // The second load gets its own object and does not rely on the first one outliving the scene
  // change.
  obj = engine::GameObject::Create("LoadSceneStart");
  start = obj->AddComponent<LoadSceneStart>();
  start->DelayLoadScenePlay();
  Frames(1);
  EXPECT_EQ(engine::Engine::ActiveSceneName(), "PlayGame");
}

}  // namespace
