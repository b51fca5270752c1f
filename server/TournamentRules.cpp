/*
 * Parses the tournament score caps and the league table from JSON and answers two lookups on them:
 * which league a score falls in, and how much a battle may have scored by now. Both readers
 * collect into a local container and assign the members only after the last check, so a refused
 * text leaves the rules as they were. Until something is read there are no maps and no leagues,
 * and both lookups answer none.
 */
#include "server/TournamentRules.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace server {

using nlohmann::json;

// With leagues up to 100 and 500, a score of 100 gets the first, 101 the second, and 900 the
// second as well. The pointer aims into `leagues`, so it must not be kept across a read that
// replaces the table.
const League* TournamentRules::LeagueOf(int64_t score) const {
  if (leagues.empty()) return nullptr;
  for (const auto& league : leagues) {
    if (league.maxScore >= score) return &league;
  }
  return &leagues.back();
}

std::optional<int64_t> TournamentRules::ScoreCap(int map, int64_t elapsed) const {
  auto it = maps.find(map);
  if (it == maps.end()) return std::nullopt;
  const MapScoreCap& cap = it->second;
  if (cap.maxScorePerSecond <= 0) return cap.maxScore;
  // A negative elapsed time counts as 0, so the slack is still granted. At 2.5 a second with a
  // slack of 30, 11 seconds give 41 * 2.5 = 102.5, floored to 102.
  const double seconds = static_cast<double>(std::max<int64_t>(0, elapsed) + startSlackSeconds);
  const double byTime = std::floor(cap.maxScorePerSecond * seconds);
  // Compared as doubles before the cast, because a product beyond the range of int64_t must not be
  // cast. Past this line the value is below maxScore and fits.
  if (byTime >= static_cast<double>(cap.maxScore)) return cap.maxScore;
  return static_cast<int64_t>(byTime);
}

bool TournamentRules::ReadCaps(const std::string& text, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // With exceptions turned off, a syntax error comes back as a discarded value, tested next.
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.value("maps", json()).is_array())
    return fail("score caps: not an object with a list \"maps\"");
  std::map<int, MapScoreCap> read;
  for (const auto& m : doc["maps"]) {
    // A missing key reads as null and so fails its type test. The object test has to come first,
    // since value() throws on other kinds. A whole number written as 100.0 is refused.
    if (!m.is_object() || !m.value("map", json()).is_number_integer() ||
        !m.value("maxScore", json()).is_number_integer() || !m.value("maxScorePerSecond", json()).is_number())
      return fail("score caps: an entry needs whole \"map\" and \"maxScore\" and a number \"maxScorePerSecond\"");
    MapScoreCap cap{m["maxScore"].get<int64_t>(), m["maxScorePerSecond"].get<double>()};
    if (cap.maxScore < 0 || !(cap.maxScorePerSecond >= 0)) return fail("score caps: a negative cap");
    // emplace keeps the first entry and reports the second, so a repeated map fails the whole
    // text.
    if (!read.emplace(m["map"].get<int>(), cap).second) return fail("score caps: a map listed twice");
  }
  // Optional: without the key the present slack stays.
  if (doc.contains("startSlackSeconds")) {
    if (!doc["startSlackSeconds"].is_number_integer() || doc["startSlackSeconds"].get<int64_t>() < 0)
      return fail("score caps: \"startSlackSeconds\" must be a whole number, 0 or more");
    startSlackSeconds = doc["startSlackSeconds"].get<int64_t>();
  }
  maps = std::move(read);
  return true;
}

bool TournamentRules::ReadLeagues(const std::string& text, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.value("leagues", json()).is_array())
    return fail("league table: not an object with a list \"leagues\"");
  std::vector<League> read;
  for (const auto& l : doc["leagues"]) {
    if (!l.is_object() || !l.value("league", json()).is_string() || !l.value("maxScore", json()).is_number_integer())
      return fail("league table: a league needs a name \"league\" and a whole \"maxScore\"");
    League league{l["league"].get<std::string>(), l["maxScore"].get<int64_t>(), {}};
    // LeagueOf stops at the first match, so a limit of 300 after one of 500 could never be the one
    // that matches. Equal limits pass.
    if (!read.empty() && league.maxScore < read.back().maxScore)
      return fail("league table: leagues must rise in \"maxScore\"");
    for (const auto& p : l.value("seasonPrizes", json::array())) {
      if (p.is_null()) continue;  // an empty entry
      if (!p.is_object() || !p.value("PrizeType", json()).is_string() || !p.value("value", json()).is_number_integer())
        return fail("league table: a prize needs a kind \"PrizeType\" and a whole \"value\"");
      league.prizes.push_back({p["PrizeType"].get<std::string>(), p["value"].get<int64_t>()});
    }
    read.push_back(std::move(league));
  }
  leagues = std::move(read);
  return true;
}

bool TournamentRules::ReadFolder(const std::string& folder, std::string* error) {
  auto text = [](const std::string& path) -> std::optional<std::string> {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  auto caps = text(folder + "/TournamentScoreCaps.json");
  auto leagueTable = text(folder + "/Leagues.json");
  if (!caps || !leagueTable) {
    if (error) *error = "tournament rules: TournamentScoreCaps.json or Leagues.json missing from the folder";
    return false;
  }
  // Works on a copy because ReadCaps stores its result before the league table is checked; a bad
  // table would otherwise leave new caps beside old leagues.
  TournamentRules read = *this;
  if (!read.ReadCaps(*caps, error) || !read.ReadLeagues(*leagueTable, error)) return false;
  *this = std::move(read);
  return true;
}

}  // namespace server
