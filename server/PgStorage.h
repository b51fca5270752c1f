#pragma once

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/Storage.h"

namespace server {

// PostgreSQL through libpq, for a server whose players outgrow one machine's SQLite file.
// A small pool of connections serves the request threads; races between them are settled by
// the database (unique constraints, row locks, conditional updates), never by a lock here.
// The schema is built by the same numbered migrations as the SQLite file, recorded in
// `schema_version`.
class PgStorage : public Storage {
 public:
  // `conninfo` is a libpq connection string or URI; it may hold a password, so it is never
  // logged. Throws std::runtime_error when no connection can be made or the schema is newer.
  // `schemaVersion` < 0 brings the database to the latest schema.
  explicit PgStorage(const std::string& conninfo, int poolSize = 8, int schemaVersion = -1);
  ~PgStorage() override;
  PgStorage(const PgStorage&) = delete;
  PgStorage& operator=(const PgStorage&) = delete;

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
  // The newest reports kept, as on SQLite.
  static constexpr int kMaxReports = 10000;

  class Connection;

 private:
  class Lease;
  Lease Acquire();
  void Release(std::unique_ptr<Connection> connection);
  void Migrate(int target);
  Season RollFrom(const std::string& statistic, int fromVersion, int64_t nextReset, bool always);

  std::string conninfo_;
  size_t poolSize_;
  std::mutex poolMutex_;
  std::condition_variable poolFree_;
  std::vector<std::unique_ptr<Connection>> idle_;
  size_t open_ = 0;
  std::atomic<int64_t> lastPurge_{0};
};

}  // namespace server
