/*
 * Turns the league JSON into an ordered table and finds the league a score belongs to. Parse
 * checks the entries and converts their names to enum values, and Shared keeps one parsed table
 * for the whole run. The lookups hand out pointers into the table's own vector, so these hold only
 * while the table lives and the vector stays unchanged. A text that fails a check gives an empty
 * table, on which the lookups return null.
 */
#include "game/online/tournament/PvPRankingDatabase.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// A name's position is the number of its enum value, so this list and the enum must change
// together. RankingFromName compares spelling and case exactly.
constexpr std::array<const char*, 8> kLeagueNames{"Iron",    "Bronze", "Sliver", "Gold",
                                                  "Diamond", "Hero",   "Elite",  "King"};
constexpr std::array<const char*, 5> kPrizeNames{"Coin", "EpicChest", "RareChest", "Currency", "Gem"};

}  // namespace

const char* RankingName(RankingEnum league) { return kLeagueNames[static_cast<size_t>(league)]; }

std::optional<RankingEnum> RankingFromName(const std::string& name) {
  for (size_t i = 0; i < kLeagueNames.size(); ++i)
    if (name == kLeagueNames[i]) return static_cast<RankingEnum>(i);
  return std::nullopt;
}

const char* PrizeName(PvPPrizeEnum kind) { return kPrizeNames[static_cast<size_t>(kind)]; }

std::optional<PvPPrizeEnum> PrizeFromName(const std::string& name) {
  for (size_t i = 0; i < kPrizeNames.size(); ++i)
    if (name == kPrizeNames[i]) return static_cast<PvPPrizeEnum>(i);
  return std::nullopt;
}

// With maxScore values 100, 200 and 300, a score of 100 gives the first league, 101 the second and
// 999 the last. minScore plays no part, so a negative score also lands in the first league.
const PvPRanking* PvPRankingDatabase::GetPvPRanking(int arenaPoint) const {
  if (PvPRankings.empty()) return nullptr;
  for (const PvPRanking& league : PvPRankings)
    if (league.maxScore >= arenaPoint) return &league;
  return &PvPRankings.back();
}

// Compares addresses, not contents: the pointer must come from this same table, as a league of a
// copied table is not found.
const PvPRanking* PvPRankingDatabase::GetNextCupCompositionSprite(const PvPRanking* currentRanking) const {
  for (size_t i = 0; i + 1 < PvPRankings.size(); ++i)
    if (&PvPRankings[i] == currentRanking) return &PvPRankings[i + 1];
  return nullptr;
}

const PvPRanking* PvPRankingDatabase::GetPvPRankingIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(PvPRankings.size())) return nullptr;
  return &PvPRankings[static_cast<size_t>(index)];
}

PvPRankingDatabase PvPRankingDatabase::Parse(const std::string& text) {
  using nlohmann::json;
  PvPRankingDatabase table;
  auto refuse = [](const std::string& why) {
    engine::Log::Error("League table: " + why + "; no leagues");
    return PvPRankingDatabase{};
  };
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.value("leagues", json()).is_array())
    return refuse("not an object with a list \"leagues\"");
  // A missing key reads as null and 5.0 is a float, so neither counts as whole. The argument must
  // be an object, since value() throws on other types.
  auto whole = [](const json& l, const char* key) { return l.value(key, json()).is_number_integer(); };
  for (const json& l : doc["leagues"]) {
    if (!l.is_object() || !l.value("league", json()).is_string() || !whole(l, "maxScore"))
      return refuse("a league needs a name \"league\" and a whole \"maxScore\"");
    auto league = RankingFromName(l["league"].get<std::string>());
    if (!league) return refuse("unknown league " + l["league"].get<std::string>());
    PvPRanking row;
    row.league = *league;
    row.rank = whole(l, "rank") ? l["rank"].get<int>() : 0;
    row.minScore = whole(l, "minScore") ? l["minScore"].get<int>() : 0;
    row.maxScore = l["maxScore"].get<int>();
    // GetPvPRanking stops at the first match, so a lower maxScore after a higher one would never
    // be reached. Equal neighbours pass.
    if (!table.PvPRankings.empty() && row.maxScore < table.PvPRankings.back().maxScore)
      return refuse("leagues must rise in \"maxScore\"");
    for (const json& p : l.value("seasonPrizes", json::array())) {
      if (p.is_null()) {
        row.seasonPrizes.emplace_back();
        continue;
      }
      auto kind = p.is_object() && p.value("PrizeType", json()).is_string()
                      ? PrizeFromName(p["PrizeType"].get<std::string>())
                      : std::nullopt;
      if (!kind || !whole(p, "value")) return refuse("a prize needs a known \"PrizeType\" and a whole \"value\"");
      row.seasonPrizes.push_back(IPvPPrize{*kind, p["value"].get<int>()});
    }
    table.PvPRankings.push_back(std::move(row));
  }
  return table;
}

std::shared_ptr<const PvPRankingDatabase> PvPRankingDatabase::Shared() {
  // The initialiser runs on the first call only. A missing or refused text is therefore kept as an
  // empty table and not tried again.
  static std::shared_ptr<const PvPRankingDatabase> table = [] {
    auto text = engine::Assets::LoadText(kPath);
    if (!text) engine::Log::Error(std::string("League table: ") + kPath + " is missing; no leagues");
    return std::make_shared<const PvPRankingDatabase>(text ? Parse(*text) : PvPRankingDatabase{});
  }();
  return table;
}

}  // namespace game
