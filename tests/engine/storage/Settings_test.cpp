/*
 * Runs the process-wide settings store against real SQLite files in a temporary folder, and
 * against memory. A test picks a store with OpenFile or UseMemory, changes it through the static
 * calls, then looks at the result in one of two ways: it closes and reopens the store, or it reads
 * the main database file directly, past the journal. Refused writes come from a replacement SQLite
 * file layer, damage from bytes written over the file, and competing copies from forked processes.
 * Because the store outlives a test, the fixture puts it back in memory before the folder goes.
 */
#include "engine/storage/Settings.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using engine::Settings;
namespace fs = std::filesystem;

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEcho(false);
    // The test's name is part of the folder name, so different tests running in separate processes
    // do not share a file. Clearing the folder first drops what an interrupted run with the same
    // seed may have left.
    dir_ = fs::temp_directory_path() /
           ("td-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "settings.sqlite").string();
  }
  void TearDown() override {
    // The store moves to memory first, so that it no longer works on a file inside the folder
    // being removed.
    Settings::UseMemory();
    fs::remove_all(dir_);
    engine::Log::SetEcho(true);
  }
  fs::path dir_;
  std::string path_;
};

// Every log line of a scope.
class LogLines {
 public:
  // The listener captures this, so the object has to stay where it was built until the destructor
  // removes the listener. Only the message text is kept; the other two arguments are ignored.
  LogLines() {
    id_ = engine::Log::AddListener(
        [this](const std::string& m, const std::string&, engine::LogKind) { lines.push_back(m); });
  }
  ~LogLines() { engine::Log::RemoveListener(id_); }
  std::vector<std::string> lines;

 private:
  int id_ = 0;
};

// The value of a key as the file itself holds it, journal left out.
std::optional<int64_t> IntInMainFile(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<int64_t> out;
  // With immutable=1 SQLite takes the file as unchanging: it uses no locks and does not look at
  // the journal beside it. A value committed but not yet checkpointed is therefore not seen here.
  std::string uri = "file:" + fs::absolute(path).string() + "?immutable=1";
  if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      // A missing row, a missing table and a file that cannot be opened all leave the result
      // empty. Tests that expect an empty result checkpoint beforehand, so that the table itself
      // is already in the main file.
      if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int64(st, 0);
    }
    sqlite3_finalize(st);
  }
  // SQLite hands out a handle even when opening fails, so the close is needed on both paths.
  sqlite3_close(db);
  return out;
}

// A disk that refuses writes, as a file without write permission (fileWritable false) or a
// folder where no new file can be made (folderWritable false) does, whoever runs the test.
struct RefusingDisk {
  // The state is static because SQLite calls plain function pointers. Only one disk may exist at a
  // time: a second one would find the first as the default, take it as its base and end up calling
  // itself.
  static inline sqlite3_vfs vfs{};
  static inline sqlite3_vfs* base = nullptr;
  static inline bool fileWritable = true;
  static inline bool folderWritable = true;

  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    std::error_code ec;
    bool exists = name && fs::exists(name, ec);
    // The open is turned into a read-only one instead of being refused, so SQLite learns from the
    // returned flags that the database cannot be written. With the create flag gone, a missing
    // file fails to open.
    if ((flags & SQLITE_OPEN_MAIN_DB) && !fileWritable) {
      flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    // A file that already exists may still be opened with the create flag. A temporary file
    // without a name counts as not existing and is refused.
    if (!folderWritable && !exists && (flags & SQLITE_OPEN_CREATE)) return SQLITE_CANTOPEN;
    // Journals and other side files are refused for writing even when they exist; the main file
    // passes this line.
    if (!folderWritable && !(flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE)) return SQLITE_CANTOPEN;
    return base->xOpen(base, name, file, flags, outFlags);
  }
  static int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    if (!folderWritable) return SQLITE_IOERR_DELETE;
    return base->xDelete(base, name, syncDir);
  }

  RefusingDisk(bool file, bool folder) {
    base = sqlite3_vfs_find(nullptr);
    // The copy keeps the real layer's other functions, so just opening and deleting are
    // intercepted. Registering it as the default brings in connections that name no VFS, the
    // store's own included.
    vfs = *base;
    vfs.zName = "refusing-disk";
    vfs.xOpen = &Open;
    vfs.xDelete = &Delete;
    fileWritable = file;
    folderWritable = folder;
    sqlite3_vfs_register(&vfs, 1);
  }
  ~RefusingDisk() {
    // The store has to leave its file while this VFS is still registered; after that the real one
    // becomes the default again.
    Settings::UseMemory();
    sqlite3_vfs_unregister(&vfs);
    sqlite3_vfs_register(base, 1);
  }
};

}  // namespace

