#include <algorithm>
#include <set>

#include "ShippedBattle.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/Data_Item.h"

namespace {

class ItemBattleTest : public ShippedBattle {};

// Map 1 with every item: the items come into play, the bought unit is used, and the
// battle is still won.
TEST_F(ItemBattleTest, EveryItemActsInAWonBattleAndABoughtItemIsUsed) {
  game::BattleDriver::BattleSetup setup = OwnedSetup(1, 1, 3);
  setup.itemSlots = {3, 4, 5};
  setup.zulon = 1000;
  Begin(setup, "map1_items.txt");
  while (Driver().GameSeconds() < 61.0 && !Driver().Ended()) Driver().Step();
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), 200) << "the ice wave bought for 800 Zulon";
  EXPECT_EQ(game::Data_Item::GetNumberItem(3), 1);
  ASSERT_TRUE(Driver().RunToEnd(2400.0));
  const game::BattleDriver::BattleResult r = Driver().Result();
  EXPECT_TRUE(r.won);
  // Every item, fire and buy step was done (lines 10 to 26 of the script).
  for (int line = 10; line <= 26; ++line)
    EXPECT_NE(std::find(r.linesDone.begin(), r.linesDone.end(), line), r.linesDone.end()) << "line " << line;
  const std::vector<int>& used = Driver().ItemsUsed();
  const std::set<int> kinds(used.begin(), used.end());
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 111, 112}));
  EXPECT_EQ(std::count(used.begin(), used.end(), 3), 2) << "the bought ice wave is used too";
  EXPECT_EQ(game::Data_Item::GetNumberItem(111), 1) << "the free items take no stock";
  EXPECT_EQ(game::Data_Item::GetNumberItem(112), 1);
}

}  // namespace
