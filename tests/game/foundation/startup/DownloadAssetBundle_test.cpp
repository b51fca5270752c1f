#include "game/foundation/startup/DownloadAssetBundle.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameWorld.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "engine/web/Web.h"
#include "game/foundation/startup/BundleCache.h"

namespace fs = std::filesystem;
using engine::Settings;
using game::DownloadAssetBundle;

namespace {

constexpr const char* kBundle = R"({"bundle":"mapp","assets":{"Forest":"forest.png"}})";

class DownloadAssetBundleTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    // The process id and the test name keep the folders of test processes running side by side
    // apart.
    dir_ = fs::temp_directory_path() / ("td_bundles_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an interrupted run could hold cached bundles, which would turn an expected
    // failure into a success.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "data");
    // The path is read before it is replaced, because TearDown has to put the old one back.
    oldDataPath_ = engine::Application::PersistentDataPath();
    engine::Application::SetPersistentDataPath((dir_ / "data").string());
    // Forcing the network state makes the results independent of the machine the tests run on.
    engine::Web::SetReachabilityOverride(engine::NetworkReachability::Reachable);
    // The hand-over needs a registered target scene. Boot is loaded as an empty starting point, so
    // that a change to StartGame is visible by name.
    engine::Engine::RegisterScene("StartGame", [] { engine::GameObject::Create("Title"); });
    engine::Engine::RegisterScene("Boot", [] {});
    World().LoadSceneImmediately("Boot");
  }
  void TearDown() override {
    engine::Web::SetReachabilityOverride(std::nullopt);
    engine::Application::SetPersistentDataPath(oldDataPath_);
    GameWorld::TearDown();
    // The folder goes last, when the data path no longer points into it.
    fs::remove_all(dir_);
  }

  // Does not check that the file exists, so tests also use it to make addresses that lead nowhere.
  std::string Url(const std::string& file) { return "file://" + (dir_ / file).string(); }
  // The temporary stream is closed at the end of the statement, so the text is written out before
  // the next line runs. Parent folders must exist already, since a stream creates none.
  void WriteFile(const std::string& file, const std::string& text) { std::ofstream(dir_ / file) << text; }

  // A loader with the given slots whose addresses come from the settings; its start (the
  // hand-over) is held back so only the download procedure acts.
  DownloadAssetBundle* Loader(int slots, bool holdStart) {
    auto* obj = engine::GameObject::Create("DownloadAssetBundle");
    // The object stays inactive while the component is added, so the slot count and the enabled
    // flag are set before the loader wakes up.
    obj->SetActive(false);
    auto* loader = obj->AddComponent<DownloadAssetBundle>();
    loader->SetSlotCount(slots);
    // Disabling holds back the start but not direct calls, so a test can still run
    // ShowDownLoadAssetBundle() on this loader.
    if (holdStart) loader->SetEnabled(false);
    obj->SetActive(true);
    return loader;
  }

  fs::path dir_;
  std::string oldDataPath_;
};

TEST_F(DownloadAssetBundleTest, TheLiveLoaderHandsOverToStartGameOneFrameAfterItStarts) {
  DownloadAssetBundle* loader = Loader(1, false);
  Frames(1);  // Start: the hand-over waits a frame
  EXPECT_EQ(loader->ShowText, "");
  EXPECT_EQ(engine::Engine::ActiveSceneName(), "Boot");
  Frames(1);
  EXPECT_EQ(loader->ShowText, "Completed!");
  EXPECT_EQ(engine::Web::PendingCount(), 0u) << "no request is made";
  Frames(2);
  EXPECT_EQ(engine::Engine::ActiveSceneName(), "StartGame");
  EXPECT_TRUE(loader->gameObject->IsAlive()) << "the loader stays for the whole run";
  EXPECT_EQ(DownloadAssetBundle::instance.Get(), loader);
  EXPECT_TRUE(loader->isPlay);
}

TEST_F(DownloadAssetBundleTest, ALaterLoaderDestroysItsOwnObject) {
  DownloadAssetBundle* first = Loader(1, false);
  DownloadAssetBundle* second = Loader(1, false);
  // No frame has run since the second loader was made, so it must have given itself up while
  // Loader() was still activating it.
  EXPECT_FALSE(second->gameObject->IsAlive());
  EXPECT_EQ(DownloadAssetBundle::instance.Get(), first);
}

