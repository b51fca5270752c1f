#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace server {

// What one tournament map can pay: in all, and per second of real time since its battle
// began (0: no time bound).
struct MapScoreCap {
  int64_t maxScore = 0;
  double maxScorePerSecond = 0;
};

// One prize of a league: its kind as named in the league table ("Coin", "Gem", ...).
struct LeaguePrize {
  std::string kind;
  int64_t value = 0;
};

// One league: the highest score that still belongs to it and the prizes its season pays.
struct League {
  std::string name;
  int64_t maxScore = 0;
  std::vector<LeaguePrize> prizes;
};

struct TournamentRules {
  std::map<int, MapScoreCap> maps;
  // In ascending order of maxScore.
  std::vector<League> leagues;
  // Seconds granted on top of the time a battle ran: the post travels, clocks differ.
  int64_t startSlackSeconds = 30;

  // The first league whose highest score reaches the score, else the last; none for an
  // empty table.
  const League* LeagueOf(int64_t score) const;
  // The most a battle on the map may score after `elapsed` seconds; none for a map
  // without tournament waves.
  std::optional<int64_t> ScoreCap(int map, int64_t elapsed) const;

  // Reads the score caps ({"maps": [{"map", "maxScore", "maxScorePerSecond"}]}) and the
  // league table ({"leagues": [{"league", "maxScore", "seasonPrizes": [{"PrizeType",
  // "value"} or null]}]}); false with the reason on a malformed text (nothing is kept).
  bool ReadCaps(const std::string& text, std::string* error);
  bool ReadLeagues(const std::string& text, std::string* error);
  // Both files from one folder ("TournamentScoreCaps.json", "Leagues.json").
  bool ReadFolder(const std::string& folder, std::string* error);
};

}  // namespace server
