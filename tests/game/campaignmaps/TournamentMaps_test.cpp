#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "BattleWorld.h"
#include "CampaignSource.h"
#include "engine/codecs/Json.h"
#include "game/battle/driver/BattleDriver.h"
#include "game/battle/driver/PlayerScript.h"
#include "game/campaign/design/MapDesign.h"
#include "game/enemies/waves/CallEnemyAppear.h"

namespace {

using game::MapDesign;

// Tournament waves a player holds with the map's first script before the growth wins.
constexpr int kWavesHeld = 3;

struct Listed {
  int index = 0;
  int map = 0;
  std::string name;
};

void PrintTo(const Listed& l, std::ostream* os) { *os << "tournament " << l.index << ": map " << l.map << " " << l.name; }

// The shipped table, as the tournament board reads it.
std::vector<Listed> Table() {
  std::vector<Listed> out;
  const auto text = campaign_source::Read(MapDesign::kTournamentPath);
  if (!text) return out;
  const engine::JsonValue j = engine::JsonValue::parse(*text, nullptr, false);
  if (j.is_discarded() || !j.contains("maps")) return out;
  int index = 0;
  for (const auto& m : j["maps"]) out.push_back({index++, m.value("map", 0), m.value("nameMap", std::string())});
  return out;
}

// The table holds five named maps, each a campaign map of the plan (or a hand-made one) in
// the order the plan gives, and each has its tournament waves.
TEST(TournamentTableTest, FiveNamedMapsEachWithItsWaves) {
  std::string fault;
  const auto design = campaign_source::Plan(&fault);
  ASSERT_TRUE(design) << fault;
  const std::vector<Listed> table = Table();
  ASSERT_EQ(table.size(), 5u) << "the backend's title value picks one of five";
  ASSERT_EQ(design->Tournament().size(), table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].map, design->Tournament()[i].map);
    EXPECT_FALSE(table[i].name.empty());
    EXPECT_TRUE(campaign_source::Read("assets/DataO_CallEnemy/Tournament/Map" + std::to_string(table[i].map) + ".json"))
        << "map " << table[i].map;
    EXPECT_TRUE(campaign_source::Read("assets/map/MapNormal/Map" + std::to_string(table[i].map) + ".json"))
        << "map " << table[i].map;
  }
}

class TournamentMapsTest : public BattleWorld, public ::testing::WithParamInterface<Listed> {};

// Each tournament map, started as the tournament starts, holds its first waves with the
// map's first script: no escape, no log line, and kills scored.
TEST_P(TournamentMapsTest, PlaysItsFirstWavesCleanly) {
  const Listed l = GetParam();
  std::string fault;
  const auto design = campaign_source::Plan(&fault);
  ASSERT_TRUE(design) << fault;
  game::BattleDriver::BattleSetup setup = Setup(l.map, 1, 9);
  setup.tournament = true;
  int level = 0;
  std::string script = (campaign_source::Root() / "tests/game/battles" / ("map" + std::to_string(l.map) + "_won.txt")).string();
  for (const auto& p : design->Maps())
    if (p.map == l.map) {
      level = p.towerLevel;
      script = (campaign_source::Root() / MapDesign::kScriptFolder / ("map" + std::to_string(l.map) + "_won.txt")).string();
    }
  for (int kind = 1; kind <= 10; ++kind) setup.towerLevels[kind] = level;
  auto steps = game::BattleDriver::PlayerScript::Load(script, &fault);
  ASSERT_TRUE(steps) << fault;
  ASSERT_TRUE(Driver().Load(setup, &fault)) << fault;
  ASSERT_TRUE(Driver().Accept(*steps, &fault)) << fault;
  ASSERT_EQ(Driver().Result().hearts, 1) << "a tournament battle has one heart";
  while (Driver().GameSeconds() < 1500.0 && !Driver().Ended()) {
    const game::CallEnemyAppear* spawner = game::CallEnemyAppear::instan.Get();
    if (spawner && spawner->currentWaveTournament >= kWavesHeld) break;
    Driver().Step();
  }
  const game::CallEnemyAppear* spawner = game::CallEnemyAppear::instan.Get();
  ASSERT_NE(spawner, nullptr);
  const auto r = Driver().Result();
  EXPECT_GE(spawner->currentWaveTournament, kWavesHeld)
      << "at " << Driver().GameSeconds() << " s, score " << r.score << ", money " << r.money << ", towers "
      << Driver().Towers().size() << ", steps waiting " << r.linesWaiting.size();
  EXPECT_FALSE(r.lost);
  EXPECT_EQ(r.hearts, 1);
  EXPECT_GT(r.score, 0);
  // The start-up's language line is the only one a clean battle logs.
  std::string said;
  for (const std::string& w : warnings)
    if (w.rfind("SetLanguage=", 0) != 0) said += w + "\n";
  EXPECT_EQ(said, "");
}

std::string CaseName(const ::testing::TestParamInfo<Listed>& info) { return "map" + std::to_string(info.param.map); }

INSTANTIATE_TEST_SUITE_P(Table, TournamentMapsTest, ::testing::ValuesIn(Table()), CaseName);

}  // namespace
