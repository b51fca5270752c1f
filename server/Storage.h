#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace server {

struct PlayerRecord {
  std::string id;
  std::string displayName;
  std::string avatarUrl;
  std::string country;
};

struct LoginOutcome {
  std::string playerId;
  bool newlyCreated = false;
};

struct LeaderboardRow {
  std::string playerId;
  std::string displayName;
  std::string avatarUrl;
  std::string country;
  int position = 0;  // from 1
  int64_t value = 0;
};

struct Season {
  int version = 0;
  int64_t nextReset = 0;  // unix seconds
};

struct GiftCodeRecord {
  std::string code;
  std::string endDate;    // "yyyy-MM-dd", the last day it is valid (UTC)
  std::string giftsJson;  // the gift list as JSON text
};

// One analytics event of a batch: a name, optionally a named whole number.
struct EventRecord {
  std::string name;
  std::string param;
  std::optional<int64_t> value;
};

// One error report as the form received it.
struct ReportRecord {
  int64_t received = 0;  // unix seconds
  std::string header;    // the header's JSON text
  std::string text;
};

enum class RedeemResult { Redeemed, Replayed, AlreadyUsed, Unknown, Expired };

// A tournament battle the server opened: its score is taken once.
struct TournamentBattle {
  std::string battleId;
  std::string playerId;
  int map = 0;
  int64_t started = 0;  // unix seconds
};

enum class BattleScoreResult { Posted, AlreadyScored, NoBattle };

enum class SeasonClaimResult { Claimed, Replayed, AlreadyClaimed, OtherRequest };

// The reads every player makes often; each must walk an index, never the whole table.
enum class HotQuery { Top, Position, GiftCode, Mail };

// Everything the server keeps, behind one interface so another database engine can serve it.
// Every call is atomic: a write either happens whole or not at all. Implementations are safe
// to call from several threads at once.
class Storage {
 public:
  virtual ~Storage() = default;

  // Players, devices, accounts and sessions. Digests only: device ids, tokens and passwords
  // never reach the storage in clear.
  virtual LoginOutcome LoginDevice(const std::string& deviceDigest, int64_t now) = 0;
  // The device now belongs to the player, whoever held it before.
  virtual void LinkDevice(const std::string& deviceDigest, const std::string& playerId) = 0;
  // False when the name is taken.
  virtual bool CreateAccount(const std::string& name, const std::string& passwordHash, const std::string& playerId,
                             int64_t now) = 0;
  // The stored hash and the player of an account name.
  virtual std::optional<std::pair<std::string, std::string>> FindAccount(const std::string& name) = 0;
  virtual std::string NewPlayer(int64_t now) = 0;
  virtual std::optional<PlayerRecord> FindPlayer(const std::string& playerId) = 0;
  virtual void UpdateProfile(const std::string& playerId, const std::optional<std::string>& displayName,
                             const std::optional<std::string>& avatarUrl,
                             const std::optional<std::string>& country) = 0;
  virtual void AddSession(const std::string& tokenDigest, const std::string& playerId, int64_t expires) = 0;
  // The player of a live session; expired sessions are dropped.
  virtual std::optional<std::string> SessionPlayer(const std::string& tokenDigest, int64_t now) = 0;

