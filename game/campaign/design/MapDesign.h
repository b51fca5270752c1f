#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/codecs/Json.h"
#include "engine/math/Vector.h"

namespace game {

// The authors' map design tool: from the campaign plan (tools/mapdesign/campaign.json, its
// format in tools/mapdesign/README.md) it writes every generated map template, wave list,
// the map screen's layout and each map's first player scripts. Everything it writes comes
// from the plan's seeds alone, so the same plan writes the same bytes.
class MapDesign {
 public:
  // One file the plan writes, its path relative to the source tree.
  struct File {
    std::string path;
    std::string text;
  };
  // The difficulty figure of a map: the hit points its waves send (under the health factor
  // of the map and difficulty) for each coin the map gives (start money and kill rewards).
  struct Figure {
    int map = 0;
    std::array<double, 3> byDifficulty{};
    long long units = 0;
  };

  struct MapPlan {
    int map = 0;
    bool side = false;
    std::string name;
    uint32_t seed = 1;
    std::string background = "BgGrass";
    // "land", "land2", "sky", "sea" and the zones "tunnel", "slow", "fast" on the first road.
    std::vector<std::string> roads;
    int walls = 0;
    int spots = 9;
    std::vector<int> enemies;
    int waves = 10;
    double target = 300;
    // The fewest units an entry of a wave sends, however low the target.
    int minCount = 4;
    double pace = 20;
    std::vector<int> towers{1};
    int towerLevel = 0;
    int upgrades = 4;
  };
  // One map of the tournament table: the backend's title value "Tournament" indexes it.
  // A seed means the tool writes the map's tournament waves from its campaign entry; a
  // hand-made map keeps its own.
  struct TournamentPlan {
    int map = 0;
    std::string name;
    std::optional<uint32_t> seed;
    int waves = 10;
    double target = 100;
  };
  struct Button {
    int map = 0;
    engine::Vector2 at;
    std::string name;
  };

  // The plan in its JSON text; none, with the fault, when it is not a plan.
  static std::optional<MapDesign> FromPlan(const std::string& text, std::string* fault);

  // Every file the plan writes, in a fixed order.
  std::vector<File> Files() const;
  // The figures of every campaign map from its wave list: the generated maps' from what
  // the plan writes, the hand-made maps' from waveText (map number -> wave-list text).
  std::vector<Figure> Figures(const std::vector<std::pair<int, std::string>>& handMade) const;
  // The figure of one wave list on map `map`.
  static std::optional<Figure> FigureOf(int map, const engine::JsonValue& waves);

  // The permanent tower level a player can own on reaching a map: the Zulon of every
  // earlier map won on every difficulty with five stars, spent on raising all the given
  // tower kinds together from the level a fresh install holds (-1: not every kind owned).
  static long long ZulonBefore(int map);
  static int LevelAffordable(const std::vector<int>& kinds, long long zulon);
  // The level an entry's script may state: what its map's rewards could have bought for
  // its tower kinds (a side map counts the rewards before its campaign map).
  static int AllowedLevel(const MapPlan& plan) { return LevelAffordable(plan.towers, ZulonBefore(plan.map)); }

  const std::vector<MapPlan>& Maps() const { return maps_; }
  const std::vector<MapPlan>& SideMaps() const { return sideMaps_; }
  const std::vector<TournamentPlan>& Tournament() const { return tournament_; }

  static constexpr const char* kPlanPath = "tools/mapdesign/campaign.json";
  static constexpr const char* kScriptFolder = "tests/game/campaignmaps/scripts";
  static constexpr const char* kTournamentPath = "assets/campaign/TournamentMaps.json";

 private:
  std::vector<MapPlan> maps_;
  std::vector<MapPlan> sideMaps_;
  std::vector<TournamentPlan> tournament_;
  std::vector<Button> fixedButtons_;
  std::vector<Button> fixedSideMaps_;
  float buttonStep_ = 5.0f;
};

}  // namespace game
