#include <gtest/gtest.h>

#include <string>

#include "BattleWorld.h"
#include "CampaignSource.h"
#include "game/battle/driver/BattleDriver.h"
#include "game/battle/driver/PlayerScript.h"
#include "game/campaign/design/MapDesign.h"
#include "game/campaign/opening/ConditionOpenNewMap.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace {

using game::Data_MapExpStar;

class CampaignWalkTest : public BattleWorld {};

// The whole campaign from a fresh store: every map is open exactly when the one before it is
// won on normal, each normal victory stores its stars, and where a gate asks for more stars
// than the normal wins hold, the hard and very-hard stars of the maps so far (this one's
// last) are written as a player who won them would hold them, and past them the earlier
// normal wins' full stars. Each battle starts from the map's button.
TEST_F(CampaignWalkTest, AFreshStoreOpensEveryMapInOrder) {
#ifdef TD_SANITIZE_SAMPLE
  GTEST_SKIP() << "the sanitizer run plays a sample of the maps instead";
#endif
  std::string fault;
  const auto design = campaign_source::Plan(&fault);
  ASSERT_TRUE(design) << fault;
  const int first = design->Maps().front().map;
  const int last = design->Maps().back().map;
  ASSERT_EQ(Data_MapExpStar::GetMapMax(), 1) << "a fresh store opens map 1 only";
  for (int map = 1; map <= last; ++map) {
    SCOPED_TRACE("map " + std::to_string(map));
    ASSERT_EQ(Data_MapExpStar::GetMapMax(), map) << "the map before opened this one and no other";
    // The gate after this map: the win itself holds at least one star.
    const int need = game::ConditionOpenNewMap::arrToCheck()[static_cast<size_t>(map)];
    for (int k = 1; k <= map && Data_MapExpStar::GetTotalStar() + 5 < need; ++k)
      for (int d = 2; d <= 3; ++d) Data_MapExpStar::SetStarMap(k, 5, d);
    // The late gates ask for full stars everywhere: earlier normal wins replayed for them.
    for (int k = 1; k < map && Data_MapExpStar::GetTotalStar() + 5 < need; ++k) Data_MapExpStar::SetStarMap(k, 5, 1);
    game::BattleDriver::BattleSetup setup = Setup(map, 1, 3);
    int level = map <= 2 ? 0 : 4;
    std::string script = (campaign_source::Root() / "tests/game/battles" / ("map" + std::to_string(map) + "_won.txt")).string();
    if (map >= first) {
      level = design->Maps()[static_cast<size_t>(map - first)].towerLevel;
      script = (campaign_source::Root() / game::MapDesign::kScriptFolder / ("map" + std::to_string(map) + "_won.txt"))
                   .string();
    }
    for (int kind = 1; kind <= 10; ++kind) setup.towerLevels[kind] = level;
    auto steps = game::BattleDriver::PlayerScript::Load(script, &fault);
    ASSERT_TRUE(steps) << fault;
    game::BattleDriver::Battle battle(World());
    ASSERT_TRUE(battle.Load(setup, &fault)) << fault;
    ASSERT_TRUE(battle.Accept(*steps, &fault)) << fault;
    ASSERT_TRUE(battle.RunToEnd(2400.0));
    const auto r = battle.Result();
    ASSERT_TRUE(r.won) << "hearts " << r.hearts << ", wave " << r.wave << " of " << r.waveMax;
    EXPECT_EQ(Data_MapExpStar::GetStarMap(map, 1), r.stars) << "the normal win stores its stars";
  }
  EXPECT_EQ(Data_MapExpStar::GetMapMax(), last) << "past the last map there is none to open";
}

}  // namespace
