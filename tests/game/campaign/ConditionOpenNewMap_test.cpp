/*
 * Checks how many stars the highest open map demands before the next one opens, from the threshold
 * table through the count of missing stars to the stored highest map. Each test registers maps,
 * writes the highest map and the stars through the store, and then asks the rule, which reads that
 * same store.
 */
#include "game/campaign/opening/ConditionOpenNewMap.h"

#include "GameWorld.h"
#include "engine/storage/Settings.h"
#include "game/foundation/store/Data_MapExpStar.h"

using game::ConditionOpenNewMap;
using game::Data_MapExpStar;

namespace {

class ConditionOpenNewMapTest : public GameWorld {
 protected:
  // Spreads a star total over maps 1..mapMax, normal first, at most 5 per map and difficulty.
  static void GiveStars(int mapMax, int total) {
    // Every slot of maps 1 to mapMax is written, zeros included. With 9 maps and 49 stars, normal
    // takes 45, map 1 on hard takes 4 and the rest get 0. The total must not exceed 15 x mapMax,
    // or the remainder is dropped.
    for (int d = 1; d <= 3; ++d)
      for (int m = 1; m <= mapMax; ++m) {
        int s = total >= 5 ? 5 : total;
        Data_MapExpStar::SetStarMap(m, s, d);
        total -= s;
      }
  }
};

TEST_F(ConditionOpenNewMapTest, TheThresholdTableInFull) {
  const auto& t = ConditionOpenNewMap::arrToCheck();
  const std::pair<int, int> gates[] = {{9, 50},    {19, 100},  {29, 200},   {39, 300},  {44, 400},
                                       {49, 600},  {50, 750},  {59, 885},   {69, 1035}, {79, 1185},
                                       {89, 1335}, {99, 1485}, {109, 1635}, {119, 1785}};
  int nonZero = 0;
  for (int v : t) nonZero += v != 0;
  EXPECT_EQ(nonZero, 14);
  for (auto [index, stars] : gates) EXPECT_EQ(t[static_cast<size_t>(index)], stars) << index;
  // From index 50 on, a gate asks for all the stars of the maps up to it: 3 difficulties x 5 stars
  // x 50 maps = 750.
  for (int i = 50; i < 120; ++i) {
    if (t[static_cast<size_t>(i)]) {
      EXPECT_EQ(t[static_cast<size_t>(i)], 15 * i);
    }
  }
}

TEST_F(ConditionOpenNewMapTest, StarsMissingBeforeTheNextMap) {
  RegisterMaps(60);
  struct Case {
    int mapMax;
    int total;
    int missing;
  };
  // 49 of 50 stars leaves 1 missing, a surplus (60) gives 0 rather than a negative number, and map
  // 10 has no gate.
  const Case cases[] = {{1, 0, 0}, {9, 49, 1}, {9, 50, 0}, {9, 60, 0}, {50, 749, 1}, {50, 750, 0}, {10, 0, 0}};
  for (const Case& c : cases) {
    // Clears the previous case first, as GiveStars writes only maps 1 to mapMax and would leave
    // the stars of higher maps stored.
    engine::Settings::DeleteAll();
    Data_MapExpStar::SetMapMax(c.mapMax);
    GiveStars(c.mapMax, c.total);
    EXPECT_EQ(Data_MapExpStar::GetTotalStar(), c.total);
    EXPECT_EQ(ConditionOpenNewMap::GetNumberStarToNextMap(), c.missing) << c.mapMax << " " << c.total;
    EXPECT_EQ(ConditionOpenNewMap::IsOpenNewMap(), c.missing == 0);
  }
}

TEST_F(ConditionOpenNewMapTest, TheStarRuleGatesTheOpeningCheck) {
  RegisterMaps(60);
  Data_MapExpStar::SetMapMax(9);
  GiveStars(9, 49);
  Data_MapExpStar::CheckOpenNewMap();
  EXPECT_EQ(Data_MapExpStar::GetMapMax(), 9);
  // GiveStars left 4 here, so 5 raises the total from 49 to exactly the gate of 50.
  Data_MapExpStar::SetStarMap(1, 5, 2);  // one more star, on hard
  ASSERT_EQ(Data_MapExpStar::GetTotalStar(), 50);
  Data_MapExpStar::CheckOpenNewMap();
  EXPECT_EQ(Data_MapExpStar::GetMapMax(), 10);
}

TEST_F(ConditionOpenNewMapTest, HighestMapsOutsideTheTableNeedNoStars) {
  RegisterMaps(130);
  Data_MapExpStar::SetMapMax(125);
  EXPECT_EQ(ConditionOpenNewMap::GetNumberStarToNextMap(), 0);
  Data_MapExpStar::SetMapMax(-4);
  EXPECT_EQ(ConditionOpenNewMap::GetNumberStarToNextMap(), 0);
}

}  // namespace

TEST_F(ConditionOpenNewMapTest, StoredStarCountsAtTheIntegerEndsAreSummedWithoutOverflow) {
  RegisterMaps(20);
  Data_MapExpStar::SetMapMax(9);
  for (int m = 1; m <= 9; ++m) Data_MapExpStar::SetStarMap(m, -2147483647 - 1, 1);
  EXPECT_EQ(Data_MapExpStar::GetTotalStar(), -2147483647 - 1) << "held at the bottom of the range";
  // The gate of 50 minus -2147483648 is 2147483698, which is 51 more than an int can hold.
  EXPECT_EQ(ConditionOpenNewMap::GetNumberStarToNextMap(), 2147483647) << "held at the top of the range";
  EXPECT_FALSE(ConditionOpenNewMap::IsOpenNewMap());
  for (int m = 1; m <= 9; ++m) Data_MapExpStar::SetStarMap(m, 2147483647, 2);
  EXPECT_EQ(Data_MapExpStar::TotalStarInTypeMap(2), 2147483647);
  // 9 x (-2^31) + 9 x (2^31 - 1): the difficulties are summed wide before the cap.
  EXPECT_EQ(Data_MapExpStar::GetTotalStar(), -9);
}
