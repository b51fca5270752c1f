/*
 * Runs the bundle loader against local files and checks when it moves on to StartGame. Each slot
 * reads its address from a BundleUrl setting, and a slot whose load yields a bundle adds one to
 * countPart; the scene changes once every slot has counted. The tests stay in a Boot scene until
 * then, so the active scene name shows whether the hand-over took place.
 */
#include "game/foundation/startup/DownloadAssetBundle1.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameWorld.h"
#include "engine/storage/Settings.h"
#include "engine/web/Web.h"

namespace fs = std::filesystem;
using engine::Settings;
using game::DownloadAssetBundle1;

namespace {

class DownloadAssetBundle1Test : public GameWorld {
 protected:
  // The process id and test name in the folder keep parallel runs apart. The data path and
  // reachability are global, so both are replaced here and put back in TearDown.
  void SetUp() override {
    GameWorld::SetUp();
    dir_ = fs::temp_directory_path() / ("td_bundles1_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
    oldDataPath_ = engine::Application::PersistentDataPath();
    engine::Application::SetPersistentDataPath((dir_ / "data").string());
    engine::Web::SetReachabilityOverride(engine::NetworkReachability::Reachable);
    engine::Engine::RegisterScene("StartGame", [] {});
    engine::Engine::RegisterScene("Boot", [] {});
    World().LoadSceneImmediately("Boot");
  }
  void TearDown() override {
    engine::Web::SetReachabilityOverride(std::nullopt);
    engine::Application::SetPersistentDataPath(oldDataPath_);
    GameWorld::TearDown();
    fs::remove_all(dir_);
  }
  // A file address lets the real download path run without a network.
  std::string Url(const std::string& file) { return "file://" + (dir_ / file).string(); }
  void WriteFile(const std::string& file, const std::string& text) { std::ofstream(dir_ / file) << text; }
  DownloadAssetBundle1* Loader(int slots) {
    auto* obj = engine::GameObject::Create("DownloadAssetBundle1");
    obj->SetActive(false);
    auto* loader = obj->AddComponent<DownloadAssetBundle1>();
    // The slot count has to be in place before the object wakes up, hence the inactive start.
    loader->SetSlotCount(slots);
    obj->SetActive(true);
    return loader;
  }
  fs::path dir_;
  std::string oldDataPath_;
};

TEST_F(DownloadAssetBundle1Test, HandsOverOnceEveryBundleIsIn) {
  WriteFile("a.bundle", R"({"assets":{"Forest.png":"forest"}})");
  WriteFile("b.bundle", R"({"assets":{"Desert.png":"desert","Forest.png":"other"}})");
  Settings::SetString("BundleUrl0", Url("a.bundle"));
  Settings::SetString("BundleUrl1", Url("b.bundle"));
  DownloadAssetBundle1* loader = Loader(2);
  Frames(6);
  EXPECT_EQ(loader->countPart, 2);
  EXPECT_EQ(engine::Engine::ActiveSceneName(), "StartGame");
  // Both bundles hold a Forest; the lower slot wins, giving "forest" and not "other". Names are
  // asked for without their extension.
  EXPECT_EQ(loader->GetSprite("Forest"), "forest") << "slot order";
  EXPECT_EQ(loader->GetSprite("Desert"), "desert");
  EXPECT_FALSE(loader->GetSprite("Snow").has_value());
}

TEST_F(DownloadAssetBundle1Test, ALoadWithNoBundleIsNotCountedAndNeverHandsOver) {
  // Valid but empty, so it still counts as loaded; the second file is a web page and no bundle.
  WriteFile("a.bundle", R"({"assets":{}})");
  WriteFile("b.bundle", "<html>Service Unavailable</html>");
  Settings::SetString("BundleUrl0", Url("a.bundle"));
  Settings::SetString("BundleUrl1", Url("b.bundle"));
  DownloadAssetBundle1* loader = Loader(2);
  // 490 frames are ten seconds, enough for the retries of the bad slot to run out. With 1 of 2
  // counted the scene must still be Boot.
  Frames(49 * 10);
  EXPECT_EQ(loader->countPart, 1);
  EXPECT_FALSE(loader->assetBundle[1]);
  EXPECT_EQ(engine::Engine::ActiveSceneName(), "Boot");
  EXPECT_EQ(engine::Web::PendingCount(), 0u) << "the slot gave up after its third failure";
}

}  // namespace