TEST_F(SettingsTest, DefaultsAreNotWrittenAndKindsStayApart) {
  Settings::UseMemory();
  // Reading with a default must not create the key, which the HasKey check right after it would
  // reveal.
  EXPECT_EQ(Settings::GetInt("Zulon", 250), 250);
  EXPECT_FALSE(Settings::HasKey("Zulon"));
  Settings::SetString("name", "Ana");
  EXPECT_EQ(Settings::GetInt("name", -1), -1) << "a key of another kind gives the default";
  EXPECT_EQ(Settings::GetString("Name", "none"), "none") << "keys are case-sensitive";
  // A key holds one value of one kind. Writing the integer replaces the text, so the text read
  // that follows falls back to its default.
  Settings::SetInt("name", 3);
  EXPECT_EQ(Settings::GetInt("name"), 3);
  EXPECT_EQ(Settings::GetString("name", "gone"), "gone");
}

TEST_F(SettingsTest, ValuesSurviveReopenAndFloatsAreBitExact) {
  ASSERT_TRUE(Settings::OpenFile(path_));
  EXPECT_TRUE(Settings::IsPersistent());
  const float tricky = 0.1f + 0.2f;
  // The lowest int is spelled as a subtraction because 2147483648 does not fit an int literal.
  Settings::SetInt("Star1", -2147483647 - 1);
  Settings::SetFloat("Volume", tricky);
  Settings::SetString("Player", "Tiếng Việt – Русский");
  Settings::SetInt("Gone", 1);
  Settings::DeleteKey("Gone");
  Settings::Close();

  ASSERT_TRUE(Settings::OpenFile(path_));
  EXPECT_EQ(Settings::GetInt("Star1"), -2147483647 - 1);
  float back = Settings::GetFloat("Volume");
  // The bytes are compared, so a value that was rounded on its way through the file would show.
  EXPECT_EQ(std::memcmp(&back, &tricky, sizeof back), 0);
  EXPECT_EQ(Settings::GetString("Player"), "Tiếng Việt – Русский");
  EXPECT_FALSE(Settings::HasKey("Gone"));
  Settings::DeleteAll();
  EXPECT_FALSE(Settings::HasKey("Star1"));
}

TEST_F(SettingsTest, EveryFloatBitPatternComesBack) {
  ASSERT_TRUE(Settings::OpenFile(path_));
  std::vector<uint32_t> patterns = {0x7fc00000u, 0x7fc00001u, 0xffffffffu, 0x7f800001u, 0xff800001u, 0x7f800000u,
                                    0xff800000u, 0x80000000u, 0x00000000u, 0x00000001u, 0x807fffffu, 0x7f7fffffu};
  // The step is just under 2^20, so 4096 patterns spread over the 32-bit range without wrapping:
  // the last is 4095 * 1048573 + 17 = 4293906452, below 2^32.
  for (uint32_t i = 0; i < 4096; ++i) patterns.push_back(i * 1048573u + 17u);
  auto key = [](size_t i) { return "f" + std::to_string(i); };
  for (size_t i = 0; i < patterns.size(); ++i) {
    float f = 0.0f;
    std::memcpy(&f, &patterns[i], sizeof f);
    ASSERT_TRUE(Settings::SetFloat(key(i), f));
  }
  Settings::Close();
  ASSERT_TRUE(Settings::OpenFile(path_));
  for (size_t i = 0; i < patterns.size(); ++i) {
    // The bits of 1.0f are not among the patterns, so a key that was lost and gave the default
    // fails the comparison below.
    float back = Settings::GetFloat(key(i), 1.0f);
    uint32_t bits = 0;
    std::memcpy(&bits, &back, sizeof bits);
    // Bits are compared because a NaN is not equal to itself and -0 equals +0; comparing floats
    // would fail on the first and miss a lost sign on the second.
    ASSERT_EQ(bits, patterns[i]) << "pattern " << std::hex << patterns[i];
  }
}

