#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "server/Storage.h"

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// SQLite in WAL mode: one writing connection guarded by a lock, and a pool of read-only
// connections so reads never wait behind a write's flush to disk. The frequent writes go
// through one writer thread that commits whatever waits in one transaction (each write in its
// own savepoint), so one flush to disk serves many players; a write returns only once its
// commit is on disk. The schema is built by numbered migrations recorded in the database's
// user_version, so an older file is brought forward.
class SqliteStorage : public Storage {
 public:
  // Throws std::runtime_error when the file cannot be opened or migrated. `schemaVersion` < 0
  // brings the file to the latest schema.
  explicit SqliteStorage(const std::string& path, int schemaVersion = -1);
  ~SqliteStorage() override;
  SqliteStorage(const SqliteStorage&) = delete;
  SqliteStorage& operator=(const SqliteStorage&) = delete;

  int SchemaVersion();
  static int LatestSchemaVersion();

  LoginOutcome LoginDevice(const std::string& deviceDigest, int64_t now) override;
  void LinkDevice(const std::string& deviceDigest, const std::string& playerId) override;
  bool CreateAccount(const std::string& name, const std::string& passwordHash, const std::string& playerId,
                     int64_t now) override;
  std::optional<std::pair<std::string, std::string>> FindAccount(const std::string& name) override;
  std::string NewPlayer(int64_t now) override;
  std::optional<PlayerRecord> FindPlayer(const std::string& playerId) override;
  void UpdateProfile(const std::string& playerId, const std::optional<std::string>& displayName,
                     const std::optional<std::string>& avatarUrl, const std::optional<std::string>& country) override;
  void AddSession(const std::string& tokenDigest, const std::string& playerId, int64_t expires) override;
  std::optional<std::string> SessionPlayer(const std::string& tokenDigest, int64_t now) override;

  Season CurrentSeason(const std::string& statistic, int64_t now, int64_t seasonSeconds) override;
  Season RollSeason(const std::string& statistic, int64_t nextReset) override;
  void PostStatistic(const std::string& statistic, int version, const std::string& playerId, int64_t value) override;
  std::vector<LeaderboardRow> Leaderboard(const std::string& statistic, int version, int start, int max,
                                          const std::vector<std::string>* onlyPlayers) override;
  std::optional<LeaderboardRow> LeaderboardEntry(const std::string& statistic, int version,
                                                 const std::string& playerId) override;
  void OpenBattle(const TournamentBattle& battle) override;
  std::optional<TournamentBattle> FindBattle(const std::string& battleId) override;
  BattleScoreResult PostBattleScore(const std::string& battleId, const std::string& playerId,
                                    const std::string& statistic, int version, int64_t value) override;
  SeasonClaimResult ClaimSeason(const std::string& playerId, const std::string& statistic, int version,
                                const std::string& requestId, const std::string& answerJson,
                                std::string& recordedAnswer) override;
  std::vector<std::string> Friends(const std::string& playerId) override;
  void AddFriend(const std::string& playerId, const std::string& friendId) override;

  std::map<std::string, std::string> PlayerData(const std::string& playerId, bool internal) override;
  void SetPlayerData(const std::string& playerId, bool internal,
                     const std::map<std::string, std::string>& values) override;
  bool ReplaceInternal(const std::string& playerId, const std::string& key, const std::optional<std::string>& expected,
                       const std::string& value) override;
  std::vector<std::string> AllPlayers() override;

  std::map<std::string, std::string> TitleData() override;
  void SetTitleData(const std::string& key, const std::optional<std::string>& value) override;

  void PutGiftCode(const GiftCodeRecord& code) override;
  std::optional<GiftCodeRecord> FindGiftCode(const std::string& code) override;
  std::vector<std::string> RedeemedCodes(const std::string& playerId) override;
  RedeemResult Redeem(const std::string& playerId, const std::string& code, const std::string& requestId,
                      const std::string& today, std::string& answerJson) override;

  std::string QueryPlan(HotQuery query) override;
  void SeedLeaderboard(const std::string& statistic, int version, int count, int64_t seed) override;
  bool RecordEvents(const std::string& batchId, const std::string& day,
                    const std::vector<EventRecord>& events) override;
  std::map<std::string, int64_t> EventCounts(const std::string& day) override;
  void AddReport(const ReportRecord& report) override;
  std::vector<ReportRecord> LatestReports(int max) override;
  // How many reports are kept; older ones are dropped.
  static constexpr int kMaxReports = 10000;

 private:
  class Statement;
  class Transaction;
  class Reader;
  struct WriteJob {
    std::function<void()> run;
    std::exception_ptr error;
    bool done = false;
  };
  // Runs `work` on the writer thread inside the next group commit and returns its result once
  // that commit is on disk; its exception comes back here, and undoes only its own writes.
  template <class F>
  auto Write(F&& work) -> decltype(work()) {
    using Result = decltype(work());
    if (std::this_thread::get_id() == writerId_) return work();
    WriteJob job;
    if constexpr (std::is_void_v<Result>) {
      job.run = [&] { work(); };
      RunJob(job);
    } else {
      std::optional<Result> result;
      job.run = [&] { result.emplace(work()); };
      RunJob(job);
      return std::move(*result);
    }
  }
  void RunJob(WriteJob& job);
  void WriterLoop();
  void Exec(const char* sql);
  void Migrate(int target);
  Season LoadSeason(const std::string& statistic);

  sqlite3* db_ = nullptr;
  std::recursive_mutex mutex_;
  std::string path_;
  std::mutex readersMutex_;
  std::vector<sqlite3*> readers_;  // idle read-only connections
  std::atomic<int64_t> lastPurge_ = 0;

  std::mutex jobsMutex_;
  std::condition_variable jobsReady_;
  std::condition_variable jobsDone_;
  std::deque<WriteJob*> jobs_;
  bool stopping_ = false;
  std::thread writer_;
  std::thread::id writerId_;
};

}  // namespace server
