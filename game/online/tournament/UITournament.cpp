/*
 * Runs the tournament board: daily tickets, the start of a battle, the leaderboards, the season
 * countdown and the claim of last season's prizes. Start sends the backend requests, and their
 * answers come back through callbacks that hold handles, because the board may be gone by then.
 * The answer for the player's own entry leads to OwnEntry, which starts a claim when the season
 * number has changed, fills the player's row and sets the end time for CountDown. Tickets, the
 * settled season and an open claim live in Settings, so they outlast the board. Settings
 * transactions keep the claim's related values in step.
 */
#include "game/online/tournament/UITournament.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/battle/Sub_UISelectBeginPlay.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/foundation/time/TimeFromToGoogle.h"
#include "game/online/Advertisements.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/online/giftcode/DataAllItemReward.h"
#include "game/progression/VipManager.h"

namespace game {

namespace {

using engine::Settings;

void SetText(const engine::Handle<TextInObj>& t, const std::string& text) {
  if (TextInObj* label = t.Get()) label->SetTex(text);
}

// "yyyy-MM-ddTHH:mm:ssZ" as seconds since 1970 (UTC); none when it does not read.
std::optional<double> UnixOf(const std::string& text) {
  // All seven fields must be read, the last being the letter Z. "1970-01-02T00:00:01Z" gives
  // 86401, while a text with fractions of a second stops at the dot and is refused.
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 7 || tail != 'Z')
    return std::nullopt;
  const std::chrono::year_month_day day{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                                        std::chrono::day{static_cast<unsigned>(d)}};
  // day.ok() rejects dates that don't exist, such as 30 February. A second of 60 is let through,
  // as UTC has leap seconds.
  if (!day.ok() || h > 23 || mi > 59 || s > 60) return std::nullopt;
  const auto days = std::chrono::sys_days{day}.time_since_epoch().count();
  return static_cast<double>(days) * 86400.0 + h * 3600.0 + mi * 60.0 + s;
}

// Seconds from 0001-01-01 to 1970-01-01: the smallest date-time in seconds since 1970.
constexpr double kSmallestDateTime = -62135596800.0;

// A whole number with group separators ("N0").
std::string GroupedNumber(long long n) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three. For 1234567 that
    // is before the 2 (six left) and before the 5 (three left), giving 1,234,567. The test on i
    // prevents a leading comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return n < 0 ? "-" + out : out;
}

}  // namespace

std::vector<TournamentMapInfo> ParseTournamentMaps(const std::string& text) {
  using nlohmann::json;
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.value("maps", json()).is_array()) {
    engine::Log::Error("Tournament table: not an object with a list \"maps\"; no tournament maps");
    return {};
  }
  std::vector<TournamentMapInfo> maps;
  for (const json& m : doc["maps"]) {
    // The number is checked as 64 bits before it is narrowed to int, so a huge value is refused
    // instead of wrapping into the range. One bad entry drops the whole table: CurrentMap picks by
    // position, and leaving out a single entry would shift the ones after it.
    if (!m.is_object() || !m.value("map", json()).is_number_integer() || !m.value("nameMap", json()).is_string() ||
        m["map"].get<int64_t>() < 1 || m["map"].get<int64_t>() > 100000) {
      engine::Log::Error("Tournament table: an entry needs a map number and a \"nameMap\"; no tournament maps");
      return {};
    }
    maps.push_back({m["map"].get<int>(), m["nameMap"].get<std::string>()});
  }
  return maps;
}

std::vector<TournamentMapInfo> LoadTournamentMaps() {
  auto text = engine::Assets::LoadText("campaign/TournamentMaps");
  if (!text) {
    engine::Log::Error("Tournament table: campaign/TournamentMaps is missing; no tournament maps");
    return {};
  }
  return ParseTournamentMaps(*text);
}

// ---- The buy-a-battle board ----

void UIBuyTicket::Start() { SetText(txtCost, std::to_string(cost)); }

// Stores what the payment is for, then clears the toast so that an earlier refusal is not still on
// view. The base method needs its full name, since a plain Show() inside this class could be
// mistaken for this overload.
void UIBuyTicket::Show(std::function<void()> action) {
  onVideo = std::move(action);
  SetText(txtToast, "");
  UIBase::Show();
}

void UIBuyTicket::OnClickCoin() {
  // A balance equal to the cost is enough: 1000 Zulon at a cost of 1000 leaves 0. The money is
  // taken before the action runs.
  if (Data_MoneyGame::GetZulon() < cost) {
    SetText(txtToast, kNotEnoughCoin);
    return;
  }
  Data_MoneyGame::SetZulon(Data_MoneyGame::GetZulon() - cost);
  if (onVideo) onVideo();
}