  // Statistics in seasons: best value per player per version.
  virtual Season CurrentSeason(const std::string& statistic, int64_t now, int64_t seasonSeconds) = 0;
  // Closes the season: every player's season best raises their "HallOfFame" value, the
  // version goes up by one and the next reset moves on.
  virtual Season RollSeason(const std::string& statistic, int64_t nextReset) = 0;
  // Keeps the better of the stored and the new value.
  virtual void PostStatistic(const std::string& statistic, int version, const std::string& playerId, int64_t value) = 0;
  virtual std::vector<LeaderboardRow> Leaderboard(const std::string& statistic, int version, int start, int max,
                                                  const std::vector<std::string>* onlyPlayers) = 0;
  // The player's own row, with position; none when the player has no value in that version.
  virtual std::optional<LeaderboardRow> LeaderboardEntry(const std::string& statistic, int version,
                                                         const std::string& playerId) = 0;
  // Tournament battles: opened at their start, scored once. The score is taken and the
  // statistic posted in one write, so a second post for the battle is refused whole.
  virtual void OpenBattle(const TournamentBattle& battle) = 0;
  virtual std::optional<TournamentBattle> FindBattle(const std::string& battleId) = 0;
  virtual BattleScoreResult PostBattleScore(const std::string& battleId, const std::string& playerId,
                                            const std::string& statistic, int version, int64_t value) = 0;
  // One prize claim per player and season (a unique constraint), its answer kept under the
  // request id: the same request again gets the recorded answer (Replayed), another request
  // for a claimed season is refused (AlreadyClaimed), and a request id already used for
  // another season is refused (OtherRequest).
  virtual SeasonClaimResult ClaimSeason(const std::string& playerId, const std::string& statistic, int version,
                                        const std::string& requestId, const std::string& answerJson,
                                        std::string& recordedAnswer) = 0;
  virtual std::vector<std::string> Friends(const std::string& playerId) = 0;
  virtual void AddFriend(const std::string& playerId, const std::string& friendId) = 0;

  // Key-value data: per player (player = true) or internal (player = false).
  virtual std::map<std::string, std::string> PlayerData(const std::string& playerId, bool internal) = 0;
  virtual void SetPlayerData(const std::string& playerId, bool internal,
                             const std::map<std::string, std::string>& values) = 0;
  // Compare-and-set of one internal value: false when the stored value is no longer `expected`.
  virtual bool ReplaceInternal(const std::string& playerId, const std::string& key,
                               const std::optional<std::string>& expected, const std::string& value) = 0;
  virtual std::vector<std::string> AllPlayers() = 0;

  virtual std::map<std::string, std::string> TitleData() = 0;
  virtual void SetTitleData(const std::string& key, const std::optional<std::string>& value) = 0;

  virtual void PutGiftCode(const GiftCodeRecord& code) = 0;
  virtual std::optional<GiftCodeRecord> FindGiftCode(const std::string& code) = 0;
  virtual std::vector<std::string> RedeemedCodes(const std::string& playerId) = 0;
  // One claim per player and code, and one answer per request id: a request id seen before
  // gives its recorded code and answer back (Replayed).
  virtual RedeemResult Redeem(const std::string& playerId, const std::string& code, const std::string& requestId,
                              const std::string& today, std::string& answerJson) = 0;

  // The engine's plan for one hot read, as text, so a check can tell an index walk from a scan.
  virtual std::string QueryPlan(HotQuery query) = 0;
  // Fills a leaderboard with `count` made-up players ("seed<n>", values from `seed`) ranked
  // behind nobody's real time, for load checks.
  virtual void SeedLeaderboard(const std::string& statistic, int version, int count, int64_t seed) = 0;
  // Analytics batches and error reports. A storage that keeps none refuses with an exception
  // (the request then fails plainly).
  // Stores a batch whole under its id, counted on `day` ("yyyy-MM-dd"); false (nothing
  // stored) when that batch id was stored before.
  virtual bool RecordEvents(const std::string& batchId, const std::string& day,
                            const std::vector<EventRecord>& events) {
    (void)batchId, (void)day, (void)events;
    throw std::runtime_error("this storage keeps no analytics events");
  }
  // Events of a day by name.
  virtual std::map<std::string, int64_t> EventCounts(const std::string& day) {
    (void)day;
    throw std::runtime_error("this storage keeps no analytics events");
  }
  // Keeps the newest reports only (a bounded table).
  virtual void AddReport(const ReportRecord& report) {
    (void)report;
    throw std::runtime_error("this storage keeps no error reports");
  }
  // The newest first.
  virtual std::vector<ReportRecord> LatestReports(int max) {
    (void)max;
    throw std::runtime_error("this storage keeps no error reports");
  }
};

}  // namespace server
