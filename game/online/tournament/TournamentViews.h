#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/online/backend/BackendRecords.h"
#include "game/online/tournament/PvPRankingDatabase.h"
#include "game/presentation/screen/UIBase.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// A league's title in the current language; its name when the package has no translation.
std::string LeagueTitle(RankingEnum league);

// One leaderboard row: the player's own row and every row of the two lists.
class UICeilLeaderboard : public engine::Behaviour {
 public:
  engine::Handle<engine::SpriteRenderer> imgAvatar;
  engine::Handle<engine::SpriteRenderer> imgRank;
  engine::Handle<TextInObj> txtIndex;
  engine::Handle<engine::SpriteRenderer> imgFlag;
  engine::Handle<TextInObj> txtScore;
  engine::Handle<TextInObj> txtUserName;

  // Fills the row from an entry, or the empty row without one.
  void SetData(const PlayerLeaderboardEntry* entry);

 private:
  void ShowFlag(const std::string& country);
};

// A list of leaderboard rows over one of the tournament board's lists: a fixed set of row
// views shows the entries from the first row on; scrolling moves the first row.
class UITournamentList : public engine::Behaviour {
 public:
  std::vector<engine::Handle<UICeilLeaderboard>> rows;
  engine::Handle<TextInObj> txtEmpty;
  int firstRow = 0;

  int GetNumberOfCells() const;
  float GetCellViewSize(int) const { return 60.0f; }
  // The row view showing that entry, filled; null when it is out of sight.
  UICeilLeaderboard* GetCellView(int dataIndex, int cellIndex);
  void ReloadData();
  void Scroll(int by);
  void ScrollUp() { Scroll(-static_cast<int>(rows.size())); }
  void ScrollDown() { Scroll(static_cast<int>(rows.size())); }

 protected:
  virtual const std::vector<PlayerLeaderboardEntry>* List() const = 0;
};

// The season's top 50.
class UITournamentSeasonRank : public UITournamentList {
 protected:
  const std::vector<PlayerLeaderboardEntry>* List() const override;
};

// The hall of fame's top 100.
class UITournamentHallOfFame : public UITournamentList {
 protected:
  const std::vector<PlayerLeaderboardEntry>* List() const override;
};

// A row of the league prize list.
class UITournamentRewardCell : public engine::Behaviour {
 public:
  engine::Handle<engine::SpriteRenderer> imgRank;
  engine::Handle<TextInObj> txtRank;
  engine::Handle<TextInObj> txtCoin;
  engine::Handle<TextInObj> txtGem;
  // The groups that hold the two value texts, shown only when the league pays that kind.
  engine::Handle<engine::GameObject> coinGroup;
  engine::Handle<engine::GameObject> gemGroup;

  void SetData(const PvPRanking& league);
};

// The board that lists each league's prizes, highest league first (the lowest has no row).
class UIRewardTournament : public UIBase {
 public:
  std::shared_ptr<const PvPRankingDatabase> dataRank;
  // Makes one row under the board (the layout's row template).
  std::function<UITournamentRewardCell*(int rowIndex)> cellPrefab;
  std::vector<engine::Handle<UITournamentRewardCell>> cells;

  void Start() override;
  void OnClickClose() { Hide(); }
};

// A row of the prizes-received board.
class UITakeRewardCell : public engine::Behaviour {
 public:
  engine::Handle<engine::SpriteRenderer> imgValue;
  engine::Handle<TextInObj> txtValue;

  void SetData(std::shared_ptr<const engine::Sprite> icon, int value);
};

// The board that shows the prizes just received.
class UITakeReward : public UIBase {
 public:
  std::function<UITakeRewardCell*(int rowIndex)> cell;
  std::vector<engine::Handle<UITakeRewardCell>> cells;

  // One row per shown prize (coin, gem and ticket kinds), then the board opens. Rows of
  // earlier calls stay.
  void SetData(const std::vector<std::optional<IPvPPrize>>& prizes);
  void OnClickClose() { Hide(); }
};

}  // namespace game