TEST_F(SettingsTest, FloatsWrittenAsNumbersByOlderBuildsStillRead) {
  // Opening and closing once lets the store create its table, which the hand-written INSERT below
  // needs.
  ASSERT_TRUE(Settings::OpenFile(path_));
  Settings::Close();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  // These rows bypass the store and hold plain SQLite numbers. 0.75 converts to a float exactly;
  // 1e300 is beyond the largest float, about 3.4e38, and has to give the caller's default instead
  // of infinity.
  ASSERT_EQ(sqlite3_exec(db, "INSERT INTO settings VALUES ('Volume', 1, 0.75), ('Huge', 1, 1e300)", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  ASSERT_TRUE(Settings::OpenFile(path_));
  EXPECT_EQ(Settings::GetFloat("Volume"), 0.75f);
  EXPECT_EQ(Settings::GetFloat("Huge", 2.0f), 2.0f) << "out of a float's range: the default";
}

TEST_F(SettingsTest, TransactionCommitsTogetherAndSeesItsOwnWrites) {
  ASSERT_TRUE(Settings::OpenFile(path_));
  {
    Settings::Transaction t;
    EXPECT_TRUE(Settings::InTransaction());
    Settings::SetInt("Zulon", 100);
    Settings::SetString("Stock", "3");
    EXPECT_EQ(Settings::GetInt("Zulon"), 100);
    {
      Settings::Transaction inner;  // joins the outer one
      Settings::SetInt("Map", 4);
      // The inner commit reports success, but the outer transaction still decides whether the
      // write is kept.
      EXPECT_TRUE(inner.Commit());
    }
    EXPECT_FALSE(IntInMainFile(path_, "Map").has_value());
    EXPECT_TRUE(t.Commit());
  }
  EXPECT_FALSE(Settings::InTransaction());
  // Reopening shows that the three writes, the inner scope's included, reached the file and not
  // just the open connection.
  Settings::Close();
  ASSERT_TRUE(Settings::OpenFile(path_));
  EXPECT_EQ(Settings::GetInt("Zulon"), 100);
  EXPECT_EQ(Settings::GetString("Stock"), "3");
  EXPECT_EQ(Settings::GetInt("Map"), 4);
}

TEST_F(SettingsTest, TransactionLeftWithoutCommitTakesEverythingBack) {
  ASSERT_TRUE(Settings::OpenFile(path_));
  // Written outside a transaction, this 7 is the value that each case below has to bring back.
  Settings::SetInt("Zulon", 7);
  struct Case {
    const char* name;
    std::function<void()> body;
  };
  // Each body leaves its transaction in another way. The loop then checks that no transaction is
  // still open, so one case cannot leak into the next.
  std::vector<Case> cases = {
      {"early return",
       [] {
         Settings::Transaction t;
         Settings::SetInt("Zulon", 1);
         // A DeleteAll is undone like a single write: the key is back with 7 afterwards.
         Settings::DeleteAll();
       }},
      {"exception",
       [] {
         try {
           Settings::Transaction t;
           Settings::SetInt("Zulon", 2);
           // Unwinding destroys the transaction before the handler runs, and that destruction does
           // the rollback.
           throw std::runtime_error("boom");
         } catch (const std::runtime_error&) {
         }
       }},
      {"inner scope left",
       [] {
         Settings::Transaction t;
         Settings::SetInt("Zulon", 3);
         { Settings::Transaction inner; }
         // The inner scope ended without a commit, which rolls back the shared transaction at
         // once. The outer object stays in a failed state until its own scope ends: writes and the
         // commit return false, so later code cannot save half of the changes.
         EXPECT_TRUE(Settings::Transaction::Failed());
         EXPECT_FALSE(Settings::SetInt("Zulon", 4)) << "no write after the rollback";
         EXPECT_FALSE(t.Commit());
       }},
  };
  for (const Case& c : cases) {
    c.body();
    EXPECT_FALSE(Settings::InTransaction()) << c.name;
    EXPECT_EQ(Settings::GetInt("Zulon"), 7) << c.name;
  }
  Settings::Close();
  ASSERT_TRUE(Settings::OpenFile(path_));
  EXPECT_EQ(Settings::GetInt("Zulon"), 7);
}

TEST_F(SettingsTest, FailedWriteRollsTheTransactionBackWithOneLogLine) {
  ASSERT_TRUE(Settings::OpenFile(path_));
  Settings::SetInt("Zulon", 50);
  Settings::SetInt("Stock", 1);
  LogLines log;
  {
    Settings::Transaction t;
    EXPECT_TRUE(Settings::SetInt("Zulon", 10));
    // The argument 1 makes the next write fail, so the write of 10 above has succeeded and there
    // is something to take back.
    Settings::FailWriteForTesting(1);
    EXPECT_FALSE(Settings::SetInt("Stock", 2));
    EXPECT_EQ(Settings::GetInt("Zulon"), 50) << "rolled back at once";
    EXPECT_FALSE(Settings::SetInt("Other", 3));
    EXPECT_FALSE(t.Commit());
  }
  // The failed write logs once; the refused write and the refused commit after it add nothing. The
  // count is taken before the second injected failure further down.
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(Settings::GetInt("Stock"), 1);
  EXPECT_FALSE(Settings::HasKey("Other"));
  EXPECT_TRUE(Settings::SetInt("Other", 3)) << "the store writes again after the transaction";
  Settings::FailWriteForTesting(1);
  EXPECT_FALSE(Settings::SetInt("Alone", 1)) << "a failed write outside a transaction reports it too";
  EXPECT_FALSE(Settings::HasKey("Alone"));
}

TEST_F(SettingsTest, TransactionOpenWhenTheStoreIsReplacedDoesNotReachTheNewOne) {
  Settings::UseMemory();
  // This object outlives the store it began on. Its commit, and its destructor at the end of the
  // test, must not act on the file opened meanwhile.
  Settings::Transaction t;
  Settings::SetInt("old", 1);
  ASSERT_TRUE(Settings::OpenFile(path_));
  EXPECT_FALSE(Settings::InTransaction());
  EXPECT_FALSE(t.Commit());
  Settings::SetInt("new", 2);
  EXPECT_FALSE(Settings::HasKey("old"));
}

TEST_F(SettingsTest, WritesStayInTheJournalUntilACheckpoint) {
  ASSERT_TRUE(Settings::OpenFile(path_));
  // Puts the table into the main file. Without this an empty result below could simply mean that
  // the table is not there yet.
  Settings::Checkpoint();
  for (int i = 0; i < 1500; ++i) Settings::SetInt("k", i);  // past SQLite's own 1000-page checkpoint
  EXPECT_FALSE(IntInMainFile(path_, "k").has_value()) << "no checkpoint during writes";
  Settings::Checkpoint();
  // Comparing the optional with a number also fails when it is empty. 1499 is the last value the
  // loop wrote.
  EXPECT_EQ(IntInMainFile(path_, "k"), 1499);
  Settings::SetInt("k", 500);
  Settings::Close();
  EXPECT_EQ(IntInMainFile(path_, "k"), 500) << "closing folds the journal in";
}

TEST_F(SettingsTest, UnwritableFileIsReadAndChangesKeptInMemory) {
  ASSERT_TRUE(Settings::OpenFile(path_));
  Settings::SetInt("Zulon", 300);
  Settings::SetString("Name", "Ana");
  Settings::Close();
  // First just the file refuses writes, then the folder does too. The second pass starts from 300
  // again, which shows that the 10 set in the first pass stayed in memory.
  for (bool folderToo : {false, true}) {
    RefusingDisk disk(false, !folderToo);
    LogLines log;
    EXPECT_FALSE(Settings::OpenFile(path_));
    EXPECT_FALSE(Settings::IsPersistent());
    EXPECT_EQ(Settings::GetInt("Zulon"), 300);
    EXPECT_EQ(Settings::GetString("Name"), "Ana");
    EXPECT_TRUE(Settings::SetInt("Zulon", 10));
    EXPECT_EQ(Settings::GetInt("Zulon"), 10) << "this run's change is kept";
    // The count is asserted and not merely expected, since the next line indexes the first entry.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("cannot be written"), std::string::npos) << log.lines[0];
  }
  ASSERT_TRUE(Settings::OpenFile(path_));
  EXPECT_EQ(Settings::GetInt("Zulon"), 300) << "the file was never changed";
}

TEST_F(SettingsTest, UnwritableFolderIsNotADamagedFile) {
  ASSERT_TRUE(Settings::OpenFile(path_));
  Settings::SetInt("Zulon", 300);
  Settings::Close();
  {
    // The file itself may be written, but no journal can be made beside it. That has to be told
    // apart from damage, or a good file would be moved aside.
    RefusingDisk disk(true, false);
    LogLines log;
    EXPECT_FALSE(Settings::OpenFile(path_));
    EXPECT_EQ(Settings::GetInt("Zulon"), 300);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].find("damaged"), std::string::npos) << log.lines[0];
  }
  {
    RefusingDisk disk(true, false);
    LogLines log;
    // The name does not exist, so the disk refuses to create it. The store still works from
    // memory, as the write and read below show.
    EXPECT_FALSE(Settings::OpenFile((dir_ / "new.sqlite").string())) << "no file and no folder to make it in";
    Settings::SetInt("k", 1);
    EXPECT_EQ(Settings::GetInt("k"), 1);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].find("damaged"), std::string::npos) << log.lines[0];
  }
  // Looks at the names in the folder itself, since a log without the word does not prove that no
  // file was renamed.
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos) << "nothing moved aside";
}

