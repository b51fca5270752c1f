/*
 * Builds a small asset folder on disk, points Assets at it and checks lookup, listing and failure.
 * Assets are named by a path without extension and asked for as a type. A failed load gives an
 * empty optional and a log line, which the fixture collects through a log listener. Root, listener
 * and echo are global to the process, so TearDown undoes what SetUp changed.
 */
#include "engine/assets/Assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

using engine::Assets;
using engine::AssetType;
namespace fs = std::filesystem;

namespace {

class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    previous_ = Assets::Root();
    root_ = fs::temp_directory_path() /
            ("td-assets-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    Write("Map/MapNormal/Map1.json", R"({"heartMax": 20})");
    Write("Map/MapNormal/Map2.json", R"({"heartMax": 15})");
    // Lies one folder deeper, to show that listing MapNormal does not go into subfolders.
    Write("Map/MapNormal/Sub/Map9.json", "{}");
    Write("Text/Broken.json", "{ not json");
    Write("Text/Note.txt", "hello");
    Assets::SetRoot(root_.string());
    listener_ = engine::Log::AddListener(
        [this](const std::string& m, const std::string&, engine::LogKind) { lines_.push_back(m); });
  }
  void TearDown() override {
    // The listener holds a pointer to this fixture, so it must be gone before the fixture is
    // destroyed.
    engine::Log::RemoveListener(listener_);
    Assets::SetRoot(previous_);
    fs::remove_all(root_);
    engine::Log::SetEcho(true);
  }
  // Creates the folders on the way, and the temporary stream closes the file before the call
  // returns.
  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel) << text;
  }
  fs::path root_;
  std::string previous_;
  std::vector<std::string> lines_;
  int listener_ = 0;
};

}  // namespace

TEST_F(AssetsTest, PathsIgnoreCaseAndTypesMustMatch) {
  auto j = Assets::LoadJson("map/mapnormal/MAP1");
  ASSERT_TRUE(j.has_value());
  EXPECT_EQ((*j)["heartMax"], 20);
  EXPECT_TRUE(Assets::LoadText("Map/MapNormal/Map2").has_value()) << "JSON is also text";
  EXPECT_FALSE(Assets::Exists("Text/Note", AssetType::Json));
  EXPECT_FALSE(Assets::LoadBytes("Text/Note", AssetType::Image).has_value());
}

TEST_F(AssetsTest, FolderListsItsOwnAssetsInNameOrder) {
  auto list = Assets::ListFolder("MAP/mapnormal");
  // Names come back as they are spelled on disk, not as they were asked for, and without an
  // extension.
  EXPECT_EQ(list, (std::vector<std::string>{"Map/MapNormal/Map1", "Map/MapNormal/Map2"}));
  EXPECT_TRUE(Assets::ListFolder("Nowhere").empty());
}

TEST_F(AssetsTest, MissingOrBrokenAssetsGiveNoneWithOneLogLine) {
  lines_.clear();
  EXPECT_FALSE(Assets::LoadJson("Map/MapNormal/Map404").has_value());
  EXPECT_FALSE(Assets::LoadJson("Text/Broken").has_value());
  // Asserts the count first because the next lines index into the list.
  ASSERT_EQ(lines_.size(), 2u);
  EXPECT_NE(lines_[0].find("Map404"), std::string::npos);
  EXPECT_NE(lines_[1].find("not valid JSON"), std::string::npos);
}