TEST_F(DownloadAssetBundleTest, GetSpriteLooksAtThePicturesOnlyWithSlots) {
  fs::create_directories(dir_ / "assets" / "map");
  // The content is no picture. The lookup needs just a file with this name, which it reports
  // without folder root or extension as "map/Forest".
  WriteFile("assets/map/Forest.png", "not drawn yet");
  std::string oldRoot = engine::Assets::Root();
  engine::Assets::SetRoot((dir_ / "assets").string());
  engine::Assets::Rescan();

  DownloadAssetBundle* none = Loader(0, true);
  none->bgDefault = "map/BgDefault";
  // Forest.png exists, yet with zero slots the default is the answer.
  EXPECT_EQ(none->GetSprite("Forest"), "map/BgDefault");
  // The first loader has to be gone before the next is made, or the new one would destroy its own
  // object as a duplicate.
  engine::Engine::Destroy(none->gameObject);
  Frames(1);

  DownloadAssetBundle* one = Loader(1, true);
  one->bgDefault = "map/BgDefault";
  EXPECT_EQ(one->GetSprite("Forest"), "map/Forest");
  EXPECT_EQ(one->GetSprite("Desert"), "map/BgDefault");

  // The asset root is restored here and not in TearDown, so nothing above may leave the test
  // early.
  engine::Assets::SetRoot(oldRoot);
  engine::Assets::Rescan();
}

TEST_F(DownloadAssetBundleTest, WithNoAddressesNothingIsFetched) {
  DownloadAssetBundle* loader = Loader(2, true);
  loader->ShowDownLoadAssetBundle();
  Frames(60);
  // Sixty frames are more than the 49 that make up a second here, so a retry after one second
  // would have shown by now.
  EXPECT_EQ(engine::Web::PendingCount(), 0u);
  EXPECT_EQ(loader->countPart, 0);
  EXPECT_FALSE(loader->assetBundle[0]);
  EXPECT_FALSE(loader->isPlay);
}

TEST_F(DownloadAssetBundleTest, AGoodBundleFillsItsSlotAndIsCached) {
  WriteFile("mapp1.bundle", kBundle);
  Settings::SetString("BundleUrl0", Url("mapp1.bundle"));
  DownloadAssetBundle* loader = Loader(1, true);
  loader->ShowDownLoadAssetBundle();
  Frames(3);
  ASSERT_TRUE(loader->assetBundle[0]);
  EXPECT_EQ(loader->assetBundle[0]->assets.value("Forest", ""), "forest.png");
  EXPECT_TRUE(loader->isDownloaded[0]);
  EXPECT_EQ(loader->countPart, 1);
  EXPECT_TRUE(loader->isFirstDownloadComplete);
  EXPECT_TRUE(loader->isPlay) << "the only bundle completes the set";

  // The next download is served from the cache, even with the file gone.
  fs::remove(dir_ / "mapp1.bundle");
  loader->ShowDownLoadAssetBundle();
  Frames(3);
  EXPECT_TRUE(loader->assetBundle[0]);
  // The counter is not reset by a second run: with one slot it goes from 1 to 2, so it counts
  // completions and not filled slots.
  EXPECT_EQ(loader->countPart, 2);
}