namespace {
std::vector<fs::path> DamagedCopies(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::string n = e.path().filename().string();
    // The rfind at position 0 tests for a prefix. A journal moved along with its database ends in
    // -wal and is left out, so one damaged database counts once.
    if (n.rfind("settings.sqlite.damaged-", 0) == 0 && n.find("-wal") == std::string::npos) out.push_back(e.path());
  }
  return out;
}
}  // namespace

TEST_F(SettingsTest, DamagedFileIsKeptAsideAndAFreshFileTakesOver) {
  const std::string original = "this is not a database, but it is the player's file";
  {
    // The inner scope closes the stream, so the bytes are on disk before the store opens the file.
    std::ofstream out(path_, std::ios::binary);
    out << original;
  }
  LogLines log;
  EXPECT_TRUE(Settings::OpenFile(path_));
  EXPECT_TRUE(Settings::IsPersistent());
  std::vector<fs::path> aside = DamagedCopies(dir_);
  ASSERT_EQ(aside.size(), 1u);
  std::ifstream in(aside[0], std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, original);
  ASSERT_EQ(log.lines.size(), 1u);
  // The one line has to name both the copy and the original path, so a reader can find the file
  // that was set aside.
  EXPECT_NE(log.lines[0].find(aside[0].filename().string()), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[0].find(path_), std::string::npos) << log.lines[0];
  Settings::SetInt("k", 1);
  Settings::Close();
  ASSERT_TRUE(Settings::OpenFile(path_)) << "the next launch uses the fresh file";
  EXPECT_EQ(Settings::GetInt("k"), 1);
  // Still one copy: the second opening found a sound file and set nothing aside.
  EXPECT_EQ(DamagedCopies(dir_).size(), 1u);
}