void UIBuyTicket::OnClickVideo() {
  Advertisements* ads = Advertisements::Ins.Get();
  if (!ads) return;
  engine::Handle<UIBuyTicket> self(this);
  // The video ends later, when the board may no longer exist, so the handle is looked up again at
  // that point. A video not watched to the reward runs nothing.
  ads->ShowRewardedVideo([self](bool watched) {
    UIBuyTicket* board = self.Get();
    if (watched && board && board->onVideo) board->onVideo();
  });
}

// ---- The tournament board ----

int UITournament::currentTicket() { return Settings::GetInt(kKeyTicket, 0); }
void UITournament::SetCurrentTicket(int tickets) { Settings::SetInt(kKeyTicket, tickets); }
std::string UITournament::dateResetTicket() { return Settings::GetString(kKeyDateReset, ""); }
void UITournament::SetDateResetTicket(const std::string& date) { Settings::SetString(kKeyDateReset, date); }
// The default 0 means that no season has been settled on this device. Any positive season number
// then differs from it, and OwnEntry starts a claim.
int UITournament::currentVersion() { return Settings::GetInt(kKeyVersion, 0); }
void UITournament::SetCurrentVersion(int version) { Settings::SetInt(kKeyVersion, version); }

// Runs whenever the board is enabled, so reopening it on a new day refills the tickets without a
// restart.
void UITournament::OnEnable() { CheckResetTicket(); }

void UITournament::CheckResetTicket() {
  const std::string today = TimeFromToGoogle::NowShortString();
  // Any date other than the stored one triggers the refill, as the two are compared as text and
  // not by order. With maxTicket 5 and a VIP bonus of 2, a player with 3 tickets left gets 7, not
  // 10.
  if (dateResetTicket().empty() || dateResetTicket() != today) {
    SetDateResetTicket(today);
    // Tickets left over from the day before are not kept.
    SetCurrentTicket(maxTicket);
    // Has to follow the reset to maxTicket: it adds to the stored count, and the reset would wipe
    // out a bonus added earlier.
    CheckTicket();
  }
  SetText(txtTicket, std::to_string(currentTicket()));
}

void UITournament::CheckTicket() {
  const float bonus = VipManager::GetValueBenefitStatic(TypeBenefit::TicketTournament);
  // The cast drops any fraction, so a bonus of 2.5 adds 2 tickets.
  if (bonus > 0) SetCurrentTicket(currentTicket() + static_cast<int>(bonus));
}

// The title value is a position in the table, counted from 0, and not a map number. Without a
// manager, position 0 is used. The returned pointer is valid until tournamentMapInfos changes.
const TournamentMapInfo* UITournament::CurrentMap() const {
  const MyPlayFabManager* m = MyPlayFabManager::Instance.Get();
  const int index = m ? m->currentMapTournament : 0;
  if (index < 0 || index >= static_cast<int>(tournamentMapInfos.size())) {
    engine::Log::Error("Tournament: the title value " + std::to_string(index) + " names no map of the table (" +
                       std::to_string(tournamentMapInfos.size()) + " maps); the board has no map to start");
    return nullptr;
  }
  return &tournamentMapInfos[static_cast<size_t>(index)];
}

void UITournament::Start() {
  const TournamentMapInfo* info = CurrentMap();
  currentMapName = info ? info->nameMap : std::string();
  SetText(txtMapName, currentMapName);
  MyPlayFabManager* m = MyPlayFabManager::Instance.Get();
  if (!m) return;
  engine::Handle<UITournament> self(this);
  // Asks for the player's own entry. The answer also carries the season number and the end of the
  // season, so the claim and the countdown both depend on it.
  m->GetLeaderboardAroundMe(
      "Tournament", 1,
      [self](const LeaderboardAroundResult& r) {
        if (UITournament* board = self.Get()) board->OwnEntry(r.leaderboard, r.version, r.nextReset);
      },
      nullptr);
  m->GetLeaderboard(
      "HallOfFame", false, 100,
      [self](const std::vector<PlayerLeaderboardEntry>& rows) {
        UITournament* board = self.Get();
        if (!board) return;
        // The rows are stored before the view reloads, because the view reads them back from this
        // board through List().
        board->listLeaderboardHallOfFame = rows;
        if (UITournamentHallOfFame* view = board->UiTournamentHallOfFame.Get()) view->ReloadData();
      },
      nullptr, 0);
  m->onChangeTimeNow = [self](double time) {
    if (UITournament* board = self.Get()) board->CountDown(time);
  };
  LoadLargeData();
}

