#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "game/online/tournament/PvPRankingDatabase.h"

namespace engine {
class Sprite;
}

namespace game {

// The reward icon table: the picture for a reward key ("COIN", "EXP", a league name ...),
// and the league table the rows and the player's league take their icons from. Read from
// "online/RewardIcons" (assets/online/RewardIcons.json), whose icons are plain colours until
// they are drawn.
class DataAllItemReward {
 public:
  using Picture = std::shared_ptr<const engine::Sprite>;
  struct DataItemReward {
    std::string key;
    Picture icon;
  };

  Picture coin;
  Picture gem;
  Picture ticket;
  std::vector<DataItemReward> list;
  std::shared_ptr<const PvPRankingDatabase> rankData;

  // "COIN" coin; "GEM" or "EXP" gem; "TICKET" ticket; else the first entry of the list with
  // exactly that key; none when nothing matches.
  Picture GetIconItem(const std::string& key) const;
  // Appends one entry per league of rankData, keyed by the league's name.
  void SetRank(const std::function<Picture(RankingEnum)>& iconOf);

  // The table from its JSON text, each colour painted by `paint`; a colour that cannot be
  // read gives no picture and one log line.
  static std::shared_ptr<DataAllItemReward> Parse(const std::string& text,
                                                  const std::function<Picture(const engine::Color&)>& paint);
  // "#RRGGBB" or "#RRGGBBAA".
  static bool ParseColour(const std::string& text, engine::Color& colour);

  static constexpr const char* kPath = "online/RewardIcons";
};

}  // namespace game
