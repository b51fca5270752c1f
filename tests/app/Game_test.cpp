// The built and the installed game, run as a player runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  // Stays -1 unless the shell exited normally, so it cannot be mistaken for a real exit code.
  int code = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened reads as an empty string, so callers that compare contents first
// assert that they are not empty.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Makes one shell word of any text. A single quote closes the quoting, is added escaped, and opens
// it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's
    // folders. The folder is emptied first in case an earlier run left one with the same name.
    dir_ = fs::temp_directory_path() / ("td-game-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Runs a command line in the test's folder with the environment given before it.
  Outcome Shell(const std::string& env, const std::string& command) {
    const fs::path out = dir_ / "stdout", err = dir_ / "stderr";
    // The environment text goes in unquoted because it holds several words for env, so callers
    // quote the values inside it. The output paths are absolute and do not depend on the cd.
    const std::string line = "cd " + Quote(dir_.string()) + " && env " + env + " " + command + " >" +
                             Quote(out.string()) + " 2>" + Quote(err.string());
    Outcome r;
    const int status = std::system(line.c_str());
    // std::system returns a wait status, not the exit code, so the code has to be taken out of it.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFile(out);
    r.err = ReadFile(err);
    return r;
  }
  // A player's environment: own data folder, no display, no asset override.
  std::string Player(const std::string& data = "data") const {
    // The -u options come before the assignments, as env requires. A caller can therefore append
    // SDL_VIDEODRIVER=dummy and have it set after the inherited value was removed.
    return "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u TD_ASSETS XDG_DATA_HOME=" +
           Quote((dir_ / data).string());
  }
  // Counts distinct colours in a sample of every fifth pixel, stepping 20 bytes through four-byte
  // pixels. The first three bytes are packed into one key and the fourth is ignored, so a change
  // in that byte alone adds no colour.
  static size_t Colours(const engine::Texture& t) {
    std::set<uint32_t> seen;
    const auto& px = t.Pixels();
    for (size_t i = 0; i + 3 < px.size(); i += 4 * 5)
      seen.insert(static_cast<uint32_t>(px[i]) << 16 | static_cast<uint32_t>(px[i + 1]) << 8 | px[i + 2]);
    return seen.size();
  }

  fs::path dir_;
  const std::string game_ = Quote(TD_GAME);
};

TEST_F(GameTest, WithoutADisplayAWindowRunSaysSoInOneLineAndStops) {
  // The offscreen and dummy drivers show nothing to a player, so a window run must refuse them
  // just as it does with no driver named.
  for (const std::string& driver :
       {std::string(), std::string("SDL_VIDEODRIVER=offscreen"), std::string("SDL_VIDEODRIVER=dummy")}) {
    const Outcome r = Shell(Player() + " " + driver, game_ + " --frames 5");
    EXPECT_EQ(r.code, 1) << driver;
    EXPECT_EQ(r.out, "") << driver;
    // Must come before the one-line check: on empty text, find gives npos and size() - 1 wraps to
    // the same value, so that check would pass.
    ASSERT_FALSE(r.err.empty()) << driver;
    // The first line break has to be the last character, which rules out both a second line and a
    // missing line end.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    EXPECT_NE(r.err.find("No display is available"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--screenshot"), std::string::npos) << r.err;
  }
}

TEST_F(GameTest, BadValuesAreNamedAndTheRunRefused) {
  const Outcome frames = Shell(Player(), game_ + " --headless --frames -0");
  // A refused command line ends with 2, which tells it apart from the 1 of a run that found no
  // display.
  EXPECT_EQ(frames.code, 2);
  EXPECT_NE(frames.err.find("--frames needs a whole number"), std::string::npos) << frames.err;
  const Outcome missing = Shell(Player(), game_ + " --headless --screenshot");
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.err.find("--screenshot is missing its value"), std::string::npos) << missing.err;
  const Outcome help = Shell(Player(), game_ + " --help");
  EXPECT_EQ(help.code, 0);
  // Help was asked for, so it goes to standard output with code 0 and not to the error stream.
  EXPECT_NE(help.out.find("--seed N"), std::string::npos) << help.out;
}