TEST_F(SettingsTest, DamagedFileCarriesOverEveryReadableRow) {
  ASSERT_TRUE(Settings::OpenFile(path_));
  // 50 integers with one text and one float make the 52 rows that the log line must report.
  for (int i = 0; i < 50; ++i) Settings::SetInt("Star" + std::to_string(i), i);
  Settings::SetString("Name", "Ana");
  Settings::SetFloat("Volume", 0.25f);
  Settings::Close();
  // Another table of the file is broken; the settings rows are still readable.
  int root = 0;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE junk(x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 2000) INSERT INTO junk SELECT randomblob(100) FROM n;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = 'junk'", -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    root = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    // Closing the last connection folds the journal into the main file, so the page overwritten
    // below is the current one.
    sqlite3_close(db);
  }
  {
    // Opening for both reading and writing keeps the existing content; writing alone would empty
    // the file.
    std::fstream f(path_, std::ios::binary | std::ios::in | std::ios::out);
    // SQLite numbers pages from 1, so page 5 would start at 4 * 4096 = 16384. The offset relies on
    // a page size of 4096.
    f.seekp(static_cast<std::streamoff>(root - 1) * 4096);
    std::string garbage(4096, '\xAB');
    f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  }
  LogLines log;
  // The damage lies in a table that holds no settings, yet the file is still replaced. The result
  // is true because the fresh file can be written.
  EXPECT_TRUE(Settings::OpenFile(path_));
  EXPECT_EQ(DamagedCopies(dir_).size(), 1u);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("52 readable rows"), std::string::npos) << log.lines[0];
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Settings::GetInt("Star" + std::to_string(i), -1), i);
  EXPECT_EQ(Settings::GetString("Name"), "Ana");
  EXPECT_EQ(Settings::GetFloat("Volume"), 0.25f);
}