void UITournament::LoadLargeData() {
  MyPlayFabManager* m = MyPlayFabManager::Instance.Get();
  if (!m) return;
  engine::Handle<UITournament> self(this);
  m->GetLeaderboard(
      "Tournament", false, 50,
      [self](const std::vector<PlayerLeaderboardEntry>& rows) {
        UITournament* board = self.Get();
        if (!board) return;
        board->listLeaderboard = rows;
        if (UITournamentSeasonRank* view = board->UiTournamentSeasonRank.Get()) view->ReloadData();
      },
      [](const BackendError* e) {
        engine::Log::Error("Tournament: the season's list did not come: " + (e ? e->error : std::string("?")));
      },
      0);
}

void UITournament::OwnEntry(const std::vector<PlayerLeaderboardEntry>& entries, int version,
                            const std::optional<std::string>& next) {
  // Compares the running season with the one settled last. A season number of 0 or below starts no
  // claim, so the previous season that ClaimSeason works out is never negative.
  if (version != currentVersion() && version > 0) ClaimSeason(version);
  const PvPRankingDatabase* leagues = nullptr;
  if (DataController* d = DataController::Ins.Get(); d && d->dataItem && d->dataItem->rankData)
    leagues = d->dataItem->rankData.get();
  // An empty list means that the player has no entry yet. The score counts as 0, which still picks
  // a league, and the row gets its placeholder texts.
  const int score = entries.empty() ? 0 : entries[0].StatValue;
  if (UICeilLeaderboard* me = cellMe.Get()) me->SetData(entries.empty() ? nullptr : &entries[0]);
  if (const PvPRanking* league = leagues ? leagues->GetPvPRanking(score) : nullptr) {
    DataController* d = DataController::Ins.Get();
    if (engine::SpriteRenderer* icon = imgCurrentRank.Get(); icon && d && d->dataItem)
      if (auto picture = d->dataItem->GetIconItem(RankingName(league->league))) {
        const engine::Vector2 size = icon->Size();
        icon->SetSprite(picture);
        icon->SetSize(size);
        icon->SetColor(engine::Color::White());
      }
    std::string title = LeagueTitle(league->league);
    // Only a player with an entry sees the title in capitals: "Gold" becomes "GOLD". The change to
    // unsigned char is needed because toupper is undefined for negative char values.
    if (!entries.empty())
      std::transform(title.begin(), title.end(), title.begin(),
                     [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    SetText(txtCurrentRank, title);
  }
  const std::optional<double> end = next ? UnixOf(*next) : std::nullopt;
  nextReset = std::trunc(end.value_or(kSmallestDateTime));
  // The countdown shows at once instead of at the clock's next tick.
  if (const MyPlayFabManager* m = MyPlayFabManager::Instance.Get(); m && m->timeNowTemp > 0) CountDown(m->timeNowTemp);
}

std::string UITournament::CountdownText(double secondsLeft) {
  if (!(secondsLeft > 0)) return "???";
  // The fraction is cut off, then each unit is taken from the remainder of the larger one. For
  // 93784 seconds: one day leaves 7384, two hours leave 184, three minutes leave 4, giving
  // "1D:2H:3M:4S".
  const long long whole = static_cast<long long>(secondsLeft);
  return GroupedNumber(whole / 86400) + "D:" + GroupedNumber(whole % 86400 / 3600) +
         "H:" + GroupedNumber(whole % 3600 / 60) + "M:" + GroupedNumber(whole % 60) + "S";
}

void UITournament::CountDown(double time) {
  // Both the clock's tick and OwnEntry come through here, so the time is worked out afresh from
  // nextReset and not counted down step by step. A skipped tick therefore causes no drift.
  timeReset = nextReset - time;
  if (!txtTimeReset) return;
  SetText(txtTimeReset, CountdownText(timeReset));
  if (timeReset > 0) {
    // 604800 is a week in seconds: 302400 left gives half a bar, and more than a week still gives
    // a full one. At 0 or below this is skipped, so the bar keeps its last width.
    progressFill = std::clamp(static_cast<float>(timeReset) / 604800.0f, 0.0f, 1.0f);
    if (engine::GameObject* bar = imgProgressTime.Get()) {
      engine::Vector3 scale = bar->transform->LocalScale();
      bar->transform->SetLocalScale({progressFill, scale.y, scale.z});
    }
  }
}

void UITournament::OnClickStart() {
  // Without a ticket the battle does not start here. StartAction is handed to the buy board, which
  // runs it once the coins are taken or the video has been watched.
  if (currentTicket() <= 0) {
    if (UIBuyTicket* buy = UiBuyTicket.Get()) {
      engine::Handle<UITournament> self(this);
      buy->Show([self] {
        if (UITournament* board = self.Get()) board->StartAction();
      });
    }
    return;
  }
  SetText(txtTicket, std::to_string(currentTicket()));
  StartAction();
}

void UITournament::StartAction() {
  // The map is looked up before anything changes, so a failed lookup leaves the mode, the boards
  // and the stored map choice as they were.
  const TournamentMapInfo* info = CurrentMap();
  // Without a map of the table there is nothing to play: the board stays as it is.
  if (!info) return;
  const int map = info->map;
  isClickStart = true;
  if (DataController* d = DataController::Ins.Get()) d->modePlay = ModePlay::TOURNAMENT;
  Hide();
  // The buy board sits on this one and closes with it.
  if (UIBuyTicket* buy = UiBuyTicket.Get()) buy->Hide();
  Data_MapExpStar::SetTypeLevelPlay(3);
  Data_MapExpStar::SetMapCurrent(map);
  Data_MapExpStar::SetPlayMapGift(false);
  Data_MapExpStar::SetMapBranch(false);
  // Comes last because the play mode and the stored map choice must already be those of the
  // tournament when the selection begins.
  Sub_UISelectBeginPlay::OnSelectBeginPlayStatic(map, 0.15f);
}

void UITournament::OnClickRank() {
  if (UIRewardTournament* prizes = UiRewardTournament.Get()) prizes->Show();
}

void UITournament::ClaimSeason(int version) {
  MyPlayFabManager* m = MyPlayFabManager::Instance.Get();
  if (!m) return;
  // The season that has ended is the one before the running one: when the server reports 7, the
  // prizes of 6 are claimed.
  const int previous = version - 1;
  // The same request id until the prizes are stored, so a lost answer is given again.
  std::string requestId = Settings::GetString(kKeyClaimRequest, "");
  // A stored id is reused only for the same season. The default -1 matches no season, as previous
  // is at least 0 here.
  if (requestId.empty() || Settings::GetInt(kKeyClaimVersion, -1) != previous) {
    requestId = MyPlayFabManager::NewRequestId();
    engine::Settings::Transaction tx;
    // Season and id are stored together and before the request goes out. If the game stops while
    // waiting, the next start finds both and repeats the same claim.
    Settings::SetInt(kKeyClaimVersion, previous);
    Settings::SetString(kKeyClaimRequest, requestId);
    tx.Commit();
  }
  engine::Handle<UITournament> self(this);
  m->ClaimSeasonPrizes(
      previous, requestId,
      [self, version](const SeasonClaimAnswer& answer) {
        // Passes on the running season, not the claimed one. Once that number is stored, OwnEntry
        // sees no difference until the next season begins.
        if (UITournament* board = self.Get()) board->CheckReward(answer, version);
      },
      [version](const BackendError* e) {
        const std::string word = e ? e->error : std::string();
        if (word == "SeasonClaimed") {
          // Taken by another device or before a restore: settled, nothing granted here.
          engine::Settings::Transaction tx;
          SetCurrentVersion(version);
          Settings::DeleteKey(kKeyClaimVersion);
          Settings::DeleteKey(kKeyClaimRequest);
          tx.Commit();
        }
        // No score in that season: nothing settles, the next start asks again. Other
        // failures keep the request for the next start.
      });
}

void UITournament::CheckReward(const SeasonClaimAnswer& answer, int version) {
  // Declared outside the transaction's block because the board opens only after that block has
  // ended.
  std::vector<std::optional<IPvPPrize>> shown;
  {
    // The prizes, the settled season and the end of the claim are stored together.
    engine::Settings::Transaction tx;
    // Two answers to the same claim can arrive, for example after the board was started twice. The
    // second finds the season already settled, grants nothing and leaves the shown list empty.
    if (currentVersion() != version) {
      for (const auto& prize : answer.prizes) {
        auto kind = PrizeFromName(prize.kind);
        // A kind this build does not know is passed over, and the other prizes are still handled.
        if (!kind) continue;
        if (*kind == PvPPrizeEnum::Gem) Data_MapExpStar::AddExp(prize.value);
        if (*kind == PvPPrizeEnum::Coin) Data_MoneyGame::AddZulon(prize.value);
        shown.push_back(IPvPPrize{*kind, prize.value});
      }
    }
    SetCurrentVersion(version);
    Settings::DeleteKey(kKeyClaimVersion);
    Settings::DeleteKey(kKeyClaimRequest);
    // When the commit fails, the method ends before the board opens, so prizes that were not
    // stored are not shown as received.
    if (!tx.Commit()) return;
  }
  if (answer.league.empty() || shown.empty()) return;
  if (UITakeReward* take = UiTakeReward.Get()) take->SetData(shown);
}

}  // namespace game