TEST_F(GameTest, AScreenshotRunSaysWhereItWroteAndASeedReplaysIt) {
  // Each run gets its own data folder, so nothing the first one stores can change the second. The
  // shots folder does not exist yet and the path is relative to the test's folder, while the
  // message gives it in full.
  const Outcome a = Shell(Player("a"), game_ + " --seed 11 --frames 120 --screenshot shots/a.png");
  ASSERT_EQ(a.code, 0) << a.err;
  EXPECT_EQ(a.out, "Screenshot written to " + (dir_ / "shots" / "a.png").string() + "\n");
  const Outcome b = Shell(Player("b"), game_ + " --seed 11 --frames 120 --screenshot shots/b.png");
  ASSERT_EQ(b.code, 0) << b.err;
  const std::string first = ReadFile(dir_ / "shots" / "a.png");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, ReadFile(dir_ / "shots" / "b.png")) << "the same seed draws the same title";
}

// The install from this build folder, moved to another place, run headless: it finds its
// assets beside itself and writes its title.
TEST_F(GameTest, AnInstalledAndMovedGameRunsHeadlessAndShowsItsTitle) {
  const Outcome install = Shell(
      "", Quote(TD_CMAKE) + " --install " + Quote(TD_BUILD_DIR) + " --prefix " + Quote((dir_ / "stage").string()));
  ASSERT_EQ(install.code, 0) << install.out << install.err;
  // After the rename the install prefix no longer exists, so a game that had kept that path would
  // fail to find its assets.
  fs::rename(dir_ / "stage", dir_ / "moved");
  const fs::path game = dir_ / "moved" / "bin" / "towerdefence";
  ASSERT_TRUE(fs::exists(game));
  EXPECT_TRUE(fs::exists(dir_ / "moved" / "share" / "towerdefence" / "assets" / "text" / "Localization.json"));

  const Outcome r = Shell(Player(), Quote(game.string()) + " --headless --frames 150 --screenshot title.png");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "Screenshot written to " + (dir_ / "title.png").string() + "\n");
  // Leaving off the first letter matches both "Assets" and "assets" in a message.
  EXPECT_EQ(r.err.find("ssets"), std::string::npos) << "no asset was missed: " << r.err;
  EXPECT_EQ(r.err.find("not found"), std::string::npos) << r.err;
  const std::string png = ReadFile(dir_ / "title.png");
  auto picture = engine::Texture::Decode(std::vector<unsigned char>(png.begin(), png.end()));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 1280);
  EXPECT_EQ(picture->Height(), 720);
  // A frame of one flat colour would count as 1, so more than 4 shows that something was drawn.
  EXPECT_GT(Colours(*picture), 4u) << "the title, not a blank frame";
}

}  // namespace

namespace {

// The battle of a boss test map starts from the command line; a map without a template is
// refused in one line.
TEST_F(GameTest, MapStartsTheBattleOfABossTestMap) {
  const Outcome missing = Shell(Player(), game_ + " --headless --map 77 --frames 5");
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.err.find("--map 77: there is no map 77"), std::string::npos) << missing.err;
  // Refused before the player's store is created.
  bool stored = false;
  // The iterator throws on a folder that does not exist, and a refused run may well not have
  // created it.
  if (fs::exists(dir_ / "data"))
    for (const auto& f : fs::recursive_directory_iterator(dir_ / "data"))
      if (f.path().filename().string().find("settings") != std::string::npos) stored = true;
  EXPECT_FALSE(stored) << "a refused map leaves no settings store";
  // Both runs share the seed and the frame count, so --map is the option that makes the pictures
  // differ.
  const Outcome title = Shell(Player("t"), game_ + " --seed 5 --frames 60 --screenshot shots/title.png");
  ASSERT_EQ(title.code, 0) << title.err;
  const Outcome battle = Shell(Player("b"), game_ + " --seed 5 --frames 60 --map 54 --screenshot shots/map54.png");
  ASSERT_EQ(battle.code, 0) << battle.err;
  const std::string shot = ReadFile(dir_ / "shots" / "map54.png");
  // Without this a missing picture would read as empty, differ from the title and pass the last
  // check.
  ASSERT_FALSE(shot.empty());
  EXPECT_NE(shot, ReadFile(dir_ / "shots" / "title.png")) << "the battle, not the title";
}

}  // namespace
