/*
 * Checks how the plain gift records are filled by their constructors and how a victory gift adds
 * up its stars.
 */
#include "game/progression/rewards/IntityGift.h"

#include <gtest/gtest.h>

#include "game/progression/rewards/TypeGift.h"

using game::IntityGift;
using game::IntityGiftVictory;
using game::IntityObjCard;
using game::IntityObjItem;

namespace {

// Two items go into slots 1 and 2, so slot 3 must read 0. A single number sets the hero Exp.
TEST(IntityGiftTest, ConstructorsFillSlotsInOrderAndLeaveTheRestEmpty) {
  const IntityGift none;
  EXPECT_EQ(none.expHerro + none.zulon + none.item1.number + none.card3.number, 0);
  const IntityGift g(10, 30, {IntityObjItem(2, 1), IntityObjItem(5, 3)}, {IntityObjCard(4, 2)});
  EXPECT_EQ(g.expHerro, 10);
  EXPECT_EQ(g.zulon, 30);
  EXPECT_EQ(g.item1.index, 2);
  EXPECT_EQ(g.item2.number, 3);
  EXPECT_EQ(g.item3.index, 0);
  EXPECT_EQ(g.card1.index, 4);
  EXPECT_EQ(g.card2.number, 0);
  EXPECT_EQ(IntityGift(7).expHerro, 7);
}

TEST(IntityGiftTest, VictoryCountsItsStarsAndKeepsCopies) {
  IntityObjItem shared(3, 1);
  const IntityGiftVictory three(0, 0, {IntityGift(10), IntityGift(20, 60, {shared}), IntityGift(50, 120, {shared})});
  // Changed after construction: star 2 still holds 1, so the gifts don't share the caller's item.
  shared.number = 9;
  EXPECT_EQ(three.numberStarWin, 3);
  EXPECT_EQ(three.giftStar2.item1.number, 1);
  EXPECT_EQ(three.giftStar4.expHerro + three.giftStar5.zulon, 0);
  // 10 + 20 + 50 = 80 Exp, and 0 + 60 + 120 = 180 Zulon.
  EXPECT_EQ(three.TotalExp(), 80);
  EXPECT_EQ(three.TotalZulon(), 180);
  EXPECT_EQ(IntityGiftVictory().numberStarWin, 0);
}

// The flags alternate, so swapping two neighbouring arguments would fail.
TEST(IntityGiftTest, TypeGiftArgumentOrder) {
  const game::TypeGift t(10, true, false, true, false);
  EXPECT_EQ(t.levelGift, 10);
  EXPECT_TRUE(t.isExp);
  EXPECT_FALSE(t.isZulon);
  EXPECT_TRUE(t.isItem);
  EXPECT_FALSE(t.isCard);
}

}  // namespace
