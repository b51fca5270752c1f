#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "CampaignSource.h"
#include "engine/codecs/Json.h"
#include "game/campaign/design/MapDesign.h"

namespace {

using game::MapDesign;

// The plan writes every committed file of the generated campaign, byte for byte: nothing it
// writes was edited by hand, and nothing is left out of the tree.
TEST(MapDesignTest, ThePlanWritesEveryCommittedFileByteForByte) {
  std::string fault;
  const auto design = campaign_source::Plan(&fault);
  ASSERT_TRUE(design) << fault;
  const std::vector<MapDesign::File> files = design->Files();
  ASSERT_FALSE(files.empty());
  for (const MapDesign::File& f : files) {
    const std::optional<std::string> committed = campaign_source::Read(f.path);
    ASSERT_TRUE(committed) << f.path << " is not in the tree (run tools/mapdesign write)";
    EXPECT_TRUE(*committed == f.text) << f.path << " differs from what the plan writes";
  }
  // Writing twice gives the same bytes: nothing depends on the order of the entries' dice.
  const std::vector<MapDesign::File> again = design->Files();
  ASSERT_EQ(again.size(), files.size());
  for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(again[i].text, files[i].text) << files[i].path;
}

// The difficulty figure never falls from one block of ten maps to the next, on any
// difficulty: the mean of a block is at least the mean of the block before it.
TEST(MapDesignTest, DifficultyGrowsFromBlockToBlock) {
  std::string fault;
  const auto design = campaign_source::Plan(&fault);
  ASSERT_TRUE(design) << fault;
  std::vector<std::pair<int, std::string>> handMade;
  for (int m = 1; m < design->Maps().front().map; ++m) {
    auto text = campaign_source::Read("assets/DataO_CallEnemy/MapNormal/Map" + std::to_string(m) + ".json");
    ASSERT_TRUE(text) << "map " << m;
    handMade.emplace_back(m, *text);
  }
  const auto figures = design->Figures(handMade);
  ASSERT_EQ(figures.size(), handMade.size() + design->Maps().size());
  std::map<int, std::array<double, 3>> sum;
  std::map<int, int> count;
  for (const auto& f : figures) {
    EXPECT_GT(f.units, 0) << "map " << f.map;
    const int block = (f.map - 1) / 10;
    for (size_t d = 0; d < 3; ++d) {
      sum[block][d] += f.byDifficulty[d];
      EXPECT_GT(f.byDifficulty[d], 0.0) << "map " << f.map;
      if (d > 0) {
        EXPECT_GE(f.byDifficulty[d], f.byDifficulty[d - 1]) << "map " << f.map << " harder is not lighter";
      }
    }
    ++count[block];
  }
  for (auto it = std::next(sum.begin()); it != sum.end(); ++it)
    for (size_t d = 0; d < 3; ++d)
      EXPECT_GE(it->second[d] / count[it->first], std::prev(it)->second[d] / count[std::prev(it)->first])
          << "block " << it->first + 1 << " difficulty " << d + 1;
}

// What the campaign's rewards could have bought on reaching a map: every earlier map won on
// every difficulty with five stars, the Zulon spent on the script's tower kinds together.
TEST(MapDesignTest, ThePermanentLevelTableFollowsTheRewards) {
  EXPECT_EQ(MapDesign::ZulonBefore(1), 0);
  // 30 + 60 + 120 + 240 on normal, times 1.6 on hard and 2.4 on very hard.
  EXPECT_EQ(MapDesign::ZulonBefore(2), 450 + 720 + 1080);
  EXPECT_EQ(MapDesign::ZulonBefore(41) - MapDesign::ZulonBefore(40), 550 + 880 + 1320) << "dearer stars from map 40";
  struct Case {
    std::vector<int> kinds;
    long long zulon;
    int level;
  } cases[] = {
      {{3}, 0, -1},     {{3}, 499, -1},   {{3}, 500, 0},     {{3}, 5000, 1},          {{3}, 38599, 3},
      {{3}, 38600, 4},  {{3}, 1000000, 4}, {{1}, 0, 0},      {{1}, 500, 1},           {{1, 3}, 5500, 1},
      {{1, 3}, 5499, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(MapDesign::LevelAffordable(c.kinds, c.zulon), c.level) << c.zulon;
  std::string fault;
  const auto design = campaign_source::Plan(&fault);
  ASSERT_TRUE(design) << fault;
  for (const auto* list : {&design->Maps(), &design->SideMaps()})
    for (const auto& p : *list)
      EXPECT_LE(p.towerLevel, MapDesign::AllowedLevel(p)) << (p.side ? "side map " : "map ") << p.map;
}

// A plan that breaks its rules is refused with the reason, never half used.
TEST(MapDesignTest, ABadPlanIsRefusedWithItsReason) {
  const std::string layout = R"("layout": { "buttons": [ { "map": 1, "at": [0, 0] } ], "sideMaps": [] })";
  struct Case {
    const char* maps;
    const char* fault;
  } cases[] = {
      {R"([ { "map": 3, "seed": 1, "roads": ["land"] } ])", "out of order"},
      {R"([ { "map": 2, "seed": 1, "roads": ["land", "river"] } ])", "unknown road"},
      {R"([ { "map": 2, "seed": 1, "roads": ["sky"] } ])", "land road"},
      {R"([ { "map": 2, "seed": 1, "roads": ["land"], "enemies": [999] } ])", "unknown enemy"},
      {R"([ { "map": 2, "seed": 1, "roads": ["land"], "towers": [] } ])", "tower kind"},
      {R"([ { "map": 2, "roads": ["land"] } ])", "seed"},
      {R"([ { "map": 2, "seed": 1, "roads": "land" } ])", "roads"},
      {R"([ { "map": 2, "seed": 1, "roads": ["land"], "towers": [3], "towerLevel": 1 } ])", "above the 0"},
      {R"([ { "map": 2, "seed": 1, "roads": ["land"] } ], "tournament": [ { "map": 3, "nameMap": "Far" } ])",
       "tournament map 3"},
      {R"([ { "map": 2, "seed": 1, "roads": ["land"] } ], "tournament": [ { "map": 2, "nameMap": "Near" } ])",
       "needs a \"seed\""},
      {R"([ { "map": 2, "seed": 1, "roads": ["land"] } ], "tournament": [ { "map": 1, "nameMap": "Old", "seed": 4 } ])",
       "keeps its own waves"},
  };
  for (const Case& c : cases) {
    std::string fault;
    EXPECT_FALSE(MapDesign::FromPlan("{ " + layout + R"(, "maps": )" + c.maps + " }", &fault)) << c.maps;
    EXPECT_NE(fault.find(c.fault), std::string::npos) << c.maps << ": " << fault;
  }
  std::string fault;
  EXPECT_FALSE(MapDesign::FromPlan("not json", &fault));
  EXPECT_FALSE(MapDesign::FromPlan(R"({ "maps": [] })", &fault)) << "a plan without its layout";
  EXPECT_FALSE(MapDesign::FromPlan(
      "{ " + layout + R"(, "maps": [], "sideMaps": [ { "map": 4, "name": "Far", "seed": 1, "roads": ["land"] } ] })",
      &fault))
      << "a side map past the campaign";
}

}  // namespace
