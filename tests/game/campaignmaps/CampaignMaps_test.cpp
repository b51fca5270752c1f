#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "BattleWorld.h"
#include "CampaignSource.h"
#include "game/battle/driver/BattleDriver.h"
#include "game/battle/driver/PlayerScript.h"
#include "game/campaign/design/MapDesign.h"
#include "game/campaign/opening/ConditionOpenNewMap.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace {

using game::BattleDriver::BattleResult;
using game::MapDesign;

struct Generated {
  int map = 0;
  bool side = false;
  int towerLevel = 0;
  int lastMap = 0;
};

void PrintTo(const Generated& g, std::ostream* os) {
  *os << (g.side ? "side map " : "map ") << g.map << " at permanent level " << g.towerLevel;
}

std::vector<Generated> FromPlan() {
  std::string fault;
  const auto design = campaign_source::Plan(&fault);
  std::vector<Generated> out;
  if (!design) return out;
  const int last = design->Maps().empty() ? 0 : design->Maps().back().map;
  for (const auto& p : design->Maps()) out.push_back({p.map, false, p.towerLevel, last});
  for (const auto& p : design->SideMaps()) out.push_back({p.map, true, p.towerLevel, last});
  return out;
}

// The maps the sanitizer run plays, so it stays well inside its time: the first and last
// generated map of the plan's first block and every side map.
bool Sampled(const Generated& g) {
#ifdef TD_SANITIZE_SAMPLE
  return g.side || g.map == 6 || g.map % 10 == 0;
#else
  (void)g;
  return true;
#endif
}

class CampaignMapsTest : public BattleWorld, public ::testing::WithParamInterface<Generated> {
 protected:
  BattleResult Play(const Generated& g, const std::string& script, uint32_t seed) {
    // The player has won every earlier map on every difficulty with full stars, so this one
    // is open; where the next map's gate asks for more than that and this win, this map's
    // hard and very-hard stars are held too, as a player who won those first would.
    for (int m = 1; m < g.map; ++m)
      for (int d = 1; d <= 3; ++d) game::Data_MapExpStar::SetStarMap(m, 5, d);
    game::Data_MapExpStar::SetMapMax(g.map);
    const int need = game::ConditionOpenNewMap::arrToCheck()[static_cast<size_t>(g.map)];
    if (!g.side && game::Data_MapExpStar::GetTotalStar() + 5 < need)
      for (int d = 2; d <= 3; ++d) game::Data_MapExpStar::SetStarMap(g.map, 5, d);
    game::BattleDriver::BattleSetup setup = Setup(g.map, 1, seed);
    setup.mapBranch = g.side;
    for (int kind = 1; kind <= 10; ++kind) setup.towerLevels[kind] = g.towerLevel;
    std::string fault;
    const std::string file = (campaign_source::Root() / MapDesign::kScriptFolder / script).string();
    auto steps = game::BattleDriver::PlayerScript::Load(file, &fault);
    EXPECT_TRUE(steps) << fault;
    if (!steps) return {};
    EXPECT_TRUE(Driver().Load(setup, &fault)) << fault;
    EXPECT_TRUE(Driver().Accept(*steps, &fault)) << script << ": " << fault;
    EXPECT_TRUE(Driver().RunToEnd(2400.0)) << script << " did not end";
    return Driver().Result();
  }
  static std::string Script(const Generated& g, const char* how) {
    return (g.side ? "side" : "map") + std::to_string(g.map) + "_" + how + ".txt";
  }
};

// Every generated map and side map is won on normal by its first player's script: all waves
// held with hearts left, the stars stored on a campaign map and the next map opened.
TEST_P(CampaignMapsTest, WonOnNormalByItsScript) {
  const Generated g = GetParam();
  if (!Sampled(g)) GTEST_SKIP() << "outside the sanitizer run's sample";
  const BattleResult r = Play(g, Script(g, "won"), 3);
  ASSERT_TRUE(r.won) << "hearts " << r.hearts << ", wave " << r.wave << " of " << r.waveMax;
  EXPECT_FALSE(r.lost);
  EXPECT_EQ(r.wave, r.waveMax);
  EXPECT_GT(r.hearts, 0);
  EXPECT_GE(r.stars, 1);
  if (g.side) {
    EXPECT_EQ(r.storedStars, 0) << "a side map stores no stars";
  } else {
    EXPECT_EQ(r.storedStars, r.stars);
    const int need = game::ConditionOpenNewMap::arrToCheck()[static_cast<size_t>(g.map)];
    const bool opens = g.map < g.lastMap && game::Data_MapExpStar::GetTotalStar() >= need;
    EXPECT_EQ(r.mapMax, opens ? g.map + 1 : g.map) << "stars " << game::Data_MapExpStar::GetTotalStar() << " of " << need;
    if (g.map < g.lastMap) {
      EXPECT_TRUE(opens) << "the win holds the stars the next map's gate asks for";
    }
  }
}

// Every generated map and side map is lost by a player who builds nothing.
TEST_P(CampaignMapsTest, LostWithoutTowers) {
  const Generated g = GetParam();
  if (!Sampled(g)) GTEST_SKIP() << "outside the sanitizer run's sample";
  const BattleResult r = Play(g, Script(g, "lost"), 4);
  ASSERT_TRUE(r.lost);
  EXPECT_FALSE(r.won);
  EXPECT_LE(r.hearts, 0);
  EXPECT_EQ(r.storedStars, 0);
  EXPECT_EQ(r.mapMax, g.map);
}

std::string CaseName(const ::testing::TestParamInfo<Generated>& info) {
  return (info.param.side ? "side_map" : "map") + std::to_string(info.param.map);
}

INSTANTIATE_TEST_SUITE_P(Plan, CampaignMapsTest, ::testing::ValuesIn(FromPlan()), CaseName);

}  // namespace
