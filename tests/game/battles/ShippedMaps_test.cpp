#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "ShippedBattle.h"
#include "engine/core/Engine.h"
#include "game/battle/EndGame.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Data_Item.h"

namespace {

using game::BattleDriver::BattleResult;

struct Played {
  int map;
  bool branch;
  int difficulty;
  const char* script;
  // The permanent level of every tower kind the player owns.
  int towerLevel = 0;
};

std::string Name(const Played& p) {
  return std::string(p.branch ? "side map " : "map ") + std::to_string(p.map) + " difficulty " +
         std::to_string(p.difficulty) + " (" + p.script + ")";
}

// What the progress store holds after the engine has started again on the same file.
struct Stored {
  int stars = 0;
  int mapMax = 0;
  int exp = 0;
  int zulon = 0;
};

class ShippedMapsTest : public ShippedBattle, public ::testing::WithParamInterface<Played> {
 protected:
  void SetUp() override {
    ShippedBattle::SetUp();
    // One file per process and test, as ctest runs the cases side by side.
    storePath_ = (std::filesystem::temp_directory_path() /
                  ("td-battles-" + std::to_string(::getpid()) + "-" + std::to_string(++runs_) + ".db"))
                     .string();
    std::filesystem::remove(storePath_);
    ASSERT_TRUE(engine::Settings::OpenFile(storePath_));
    // A player who has seen map 1's story once, as on the memory store the tests start with.
    engine::Settings::SetInt(game::LoadSceenWhenFirstPlay::kKeyPlayed, 1);
  }
  void TearDown() override {
    ShippedBattle::TearDown();
    engine::Settings::UseMemory();
    for (const char* tail : {"", "-wal", "-shm"}) std::filesystem::remove(storePath_ + tail);
  }

  BattleResult Play(const Played& p, uint32_t seed) {
    // The player has won every earlier map, so this one is open.
    for (int m = 1; m < p.map; ++m) game::Data_MapExpStar::SetStarMap(m, 3, 1);
    game::Data_MapExpStar::SetMapMax(p.map);
    expBefore_ = game::Data_MapExpStar::GetExp();
    zulonBefore_ = game::Data_MoneyGame::GetZulon();
    game::BattleDriver::BattleSetup setup = OwnedSetup(p.map, p.difficulty, seed, p.branch);
    for (auto& [kind, level] : setup.towerLevels) level = p.towerLevel;
    Begin(setup, p.script);
    EXPECT_TRUE(Driver().RunToEnd(2400.0)) << Name(p) << " did not end";
    return Driver().Result();
  }

  // Stops the engine, closes the store and reads the progress back after a fresh start.
  Stored Restart(const Played& p) {
    engine_.reset();
    engine::Settings::Close();
    game::Data_MapExpStar::ResetStatics();
    game::Data_MoneyGame::ResetStatics();
    EXPECT_TRUE(engine::Settings::OpenFile(storePath_));
    engine_ = std::make_unique<engine::Engine>();
    return {game::Data_MapExpStar::GetStarMap(p.map, p.difficulty), game::Data_MapExpStar::GetMapMax(1),
            game::Data_MapExpStar::GetExp(), game::Data_MoneyGame::GetZulon()};
  }