TEST_F(SettingsTest, CopiesStartingTogetherWaitForTheLock) {
  // Three copies of the game on an empty folder, many times over: none may fail to open.
  for (int round = 0; round < 12; ++round) {
    // The folder is not created here, so the copies also compete to make it, besides the file and
    // its table.
    fs::path folder = dir_ / ("round" + std::to_string(round));
    std::string file = (folder / "settings.sqlite").string();
    std::vector<pid_t> children;
    for (int c = 0; c < 3; ++c) {
      // An SQLite connection must not be carried across a fork. The parent therefore opens the
      // file after the children have ended and goes back to memory before the next round.
      pid_t pid = fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        int failures = 0;
        // Any log line counts as a failure, so a copy that opened the file but complained on the
        // way does not pass. The listener stays until after Close to catch complaints made there
        // too.
        int id = engine::Log::AddListener([&failures](const std::string& m, const std::string&, engine::LogKind) {
          ++failures;
          fprintf(stderr, "child: %s\n", m.c_str());
        });
        bool ok = Settings::OpenFile(file) && Settings::SetInt("copy" + std::to_string(c), c);
        Settings::Close();
        engine::Log::RemoveListener(id);
        // _exit ends the child without running the parent's exit handlers or flushing its copied
        // output buffers, and without going on into the rest of the test.
        _exit(ok && failures == 0 ? 0 : 1);
      }
      children.push_back(pid);
    }
    for (pid_t pid : children) {
      int status = 0;
      ASSERT_EQ(waitpid(pid, &status, 0), pid);
      // The exit status has a meaning only after a normal exit, so a child killed by a signal is
      // caught by the first half.
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    ASSERT_TRUE(Settings::OpenFile(file));
    // The three keys together show that no copy replaced the file another one had written to.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Settings::GetInt("copy" + std::to_string(c), -1), c);
    Settings::UseMemory();
  }
}

TEST_F(SettingsTest, TheEngineCheckpointsAtAPauseAndAtSceneLoads) {
  engine::Engine world;
  engine::Engine::RegisterScene("Next", [] {});
  ASSERT_TRUE(Settings::OpenFile(path_));
  Settings::Checkpoint();
  Settings::SetInt("paused", 1);
  // The value is still in the journal alone, so finding it after the pause can only come from a
  // checkpoint made by the pause. The scene load below is checked the same way.
  EXPECT_FALSE(IntInMainFile(path_, "paused").has_value());
  world.SetApplicationPaused(true);
  EXPECT_EQ(IntInMainFile(path_, "paused"), 1);
  world.SetApplicationPaused(false);
  Settings::SetInt("loaded", 2);
  EXPECT_FALSE(IntInMainFile(path_, "loaded").has_value());
  world.LoadSceneImmediately("Next");
  EXPECT_EQ(IntInMainFile(path_, "loaded"), 2);
}

