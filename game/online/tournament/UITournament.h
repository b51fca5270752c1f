#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/online/backend/BackendRecords.h"
#include "game/online/tournament/PvPRankingDatabase.h"
#include "game/online/tournament/TournamentViews.h"
#include "game/presentation/screen/UIBase.h"
#include "game/presentation/text/TextInObj.h"

namespace engine {
class Sprite;
}

namespace game {

struct SeasonClaimAnswer;

// A map of the tournament table: the map whose tournament waves and layout are played, and
// the name shown for it.
struct TournamentMapInfo {
  int map = 0;
  std::string nameMap;
};

// The tournament table, read from "campaign/TournamentMaps" ({"maps": [{"map", "nameMap"}]};
// the backend's title value "Tournament" indexes it). A malformed text or entry gives an
// empty table and one log line.
std::vector<TournamentMapInfo> ParseTournamentMaps(const std::string& text);
std::vector<TournamentMapInfo> LoadTournamentMaps();

// The buy-a-battle board: Zulon or a rewarded video pays for one battle without a ticket.
class UIBuyTicket : public UIBase {
 public:
  int cost = 1000;
  engine::Handle<TextInObj> txtCost;
  // The board's toast line ("Not Enough Coin").
  engine::Handle<TextInObj> txtToast;
  // What runs once a battle has been paid for.
  std::function<void()> onVideo;

  void Start() override;
  using UIBase::Show;
  void Show(std::function<void()> action);
  void OnClickCoin();
  void OnClickVideo();

  static constexpr const char* kNotEnoughCoin = "Not Enough Coin";
};

// The tournament board of the map screen: tickets, the season's map, its top 50, the hall
// of fame, the player's row and league, and the season countdown on the server clock.
class UITournament : public UIBase {
 public:
  std::vector<TournamentMapInfo> tournamentMapInfos;
  int maxTicket = 5;
  engine::Handle<TextInObj> txtTicket;
  engine::Handle<UIBuyTicket> UiBuyTicket;
  // Set from the tournament start until a campaign map is picked.
  bool isClickStart = false;
  // The shown name of the tournament's map, for the loadout board's map panel.
  std::string currentMapName;
  engine::Handle<UICeilLeaderboard> cellMe;
  engine::Handle<engine::SpriteRenderer> imgCurrentRank;
  engine::Handle<TextInObj> txtCurrentRank;
  engine::Handle<TextInObj> txtMapName;
  std::shared_ptr<const engine::Sprite> iconAvatarDefault;
  std::vector<PlayerLeaderboardEntry> listLeaderboard;
  std::vector<PlayerLeaderboardEntry> listLeaderboardHallOfFame;
  engine::Handle<UITournamentSeasonRank> UiTournamentSeasonRank;
  engine::Handle<UITournamentHallOfFame> UiTournamentHallOfFame;
  engine::Handle<UIRewardTournament> UiRewardTournament;
  engine::Handle<UITakeReward> UiTakeReward;
  // The end of the season in seconds since 1970 (UTC); 0 until known.
  double nextReset = 0;
  double timeReset = 0;
  engine::Handle<TextInObj> txtTimeReset;
  // Its x scale is the part of a week left.
  engine::Handle<engine::GameObject> imgProgressTime;
  float progressFill = 1.0f;
  std::shared_ptr<const PvPRankingDatabase> dataRank;

  // The stored tickets; the setter stores the value unchanged.
  static int currentTicket();
  static void SetCurrentTicket(int tickets);
  static std::string dateResetTicket();
  static void SetDateResetTicket(const std::string& date);
  // The season whose prizes were settled last.
  static int currentVersion();
  static void SetCurrentVersion(int version);

  void OnEnable() override;
  void Start() override;

  // The daily refill: to maxTicket once per network day, then the VIP bonus.
  void CheckResetTicket();
  void CheckTicket();
  void OnClickStart();
  void OnClickRank();
  void OnClickClose() { Hide(); }
  void LoadLargeData();
  // The countdown at a tick of the server clock.
  void CountDown(double time);
  // Grants a season's prizes as the server answered them and settles the season.
  void CheckReward(const SeasonClaimAnswer& answer, int version);
  // "1D:2H:3M:4S" for a time left; "???" at 0 or below.
  static std::string CountdownText(double secondsLeft);
  // The map of the title value, or none (one log line) when the table does not hold it.
  const TournamentMapInfo* CurrentMap() const;

  static constexpr const char* kKeyTicket = "TicketTournament";
  static constexpr const char* kKeyDateReset = "DateResetTournament";
  static constexpr const char* kKeyVersion = "VersionTournament";
  // A season claim sent and not yet stored: its season and request id, kept until the
  // prizes are stored so a lost answer is asked for again under the same id.
  static constexpr const char* kKeyClaimVersion = "TournamentClaimVersion";
  static constexpr const char* kKeyClaimRequest = "TournamentClaimRequest";

 private:
  void StartAction();
  void OwnEntry(const std::vector<PlayerLeaderboardEntry>& entries, int version,
                const std::optional<std::string>& next);
  void ClaimSeason(int version);
};

}  // namespace game