TEST_F(DownloadAssetBundleTest, ABrokenOrMissingDownloadIsAFailureNeverASuccess) {
  struct Case {
    const char* what;
    std::string body;  // empty: no file at all
  };
  // The first case fails because there is no file, the others because of what the file holds. The
  // truncated text ends after 30 characters, at {"bundle":"mapp","assets":{"Fo, in the middle of a
  // key.
  const Case cases[] = {{"missing", ""},
                        {"not json", "<html>404</html>"},
                        {"json but no bundle", R"({"a":1})"},
                        {"truncated", std::string(kBundle).substr(0, 30)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts without settings, cache or download file, so nothing from the case before
    // can hide a failure.
    Settings::DeleteAll();
    fs::remove_all(dir_ / "data");
    fs::remove(dir_ / "bad.bundle");
    if (!c.body.empty()) WriteFile("bad.bundle", c.body);
    Settings::SetString("BundleUrl0", Url("bad.bundle"));
    // The backup address is just as bad, so the retries fail as well.
    Settings::SetString("BundleUrlBK0", Url("bad.bundle"));
    DownloadAssetBundle* loader = Loader(1, true);
    loader->ShowDownLoadAssetBundle();
    Frames(2);
    // Two frames are enough for the first attempt to fail but far too few for the retry one second
    // later.
    EXPECT_EQ(loader->fail[0], 1);
    EXPECT_FALSE(loader->assetBundle[0]);
    // Two retries from the backup address, one second apart; then the slot gives up.
    Frames(49 * 4);
    // One first attempt and two retries make 3. The four seconds are about twice what the retries
    // need, so a further attempt would have raised the count.
    EXPECT_EQ(loader->fail[0], 3);
    EXPECT_FALSE(loader->assetBundle[0]);
    EXPECT_EQ(loader->countPart, 0);
    EXPECT_FALSE(loader->isPlay);
    EXPECT_FALSE(fs::exists(dir_ / "data" / "bundles" / "mapp1" / "1.bundle")) << "nothing broken is cached";
    // Without this, the loader of the next case would find a live one and destroy itself.
    engine::Engine::Destroy(loader->gameObject);
    Frames(1);
  }
}

TEST_F(DownloadAssetBundleTest, TheHandOverComesWithTheCompletionAfterSlotZero) {
  // Slot 1 arrives at once, slot 0 from its backup after 1 s, slot 2 from its backup after 2 s.
  WriteFile("one.bundle", kBundle);
  WriteFile("zero.bundle", kBundle);
  // All three main addresses lead nowhere at first. The next line then gives slot 1 a good one,
  // which leaves slots 0 and 2 to their backups.
  for (int i = 0; i < 3; ++i) Settings::SetString("BundleUrl" + std::to_string(i), Url("absent" + std::to_string(i)));
  Settings::SetString("BundleUrl1", Url("one.bundle"));
  Settings::SetString("BundleUrlBK0", Url("zero.bundle"));
  // This file is written only after the first second has passed, so slot 2 fails on its first
  // backup attempt and succeeds on its second.
  Settings::SetString("BundleUrlBK2", Url("two.bundle"));
  DownloadAssetBundle* loader = Loader(3, true);
  loader->ShowDownLoadAssetBundle();
  Frames(3);
  EXPECT_EQ(loader->countPart, 1);
  EXPECT_FALSE(loader->isPlay);
  Frames(49);
  EXPECT_EQ(loader->countPart, 2);
  EXPECT_TRUE(loader->isFirstDownloadComplete);
  EXPECT_FALSE(loader->isPlay) << "slot 0 completing second is not the last";
  WriteFile("two.bundle", kBundle);
  Frames(49 + 3);
  EXPECT_EQ(loader->countPart, 3);
  EXPECT_TRUE(loader->isPlay);
  Frames(3);
  // The loader's own start was held back, so this scene change must come from the download
  // procedure.
  EXPECT_EQ(engine::Engine::ActiveSceneName(), "StartGame");
}

TEST_F(DownloadAssetBundleTest, ANewBundleVersionClearsTheCacheBeforeTheFirstRequest) {
  WriteFile("mapp1.bundle", kBundle);
  Settings::SetString("BundleUrl0", Url("mapp1.bundle"));
  DownloadAssetBundle* loader = Loader(1, true);
  loader->ShowDownLoadAssetBundle();
  Frames(3);
  ASSERT_TRUE(fs::exists(dir_ / "data" / "bundles" / "mapp1" / "1.bundle"));
  EXPECT_EQ(loader->currentVersion(), 1);

  // With the file gone, only a cached copy could still fill the slot.
  fs::remove(dir_ / "mapp1.bundle");
  loader->version = 2;
  loader->ShowDownLoadAssetBundle();
  // The version is compared inside the call itself: the new number is stored and the cache cleared
  // before a frame runs.
  EXPECT_EQ(Settings::GetInt("currentVersionBundle", 0), 2);
  EXPECT_FALSE(fs::exists(dir_ / "data" / "bundles" / "mapp1")) << "the old version must be fetched again";
  Frames(3);
  EXPECT_FALSE(loader->assetBundle[0]) << "unloaded, and the address is gone";
}

TEST_F(DownloadAssetBundleTest, WithoutANetworkTheSlotKeepsAskingEveryThreeSeconds) {
  engine::Web::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  auto* dialogue = engine::GameObject::Create("Dialogue");
  // The dialogue starts hidden, so finding it active later proves that the loader opened it.
  dialogue->SetActive(false);
  Settings::SetString("BundleUrl0", Url("mapp1.bundle"));
  DownloadAssetBundle* loader = Loader(1, true);
  loader->internetConnectDialogue = dialogue;
  loader->ShowDownLoadAssetBundle();
  Frames(2);
  EXPECT_EQ(loader->ShowText, "Connect to Internet for Downloading Game Assets (32 MB)");
  EXPECT_TRUE(dialogue->ActiveSelf());
  // The bundle file does not exist yet, so a real attempt would have failed and been counted.
  EXPECT_EQ(loader->fail[0], 0) << "a lost network never counts as a failure";
  WriteFile("mapp1.bundle", kBundle);
  engine::Web::SetReachabilityOverride(engine::NetworkReachability::Reachable);
  // Three seconds for the next check of the network, plus three frames for the download itself.
  Frames(49 * 3 + 3);
  EXPECT_TRUE(loader->assetBundle[0]);
}

}  // namespace

TEST(BundleCacheTest, ABundleNestedPastTheParsersLimitIsNotABundle) {
  engine::Log::SetEcho(false);
  const size_t depth = 50000;
  // The brackets are balanced, so the text is well-formed JSON and its depth alone is the reason
  // for refusing it.
  std::string deep = "{\"assets\":{\"a\":" + std::string(depth, '[') + std::string(depth, ']') + "}}";
  EXPECT_EQ(game::BundleCache::Parse("mapp1", deep), nullptr);
  auto fine = game::BundleCache::Parse("mapp1", "{\"assets\":{\"a\":[[1]]}}");
  ASSERT_NE(fine, nullptr);
  engine::JsonValue copy = fine->assets;
  // [[1]] is two arrays deep, so two index steps reach the number. Modest nesting must still be
  // accepted.
  EXPECT_EQ(copy["a"][0][0], 1);
  engine::Log::SetEcho(true);
}
