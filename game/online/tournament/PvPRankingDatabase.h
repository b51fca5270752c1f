#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The leagues, lowest first. The name of a value is the translation term of the league's
// title and the key of its icon in the reward icon table.
enum class RankingEnum { Iron = 0, Bronze = 1, Sliver = 2, Gold = 3, Diamond = 4, Hero = 5, Elite = 6, King = 7 };

enum class PvPPrizeEnum { Coin = 0, EpicChest = 1, RareChest = 2, Currency = 3, Gem = 4 };

const char* RankingName(RankingEnum league);
std::optional<RankingEnum> RankingFromName(const std::string& name);
const char* PrizeName(PvPPrizeEnum kind);
std::optional<PvPPrizeEnum> PrizeFromName(const std::string& name);

// One prize: its kind and amount.
struct IPvPPrize {
  PvPPrizeEnum PrizeType = PvPPrizeEnum::Coin;
  int value = 0;
  int GetPrizeValue() const { return value; }
};

// One league of the table. An empty prize entry is kept as none.
struct PvPRanking {
  RankingEnum league = RankingEnum::Iron;
  int rank = 0;
  int minScore = 0;
  int maxScore = 0;  // the highest score that still belongs to this league
  std::vector<std::optional<IPvPPrize>> seasonPrizes;
};

// The league table, read from "online/Leagues" (assets/online/Leagues.json).
class PvPRankingDatabase {
 public:
  // In ascending order of maxScore; the lookups rely on it.
  std::vector<PvPRanking> PvPRankings;

  // The first league whose maxScore reaches the score, else the last; none for an empty table.
  const PvPRanking* GetPvPRanking(int arenaPoint) const;
  // The league after the given one; none for the last one or one not in the table.
  const PvPRanking* GetNextCupCompositionSprite(const PvPRanking* currentRanking) const;
  const PvPRanking* GetPvPRankingIndex(int index) const;

  // A table from its JSON text; an unreadable text or league gives an empty table and one
  // log line.
  static PvPRankingDatabase Parse(const std::string& text);
  // The shipped table, read once.
  static std::shared_ptr<const PvPRankingDatabase> Shared();

  static constexpr const char* kPath = "online/Leagues";
};

}  // namespace game
