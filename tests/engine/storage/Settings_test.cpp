#include "engine/storage/Settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

using engine::Settings;
namespace fs = std::filesystem;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    dir_ = fs::temp_directory_path() /
           ("td-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "settings.sqlite").string();
  }
  void TearDown() override {
    Settings::UseMemory();
    fs::remove_all(dir_);
    engine::Log::SetEcho(true);
  }
  fs::path dir_;
  std::string path_;
};

}  // namespace

TEST_F(SettingsTest, DefaultsAreNotWrittenAndKindsStayApart) {
  Settings::UseMemory();
  EXPECT_EQ(Settings::GetInt("Zulon", 250), 250);
  EXPECT_FALSE(Settings::HasKey("Zulon"));
  Settings::SetString("name", "Ana");
  EXPECT_EQ(Settings::GetInt("name", -1), -1) << "a key of another kind gives the default";
  EXPECT_EQ(Settings::GetString("Name", "none"), "none") << "keys are case-sensitive";
  Settings::SetInt("name", 3);
  EXPECT_EQ(Settings::GetInt("name"), 3);
  EXPECT_EQ(Settings::GetString("name", "gone"), "gone");
}

TEST_F(SettingsTest, ValuesSurviveReopenAndFloatsAreBitExact) {
  ASSERT_TRUE(Settings::OpenFile(path_));
  EXPECT_TRUE(Settings::IsPersistent());
  const float tricky = 0.1f + 0.2f;
  Settings::SetInt("Star1", -2147483647 - 1);
  Settings::SetFloat("Volume", tricky);
  Settings::SetString("Player", "Tiếng Việt – Русский");
  Settings::SetInt("Gone", 1);
  Settings::DeleteKey("Gone");
  Settings::Close();

  ASSERT_TRUE(Settings::OpenFile(path_));
  EXPECT_EQ(Settings::GetInt("Star1"), -2147483647 - 1);
  float back = Settings::GetFloat("Volume");
  EXPECT_EQ(std::memcmp(&back, &tricky, sizeof back), 0);
  EXPECT_EQ(Settings::GetString("Player"), "Tiếng Việt – Русский");
  EXPECT_FALSE(Settings::HasKey("Gone"));
  Settings::DeleteAll();
  EXPECT_FALSE(Settings::HasKey("Star1"));
}

TEST_F(SettingsTest, DamagedFileIsKeptAndTheGameRunsInMemory) {
  {
    std::ofstream out(path_, std::ios::binary);
    out << "this is not a database, but it is the player's file";
  }
  auto before = fs::file_size(path_);
  EXPECT_FALSE(Settings::OpenFile(path_));
  EXPECT_FALSE(Settings::IsPersistent());
  Settings::SetInt("k", 1);
  EXPECT_EQ(Settings::GetInt("k"), 1);
  Settings::UseMemory();
  EXPECT_EQ(fs::file_size(path_), before);
}
