/*
 * Fills the tournament's leaderboard rows, league prize rows and received-prize rows from data
 * that other objects hold. The two lists share the paging of UITournamentList and differ only in
 * which vector of the board List returns. A list does not notice changes in that vector, so
 * ReloadData has to run after it is replaced. Avatars and flags go through one picture store keyed
 * by address: a known picture shows at once, another is downloaded and shown when it arrives.
 * Missing objects are mostly skipped, which leaves the view as it was.
 */
#include "game/online/tournament/TournamentViews.h"

#include <map>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/render/Sprite.h"
#include "game/foundation/store/DataController.h"
#include "game/online/backend/MyPlayFabManager.h"
#include "game/online/giftcode/DataAllItemReward.h"
#include "game/online/home/UIHome.h"
#include "game/online/tournament/UITournament.h"

namespace game {

namespace {

std::shared_ptr<const engine::Sprite> SpriteOf(const std::shared_ptr<engine::Texture>& texture) {
  if (!texture) return nullptr;
  return engine::Sprite::Create(texture, 0, 0, static_cast<float>(texture->Width()),
                                static_cast<float>(texture->Height()));
}

// The pictures already downloaded this run, by address: a row refilled shows them at once.
std::map<std::string, std::shared_ptr<const engine::Sprite>>& Downloaded() {
  // Shared by all rows and by both avatars and flags. Nothing here removes an entry, so the
  // pictures stay in memory until the program ends.
  static std::map<std::string, std::shared_ptr<const engine::Sprite>> pictures;
  return pictures;
}

// A picture into a row's renderer, sized to the renderer's own box.
void ShowPicture(engine::SpriteRenderer* renderer, std::shared_ptr<const engine::Sprite> sprite) {
  if (!renderer || !sprite) return;
  // The box is read before the sprite is swapped and set again afterwards, so a picture of 512
  // pixels and one of 64 fill the same space. A box without a size is not restored.
  const engine::Vector2 size = renderer->Size();
  renderer->SetSprite(std::move(sprite));
  if (size.x > 0 && size.y > 0) renderer->SetSize(size);
  renderer->SetColor(engine::Color::White());
}

// The callback may run after the row is gone, so it holds a handle and its own copy of the address
// instead of a raw pointer or reference. The picture is stored before it is shown, so a later row
// finds it even if this renderer no longer exists.
void Download(const std::string& url, const std::string& id, engine::Handle<engine::SpriteRenderer> into) {
  MyPlayFabManager* m = MyPlayFabManager::Instance.Get();
  if (!m) return;
  m->DownloadOrCache(url, id, [url, into](std::shared_ptr<engine::Texture> texture) {
    auto sprite = SpriteOf(texture);
    if (!sprite) return;  // the row keeps what it showed
    Downloaded()[url] = sprite;
    ShowPicture(into.Get(), sprite);
  });
}

// The pointer is borrowed from the DataController's item data, so use it at once and don't keep
// it.
const PvPRankingDatabase* RowLeagues() {
  if (DataController* d = DataController::Ins.Get(); d && d->dataItem && d->dataItem->rankData)
    return d->dataItem->rankData.get();
  return nullptr;
}

std::shared_ptr<const engine::Sprite> LeagueIcon(const PvPRanking& league) {
  DataController* d = DataController::Ins.Get();
  if (!d || !d->dataItem) return nullptr;
  return d->dataItem->GetIconItem(RankingName(league.league));
}

}  // namespace

std::string LeagueTitle(RankingEnum league) {
  // A package without the term would leave the league nameless: its own name stands in.
  return engine::Localization::GetTranslation(RankingName(league)).value_or(RankingName(league));
}

namespace {

void SetText(const engine::Handle<TextInObj>& t, const std::string& text) {
  if (TextInObj* label = t.Get()) label->SetTex(text);
}

}  // namespace

// Without an entry the row gets placeholder texts and the flag of the player's own country code,
// while the avatar and league pictures are not touched. With an entry, StatValue is both the score
// shown and the value that picks the league icon.
void UICeilLeaderboard::SetData(const PlayerLeaderboardEntry* entry) {
  if (!entry) {
    SetText(txtIndex, "???");
    SetText(txtScore, "0");
    SetText(txtUserName, "No Name");
    ShowFlag(MyPlayFabManager::countryCode());
    return;
  }
  SetText(txtIndex, std::to_string(entry->Position));
  SetText(txtScore, std::to_string(entry->StatValue));
  if (const PvPRankingDatabase* leagues = RowLeagues())
    if (const PvPRanking* league = leagues->GetPvPRanking(entry->StatValue))
      ShowPicture(imgRank.Get(), LeagueIcon(*league));
  SetText(txtUserName, entry->DisplayName.empty() ? entry->PlayFabId : entry->DisplayName);
  if (entry->AvatarUrl.empty()) {
    // The default avatar belongs to the tournament board, so it is reached through UIHome. If
    // either object is missing, the row keeps its present avatar.
    if (UIHome* home = UIHome::Ins.Get())
      if (UITournament* board = home->UiTournament.Get()) ShowPicture(imgAvatar.Get(), board->iconAvatarDefault);
  } else if (auto it = Downloaded().find(entry->AvatarUrl); it != Downloaded().end()) {
    ShowPicture(imgAvatar.Get(), it->second);
  } else {
    Download(entry->AvatarUrl, entry->AvatarUrl, imgAvatar);
  }
  if (!entry->CountryCode.empty()) ShowFlag(entry->CountryCode);
}

void UICeilLeaderboard::ShowFlag(const std::string& country) {
  if (country.empty()) return;
  const std::string url = MyPlayFabManager::GetLinkFlat(country);
  if (auto it = Downloaded().find(url); it != Downloaded().end()) {
    ShowPicture(imgFlag.Get(), it->second);
    return;
  }
  Download(url, country, imgFlag);
}

int UITournamentList::GetNumberOfCells() const {
  const auto* list = List();
  return list ? static_cast<int>(list->size()) : 0;
}

// dataIndex picks the entry and cellIndex the row view that shows it. Null means that one of them
// is out of range or the view is gone, and ReloadData uses that answer to hide rows past the end.
UICeilLeaderboard* UITournamentList::GetCellView(int dataIndex, int cellIndex) {
  const auto* list = List();
  if (!list || dataIndex < 0 || dataIndex >= static_cast<int>(list->size())) return nullptr;
  if (cellIndex < 0 || cellIndex >= static_cast<int>(rows.size())) return nullptr;
  UICeilLeaderboard* row = rows[static_cast<size_t>(cellIndex)].Get();
  if (!row) return nullptr;
  row->gameObject->SetName("Cell " + std::to_string(dataIndex));
  row->gameObject->SetActive(true);
  row->SetData(&(*list)[static_cast<size_t>(dataIndex)]);
  return row;
}

void UITournamentList::ReloadData() {
  const int count = GetNumberOfCells();
  const int shown = static_cast<int>(rows.size());
  // Keeps the last page full. With 12 entries and 5 rows, a firstRow of 10 becomes 7. With 3
  // entries the limit is -2, so max brings it to 0 and the two spare rows are hidden.
  if (firstRow > count - shown) firstRow = std::max(0, count - shown);
  for (int i = 0; i < shown; ++i) {
    if (!GetCellView(firstRow + i, i))
      if (UICeilLeaderboard* row = rows[static_cast<size_t>(i)].Get()) row->gameObject->SetActive(false);
  }
  if (TextInObj* empty = txtEmpty.Get()) empty->gameObject->SetActive(count == 0);
}

void UITournamentList::Scroll(int by) {
  // Only the lower end is held here; ReloadData corrects the upper end. With 50 entries and 8
  // rows, a page down from 40 gives 48, which becomes 42.
  firstRow = std::max(0, firstRow + by);
  ReloadData();
}

const std::vector<PlayerLeaderboardEntry>* UITournamentSeasonRank::List() const {
  UIHome* home = UIHome::Ins.Get();
  UITournament* board = home ? home->UiTournament.Get() : nullptr;
  return board ? &board->listLeaderboard : nullptr;
}

const std::vector<PlayerLeaderboardEntry>* UITournamentHallOfFame::List() const {
  UIHome* home = UIHome::Ins.Get();
  UITournament* board = home ? home->UiTournament.Get() : nullptr;
  return board ? &board->listLeaderboardHallOfFame : nullptr;
}

void UITournamentRewardCell::SetData(const PvPRanking& league) {
  ShowPicture(imgRank.Get(), LeagueIcon(league));
  SetText(txtRank, LeagueTitle(league.league));
  // Both groups start hidden because the loop only ever switches them on. A refilled cell would
  // otherwise keep a group of the league it showed before.
  if (engine::GameObject* g = coinGroup.Get()) g->SetActive(false);
  if (engine::GameObject* g = gemGroup.Get()) g->SetActive(false);
  for (const auto& prize : league.seasonPrizes) {
    if (!prize) continue;
    if (prize->PrizeType == PvPPrizeEnum::Gem) {
      SetText(txtGem, std::to_string(prize->GetPrizeValue()));
      if (engine::GameObject* g = gemGroup.Get()) g->SetActive(true);
    } else if (prize->PrizeType == PvPPrizeEnum::Coin) {
      SetText(txtCoin, std::to_string(prize->GetPrizeValue()));
      if (engine::GameObject* g = coinGroup.Get()) g->SetActive(true);
    }
  }
}

void UIRewardTournament::Start() {
  if (!dataRank || !cellPrefab) return;
  const int count = static_cast<int>(dataRank->PvPRankings.size());
  // Walks down from the highest league and stops before index 0. Eight leagues give rows 0 to 6
  // for indices 7 to 1, and a table of one league gives no row. dataRank and cellPrefab must be
  // set before Start runs.
  for (int i = count - 1, row = 0; i >= 1; --i, ++row) {
    UITournamentRewardCell* cell = cellPrefab(row);
    if (!cell) continue;
    cell->SetData(dataRank->PvPRankings[static_cast<size_t>(i)]);
    cells.emplace_back(cell);
  }
}

void UITakeRewardCell::SetData(std::shared_ptr<const engine::Sprite> icon, int value) {
  ShowPicture(imgValue.Get(), std::move(icon));
  SetText(txtValue, std::to_string(value));
}

void UITakeReward::SetData(const std::vector<std::optional<IPvPPrize>>& prizes) {
  DataController* d = DataController::Ins.Get();
  for (const auto& prize : prizes) {
    if (!prize) continue;
    // The key names the icon to look up. Kinds without a key, the two chests, get no row.
    const char* key = prize->PrizeType == PvPPrizeEnum::Gem        ? "GEM"
                      : prize->PrizeType == PvPPrizeEnum::Currency ? "TICKET"
                      : prize->PrizeType == PvPPrizeEnum::Coin     ? "COIN"
                                                                   : nullptr;
    if (!key || !cell) continue;
    // The number of rows made so far is the next row's index, so a second call continues below the
    // first: after two rows the next index is 2.
    UITakeRewardCell* row = cell(static_cast<int>(cells.size()));
    if (!row) continue;
    row->SetData(d && d->dataItem ? d->dataItem->GetIconItem(key) : nullptr, prize->GetPrizeValue());
    cells.emplace_back(row);
  }
  Show();
}

}  // namespace game