TEST_F(SettingsTest, ASalvageGoesOnPastADamagedPageOfTheRows) {
  ASSERT_TRUE(Settings::OpenFile(path_));
  {
    // One transaction makes this a single commit instead of 2000.
    Settings::Transaction t;
    for (int i = 0; i < 2000; ++i) Settings::SetString("Key" + std::to_string(i), std::string(60, 'a' + i % 26));
    ASSERT_TRUE(t.Commit());
  }
  Settings::Close();
  std::vector<int> leaves;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // dbstat lists a table's pages and needs an SQLite built with it. Ordering by path gives the
    // leaves in tree order, so the middle entry has rows on both sides.
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT pageno FROM dbstat WHERE name = 'settings' AND pagetype = 'leaf' "
                                 "ORDER BY path",
                                 -1, &st, nullptr),
              SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW) leaves.push_back(sqlite3_column_int(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
  ASSERT_GT(leaves.size(), 10u);
  {
    std::fstream f(path_, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(leaves[leaves.size() / 2] - 1) * 4096);
    std::string garbage(4096, '\xCD');
    f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  }
  EXPECT_TRUE(Settings::OpenFile(path_));
  int carried = 0;
  for (int i = 0; i < 2000; ++i) carried += Settings::HasKey("Key" + std::to_string(i));
  EXPECT_LT(carried, 2000) << "the damaged page's rows are gone";
  // A row holds at least 60 bytes of text, so a page of 4096 bytes has at most 68 rows. Losing one
  // page leaves at least 1932.
  EXPECT_GT(carried, 1900) << "every other page's rows are carried";
  EXPECT_TRUE(Settings::HasKey("Key0"));
  // 1999 % 26 is 23, so the text is sixty times the letter x.
  EXPECT_EQ(Settings::GetString("Key1999"), std::string(60, 'a' + 1999 % 26)) << "rows after the damage too";
}

// Integer reads are remembered between changes: each kind of change, and a reopen of a
// file changed while the store was closed, shows at the very next read of a key already
// read (a missing key's default included).
TEST_F(SettingsTest, RememberedReadsFollowEveryChange) {
  ASSERT_TRUE(Settings::OpenFile(path_));
  Settings::SetInt("Zulon", 7);
  struct Case {
    const char* name;
    std::function<void()> change;
    int expected;
  };
  // The cases run in order and build on each other: the second expects the 8 set by the first, and
  // the uncommitted transaction falls back to the 11 committed before it. The value -1 means a
  // missing key, so no case may store it.
  const std::vector<Case> cases = {
      {"set", [] { Settings::SetInt("Zulon", 8); }, 8},
      {"another key set", [] { Settings::SetInt("Other", 1); }, 8},
      {"set as a text", [] { Settings::SetString("Zulon", "x"); }, -1},
      {"set back", [] { Settings::SetInt("Zulon", 9); }, 9},
      {"deleted", [] { Settings::DeleteKey("Zulon"); }, -1},
      {"set again", [] { Settings::SetInt("Zulon", 10); }, 10},
      {"all deleted", [] { Settings::DeleteAll(); }, -1},
      {"set in a committed transaction",
       [] {
         Settings::Transaction t;
         Settings::SetInt("Zulon", 11);
         EXPECT_EQ(Settings::GetInt("Zulon", -1), 11) << "its own write";
         EXPECT_TRUE(t.Commit());
       },
       11},
      {"set in a transaction left without commit",
       [] {
         Settings::Transaction t;
         Settings::SetInt("Zulon", 12);
         EXPECT_EQ(Settings::GetInt("Zulon", -1), 12) << "its own write";
       },
       11},
      {"a failed write in a transaction",
       [] {
         Settings::Transaction t;
         Settings::SetInt("Zulon", 13);
         EXPECT_EQ(Settings::GetInt("Zulon", -1), 13);
         Settings::FailWriteForTesting(1);
         Settings::SetInt("Other", 2);
         // The rollback has to drop the remembered 13 while the transaction object still exists,
         // not when its scope ends.
         EXPECT_EQ(Settings::GetInt("Zulon", -1), 11) << "rolled back at once";
       },
       11},
      {"the file changed while closed",
       [this] {
         // The change goes through another connection while the store is closed, so reopening has
         // to forget the remembered 11.
         Settings::Close();
         sqlite3* db = nullptr;
         ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
         ASSERT_EQ(sqlite3_exec(db, "UPDATE settings SET value = 14 WHERE key = 'Zulon'", nullptr, nullptr, nullptr),
                   SQLITE_OK);
         sqlite3_close(db);
         ASSERT_TRUE(Settings::OpenFile(path_));
       },
       14},
      {"a fresh store in memory", [] { Settings::UseMemory(); }, -1},
  };
  for (const Case& c : cases) {
    // Reads the key before the change so that there is a remembered answer, which may be that the
    // key is missing.
    EXPECT_EQ(Settings::GetInt("Zulon", -1), Settings::GetInt("Zulon", -1)) << c.name;
    c.change();
    EXPECT_EQ(Settings::GetInt("Zulon", -1), c.expected) << c.name;
    // A key remembered as missing must give this call's default, -2, and not the -1 passed by the
    // read before it.
    EXPECT_EQ(Settings::GetInt("Zulon", -2), c.expected == -1 ? -2 : c.expected) << c.name << ": its own default";
  }
}
