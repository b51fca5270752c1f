/*
 * Checks the enemy record that Data_Enemy_Save::GetIntityEnemy builds from an id: the values for
 * known ids, the empty record for unknown ones, and the way a tournament wave enlarges health,
 * damage and speed. The growth depends on two objects in the world, a DataController holding the
 * mode and a CallEnemyAppear holding the wave, and Battle creates both. Tests then change
 * currentWaveTournament on the returned spawner and ask for a new record. The last test covers the
 * position of a kind within its terrain, which CallEnemyAppear::GetIndexSortEnemy works out from
 * the id.
 */
#include "game/enemies/kinds/Data_Enemy_Save.h"

#include <cmath>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "game/enemies/kinds/EnemyTables.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/foundation/store/DataController.h"

using game::CallEnemyAppear;
using game::Data_Enemy_Save;
using game::DataController;
using game::EnemyTables;
using game::IntityEnemy;
using game::ModePlay;
using game::TypeTerrain;

namespace {

class EnemyKindsTest : public TestWorld {
 protected:
  // A battle in the given mode with the spawner at tournament wave w.
  CallEnemyAppear* Battle(ModePlay mode, int w) {
    engine::GameObject::Create("DataController")->AddComponent<DataController>()->modePlay = mode;
    auto* spawner = engine::GameObject::Create("CallEnemyAppear")->AddComponent<CallEnemyAppear>();
    spawner->currentWaveTournament = w;
    return spawner;
  }
};

// Counts the set flags, so 1 means exactly one terrain and 0 means a record without a terrain.
int Flags(const TypeTerrain& t) { return int(t.isLand) + int(t.isSea) + int(t.isFly); }

TEST_F(EnemyKindsTest, RowsOfTheTable) {
  struct Case {
    int id, money;
    float hp, damage;
    int speed;
    bool land, sea, fly;
  };
  const Case cases[] = {
      {1120, 68, 2000000, 800, 2, true, false, false}, {3310, 86, 8000000, 200, 1, false, false, true},
      {111, 2, 1880, 0, 10, true, false, false},       {228, 15, 148000, 10, 7, false, true, false},
      {1129, 68, 2000000, 0, 0, true, false, false},   {339, 68, 900000, 5, 3, false, false, true},
  };
  for (const Case& c : cases) {
    const IntityEnemy e = Data_Enemy_Save::GetIntityEnemy(c.id);
    EXPECT_EQ(e.name, "") << c.id;
    EXPECT_EQ(e.infor, "") << c.id;
    EXPECT_EQ(e.moneyWhenDie, c.money) << c.id;
    EXPECT_FLOAT_EQ(e.hp, c.hp) << c.id;
    EXPECT_FLOAT_EQ(e.damage, c.damage) << c.id;
    EXPECT_EQ(e.speedMove, c.speed) << c.id;
    EXPECT_EQ(e.typeTerrain.isLand, c.land) << c.id;
    EXPECT_EQ(e.typeTerrain.isSea, c.sea) << c.id;
    EXPECT_EQ(e.typeTerrain.isFly, c.fly) << c.id;
  }
}

TEST_F(EnemyKindsTest, FortySevenKindsEachOnOneTerrain) {
  int perTerrain[3] = {0, 0, 0};
  for (const auto& row : EnemyTables::kStats) {
    const IntityEnemy e = Data_Enemy_Save::GetIntityEnemy(row.id);
    EXPECT_EQ(Flags(e.typeTerrain), 1) << row.id;
    EXPECT_GT(e.hp, 0) << row.id;
    // The terrain value is used as an array index here, so it has to be 0, 1 or 2. The three
    // totals below add up to 29 + 8 + 10 = 47 kinds.
    ++perTerrain[row.terrain];
  }
  EXPECT_EQ(perTerrain[0], 29);
  EXPECT_EQ(perTerrain[1], 8);
  EXPECT_EQ(perTerrain[2], 10);
}

TEST_F(EnemyKindsTest, UnknownIdsGiveTheEmptyRecord) {
  // Some of these are near misses: 229 and 3311 lie one past the last sea and fly kinds, and 11
  // has no digits left for a kind. The smallest int is written as a subtraction because 2147483648
  // does not fit an int literal.
  for (int id : {0, 120, 229, 3311, 11, -111, 99999, 2147483647, -2147483647 - 1}) {
    const IntityEnemy e = Data_Enemy_Save::GetIntityEnemy(id);
    EXPECT_EQ(e.moneyWhenDie, 0) << id;
    EXPECT_EQ(e.hp, 0) << id;
    EXPECT_EQ(e.damage, 0) << id;
    EXPECT_EQ(e.speedMove, 0) << id;
    EXPECT_EQ(Flags(e.typeTerrain), 0) << id;
  }
}

TEST_F(EnemyKindsTest, CampaignAndNoControllerKeepTheTable) {
  auto check = [](const char* where) {
    for (const auto& row : EnemyTables::kStats) {
      const IntityEnemy e = Data_Enemy_Save::GetIntityEnemy(row.id);
      EXPECT_EQ(e.hp, row.hp) << where << row.id;
      EXPECT_EQ(e.damage, row.damage) << where << row.id;
      EXPECT_EQ(e.speedMove, row.speedMove) << where << row.id;
    }
  };
  // This half has to run first, because Battle adds a DataController that stays for the rest of
  // the test. Wave 5 is used so that growth applied by mistake would show.
  engine::GameObject::Create("CallEnemyAppear")->AddComponent<CallEnemyAppear>()->currentWaveTournament = 5;
  check("no controller ");
  Battle(ModePlay::CAMPAIGN, 5);
  check("campaign ");
}

TEST_F(EnemyKindsTest, TournamentGrowthByWave) {
  CallEnemyAppear* spawner = Battle(ModePlay::TOURNAMENT, 0);
  IntityEnemy e = Data_Enemy_Save::GetIntityEnemy(111);
  EXPECT_EQ(e.hp, 1880);
  EXPECT_EQ(e.speedMove, 10);

  // Wave 1 multiplies health by 1.8 and adds 0.8 of the table speed: 1880 * 1.8 = 3384 and 10 + 8
  // = 18. The reward stays at its table value.
  spawner->currentWaveTournament = 1;
  e = Data_Enemy_Save::GetIntityEnemy(111);
  EXPECT_FLOAT_EQ(e.hp, 3384);
  EXPECT_EQ(e.damage, 0);
  EXPECT_EQ(e.speedMove, 18);
  EXPECT_EQ(e.moneyWhenDie, 2);
  e = Data_Enemy_Save::GetIntityEnemy(1116);
  EXPECT_FLOAT_EQ(e.hp, 1280000 * 1.8f);
  EXPECT_FLOAT_EQ(e.damage, 10.8f);
  EXPECT_EQ(e.speedMove, 5);
  EXPECT_EQ(e.moneyWhenDie, 68);

  spawner->currentWaveTournament = 3;  // k = 7.2
  // Health is multiplied by 1 + k and speed gains 5 * 7.2 = 36. Wave 1 has k = 0.8, so both waves
  // fit k = 0.8 * w * w.
  e = Data_Enemy_Save::GetIntityEnemy(221);
  EXPECT_FLOAT_EQ(e.hp, 12000 * 8.2f);
  EXPECT_EQ(e.speedMove, 5 + 36);
}

TEST_F(EnemyKindsTest, SpeedZeroKindsNeverMove) {
  CallEnemyAppear* spawner = Battle(ModePlay::TOURNAMENT, 0);
  for (int w : {0, 1, 7, 100, 999, 1000}) {
    spawner->currentWaveTournament = w;
    // Growth is proportional to the table speed, so a speed of 0 has to stay 0 at whatever wave.
    EXPECT_EQ(Data_Enemy_Save::GetIntityEnemy(1128).speedMove, 0) << w;
    EXPECT_EQ(Data_Enemy_Save::GetIntityEnemy(1129).speedMove, 0) << w;
  }
}

TEST_F(EnemyKindsTest, GrowthIsFixedWhenTheRecordIsBuilt) {
  CallEnemyAppear* spawner = Battle(ModePlay::TOURNAMENT, 1);
  // The wave is read while the record is built. A copy taken at wave 1 therefore keeps its 3384
  // health after the spawner moves on.
  const IntityEnemy kept = Data_Enemy_Save::GetIntityEnemy(111);
  spawner->currentWaveTournament = 4;
  EXPECT_FLOAT_EQ(kept.hp, 3384);
  EXPECT_GT(Data_Enemy_Save::GetIntityEnemy(111).hp, kept.hp);
}

TEST_F(EnemyKindsTest, WildWaveCountersStayFinite) {
  // The largest and smallest int make the growth enormous, yet health must stay finite and the
  // whole-number speed must not wrap to zero or below.
  CallEnemyAppear* spawner = Battle(ModePlay::TOURNAMENT, 2147483647);
  const IntityEnemy e = Data_Enemy_Save::GetIntityEnemy(1124);
  EXPECT_TRUE(std::isfinite(e.hp));
  EXPECT_GT(e.speedMove, 0);
  spawner->currentWaveTournament = -2147483647 - 1;
  EXPECT_GT(Data_Enemy_Save::GetIntityEnemy(1124).speedMove, 0);
}

TEST_F(EnemyKindsTest, KindIndexes) {
  for (const auto& row : EnemyTables::kStats) {
    const TypeTerrain t = Data_Enemy_Save::GetIntityEnemy(row.id).typeTerrain;
    EXPECT_EQ(CallEnemyAppear::GetIndexSortEnemy(t, row.id), row.kindIndex) << row.id;
  }
  struct Case {
    TypeTerrain t;
    int id, index;
  };
  // The index is the number after the two terrain digits, less one: 1129 gives 29 - 1 = 28, and
  // 33010 gives 010 - 1 = 9. Records with no flag or several flags must still yield an index.
  const Case cases[] = {
      {{true, false, false}, 111, 0},  {{true, false, false}, 1129, 28}, {{false, true, false}, 228, 7},
      {{false, false, true}, 3310, 9}, {{false, false, false}, 331, 0},  {{true, true, true}, 1110, 9},
      {{false, true, true}, 224, 3},   {{true, false, false}, 11001, 0}, {{false, false, true}, 33010, 9},
  };
  for (const Case& c : cases) EXPECT_EQ(CallEnemyAppear::GetIndexSortEnemy(c.t, c.id), c.index) << c.id;
  // An id without the terrain digits comes back unchanged.
  EXPECT_EQ(CallEnemyAppear::GetIndexSortEnemy({true, false, false}, -2147483647 - 1), -2147483647 - 1);
}

}  // namespace