  std::string storePath_;
  // The hero experience and Zulon stored before the battle.
  int expBefore_ = 0;
  int zulonBefore_ = 0;
  static inline int runs_ = 0;
};

class WonMapsTest : public ShippedMapsTest {};
class LostMapsTest : public ShippedMapsTest {};

// Every shipped map that a player can win, on each difficulty it offers: the victory board
// with the stars of the hearts left, the gifts of those stars granted and still there after
// the engine starts again; a campaign map stores its stars and opens the next map.
TEST_P(WonMapsTest, TheMapIsWonByItsScript) {
  const Played& p = GetParam();
  const BattleResult r = Play(p, 3);
  ASSERT_TRUE(r.won) << "hearts " << r.hearts << ", wave " << r.wave << " of " << r.waveMax;
  EXPECT_FALSE(r.lost) << "a victory never also loses";
  EXPECT_EQ(r.wave, r.waveMax);
  EXPECT_GT(r.hearts, 0);
  const game::IntityGiftVictory& gift = game::EndGame::instan->giftVictory;
  EXPECT_EQ(r.stars, gift.numberStarWin);
  EXPECT_GE(r.stars, 1);
  EXPECT_EQ(r.expGained, gift.TotalExp());
  EXPECT_EQ(r.zulonGained, gift.TotalZulon());
  EXPECT_GT(r.zulonGained, 0);
  EXPECT_GT(r.expGained, 0);
  EXPECT_FALSE(game::EndGame::instan->objGameOver->ActiveSelf());
  if (p.branch) {
    EXPECT_EQ(r.storedStars, 0) << "a side map stores no stars";
  } else {
    EXPECT_EQ(r.storedStars, r.stars);
    // Only a win on normal opens the next map; past the last shipped map there is none.
    const bool next = engine::Engine::HasTemplate("map/MapNormal/Map" + std::to_string(p.map + 1));
    EXPECT_EQ(r.mapMax, p.difficulty == 1 && next ? p.map + 1 : p.map);
  }
  const Stored back = Restart(p);
  EXPECT_EQ(back.stars, p.branch ? 0 : r.stars);
  EXPECT_EQ(back.mapMax, r.mapMax);
  EXPECT_EQ(back.exp, expBefore_ + r.expGained);
  EXPECT_EQ(back.zulon, zulonBefore_ + r.zulonGained);
}

// Every shipped map lost by a player who builds nothing: hearts at 0, the defeat board, and
// nothing earned or stored, even after the engine starts again.
TEST_P(LostMapsTest, TheMapIsLostWithoutTowers) {
  const Played& p = GetParam();
  const BattleResult r = Play(p, 4);
  ASSERT_TRUE(r.lost);
  EXPECT_FALSE(r.won) << "a defeat never also wins";
  EXPECT_LE(r.hearts, 0);
  EXPECT_EQ(r.stars, 0);
  EXPECT_EQ(r.storedStars, 0);
  EXPECT_EQ(r.zulonGained, 0);
  EXPECT_EQ(r.expGained, 0);
  EXPECT_TRUE(std::all_of(r.itemsGained.begin(), r.itemsGained.end(), [](int n) { return n == 0; }));
  EXPECT_TRUE(game::EndGame::instan->objGameOver->ActiveSelf());
  EXPECT_FALSE(game::EndGame::instan->objVictory->ActiveSelf());
  const Stored back = Restart(p);
  EXPECT_EQ(back.stars, 0);
  EXPECT_EQ(back.mapMax, p.map);
  EXPECT_EQ(back.exp, expBefore_);
  EXPECT_EQ(back.zulon, zulonBefore_);
}

std::string CaseName(const ::testing::TestParamInfo<Played>& info) {
  std::string name = info.param.script;
  name = name.substr(0, name.find('.'));
  return name + "_difficulty" + std::to_string(info.param.difficulty);
}

// Every shipped map a player can win, on each difficulty it offers.
INSTANTIATE_TEST_SUITE_P(
    Shipped, WonMapsTest,
    ::testing::Values(Played{1, false, 1, "map1_won.txt"}, Played{1, false, 2, "map1_won.txt"},
                      Played{1, false, 3, "map1_veryhard_won.txt"}, Played{2, false, 1, "map2_won.txt"},
                      Played{2, false, 2, "map2_won.txt"}, Played{2, false, 3, "map2_veryhard_won.txt"},
                      Played{3, false, 1, "map3_won.txt", 4}, Played{3, false, 2, "map3_hard_won.txt", 4},
                      Played{3, false, 3, "map3_veryhard_won.txt", 4}, Played{5, false, 1, "map5_won.txt", 4},
                      Played{5, false, 2, "map5_won.txt", 4}, Played{5, false, 3, "map5_veryhard_won.txt", 4},
                      Played{4, false, 1, "map4_won.txt", 4}, Played{4, false, 2, "map4_hard_won.txt", 4},
                      Played{4, false, 3, "map4_veryhard_won.txt", 4}, Played{1, true, 1, "branch1_won.txt"},
                      Played{1, true, 2, "branch1_won.txt"}, Played{1, true, 3, "branch1_veryhard_won.txt"}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(Shipped, LostMapsTest,
                         ::testing::Values(Played{1, false, 1, "map1_lost.txt"}, Played{2, false, 1, "map2_lost.txt"},
                                           Played{3, false, 1, "map3_lost.txt"}, Played{4, false, 1, "map4_lost.txt"},
                                           Played{5, false, 1, "map5_lost.txt"},
                                           Played{1, true, 1, "branch1_lost.txt"}),
                         CaseName);

}  // namespace
