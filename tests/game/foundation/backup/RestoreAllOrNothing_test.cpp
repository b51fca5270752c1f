/*
 * Checks that a restore either replaces the whole store or leaves it untouched, using a real
 * SQLite settings file. One test makes each write of a restore fail in turn, and another kills a
 * process in the middle of restoring. Both compare the file's rows, read through a separate
 * connection, with the rows of a finished restore. The remaining tests cover the log line of a
 * failed restore and star sums at the ends of the integer range.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/storage/Settings.h"
#include "game/foundation/backup/DataPlayerFB.h"
#include "game/foundation/backup/JsonParse.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/presentation/text/Tex.h"
#include "game/progression/Data_GiftStar.h"

using engine::Settings;
using game::DataPlayerFB;
using game::UserBackUp;
namespace fs = std::filesystem;

namespace {

class RestoreAllOrNothingTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    RegisterMaps(20);
    // A fixed time keeps stored times, such as that of the next daily gift, equal between
    // restores, and the row comparisons depend on that.
    engine::Clock::Set(std::make_shared<engine::ManualClock>(engine::DateTime{2022, 3, 4, 10, 0, 0}));
    dir_ = fs::temp_directory_path() / ("td-restore-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "settings.sqlite").string();
    ASSERT_TRUE(Settings::OpenFile(path_));
  }
  void TearDown() override {
    // Failure injection is switched off first, and the store leaves the file before its folder is
    // deleted.
    Settings::FailWriteForTesting(0);
    Settings::UseMemory();
    fs::remove_all(dir_);
    engine::Clock::Set(nullptr);
    GameWorld::TearDown();
  }

  // A full payload: `maps` maps of stars, every hero, item and tower kind.
  static std::string Payload(int zulon, int maps, int stars) {
    UserBackUp p;
    p.username = "Player";
    p.zulon = zulon;
    p.exp = zulon / 2;
    p.lisStarMapNormal = std::vector<int>(static_cast<size_t>(maps), stars);
    p.lisStarMapHard = std::vector<int>(static_cast<size_t>(maps), stars);
    p.lisStarMapVeryHard = std::vector<int>(static_cast<size_t>(maps), stars);
    // Levels and item counts depend on zulon so that two payloads differ in many rows. With 111
    // hero 1 gets level 1 + 6 = 7, and with 222222 it gets 1 + 0 = 1.
    for (int i = 1; i <= 5; ++i) p.lisDataHero.push_back({i, 1, i + zulon % 7, 10 * i, i, 2, 1, 1});
    for (int i = 1; i <= 8; ++i) p.lisDataItem.push_back({i, zulon % 50 + i});
    p.lisLevelCannon = {4, 3, 2, 1, 0, 1, 2, 3, 2, 1};
    p.dataBackup.VipPoint = zulon * 3;
    p.dataBackup.dataIAP.listIAP = {"pack_" + std::to_string(zulon)};
    return game::JsonParse::ToJson(p);
  }

  // Every row of the file as another connection sees it (a killed writer's journal replayed).
  static std::string Rows(const std::string& path) {
    sqlite3* db = nullptr;
    std::string out;
    // Write access is needed because SQLite must roll back a journal left by a killed writer
    // before it can read the file.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
      sqlite3_busy_timeout(db, 5000);
      sqlite3_stmt* st = nullptr;
      // A fixed order and quoted values let two states be compared as plain strings.
      if (sqlite3_prepare_v2(db, "SELECT key, kind, quote(value) FROM settings ORDER BY key", -1, &st, nullptr) ==
          SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
          for (int c = 0; c < 3; ++c) {
            const unsigned char* t = sqlite3_column_text(st, c);
            out += t ? reinterpret_cast<const char*>(t) : "";
            out += c < 2 ? "|" : "\n";
          }
        }
      } else {
        out = "unreadable";
      }
      // SQLite does not close a connection that still has a statement open, so the statement goes
      // first.
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
  }

  fs::path dir_;
  std::string path_;
};

}  // namespace

TEST_F(RestoreAllOrNothingTest, AWriteFailingAnywhereLeavesEveryRowAsBefore) {
  game::Tex::SetLanguage(2);
  Settings::SetInt("SomeQuestCounter", 7);
  ASSERT_TRUE(DataPlayerFB::RestoreBackUp(Payload(500, 6, 3), true));
  const std::string before = Rows(path_);
  const std::string payload = Payload(90000, 15, 5);
  int heardZulon = -1;
  game::Data_MoneyGame::WhenChangeZulonChooseMap.Set([&](int v) { heardZulon = v; });

  // k = 1 is the wipe; the loop ends with the first k past the restore's last write.
  int k = 1;
  for (; k < 1000; ++k) {
    // Makes write number k fail, and 0 switches this off again.
    Settings::FailWriteForTesting(k);
    bool restored = DataPlayerFB::RestoreBackUp(payload, true);
    Settings::FailWriteForTesting(0);
    if (restored) break;
    ASSERT_FALSE(Settings::InTransaction()) << "k = " << k;
    ASSERT_EQ(Rows(path_), before) << "k = " << k;
    ASSERT_EQ(game::Data_MoneyGame::GetZulon(), 500) << "k = " << k;
    // The listener was set after the first restore, so the 500 it heard comes from the failed one.
    ASSERT_EQ(heardZulon, 500) << "the screen is told the kept balance, k = " << k;
  }
  EXPECT_GT(k, 100) << "a full restore writes over a hundred keys";
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 90000);
  EXPECT_EQ(game::Tex::GetIndexLanguageStatic(), 2);
  EXPECT_NE(Rows(path_), before);
}

TEST_F(RestoreAllOrNothingTest, AFailedRestoreLogsOneLine) {
  ASSERT_TRUE(DataPlayerFB::RestoreBackUp(Payload(500, 6, 3), true));
  int lines = 0;
  int id = engine::Log::AddListener([&](const std::string&, const std::string&, engine::LogKind) { ++lines; });
  Settings::FailWriteForTesting(40);
  // Without the language step, whose own line is not a failure.
  EXPECT_FALSE(DataPlayerFB::RestoreBackUp(Payload(900, 9, 1), false));
  engine::Log::RemoveListener(id);
  EXPECT_EQ(lines, 1);
}

TEST_F(RestoreAllOrNothingTest, StarCountsNearTheIntegerLimitAreSummedWithoutOverflow) {
  // Two maps of 2147483646 stars already pass the integer range, so the sum must be held back
  // while adding, not afterwards.
  ASSERT_TRUE(DataPlayerFB::RestoreBackUp(Payload(1, 12, INT_MAX - 1), true));
  EXPECT_EQ(game::Data_MapExpStar::TotalStarInTypeMap(1), INT_MAX) << "held at the top of the range";
  EXPECT_EQ(game::Data_MapExpStar::GetTotalStar(), INT_MAX);
  for (int i = 0; i < game::Data_GiftStar::GetNumberGiftStar(); ++i)
    EXPECT_TRUE(game::Data_GiftStar::GetGiftStarReceived(i));

  ASSERT_TRUE(DataPlayerFB::RestoreBackUp(Payload(1, 12, INT_MIN + 1), true));
  EXPECT_EQ(game::Data_MapExpStar::GetTotalStar(), INT_MIN);
  EXPECT_EQ(game::Data_MapExpStar::GetMapMax(), 12) << "no stars on map 12, so map 13 stays shut";
}

TEST_F(RestoreAllOrNothingTest, AKilledRestoreLeavesTheOldProgressOrTheNewNeverAMix) {
  const std::string payloads[2] = {Payload(111, 8, 2), Payload(222222, 17, 4)};
  // The two whole states, as a finished restore of each leaves the file.
  std::string states[2];
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(DataPlayerFB::RestoreBackUp(payloads[i], true));
    states[i] = Rows(path_);
  }
  ASSERT_NE(states[0], states[1]);
  // An SQLite connection must not be carried across a fork, so the child opens its own.
  Settings::Close();

  // The fixed seed repeats the delays, though the point where the kill lands still varies with the
  // machine.
  std::mt19937 dice(20260101);
  int mixed = 0;
  int seen[2] = {0, 0};
  for (int round = 0; round < 50; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // Restores the two payloads in turn until it is killed.
      close(ready[0]);
      bool open = Settings::OpenFile(path_);
      char byte = open ? 1 : 0;
      // Leaves without running the exit handlers copied from the test process. The byte tells the
      // parent that the file is open.
      if (write(ready[1], &byte, 1) != 1 || !open) _exit(2);
      for (int n = 0;; ++n) DataPlayerFB::RestoreBackUp(payloads[n % 2], true);
    }
    // With its own write end closed, the parent reads an end of file instead of waiting forever if
    // the child dies early.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    ASSERT_EQ(byte, 1);
    usleep(std::uniform_int_distribution<useconds_t>(0, 40000)(dice));
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Confirms that the child was still restoring when it was killed and had not left on its own.
    ASSERT_TRUE(WIFSIGNALED(status));

    // Reading also rolls back an unfinished restore. A kill before the first commit leaves the
    // state of the round before, which is again one of the two.
    std::string now = Rows(path_);
    if (now == states[0]) {
      ++seen[0];
    } else if (now == states[1]) {
      ++seen[1];
    } else {
      ++mixed;
    }
  }
  EXPECT_EQ(mixed, 0);
  EXPECT_EQ(seen[0] + seen[1], 50);
  ASSERT_TRUE(Settings::OpenFile(path_));
  EXPECT_TRUE(Settings::IsPersistent());
}
