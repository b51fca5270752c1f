/*
 * Checks how hearts left, map, difficulty and stored stars become the rewards of a win. Build runs
 * two steps in the order they need: SetUpGiftVictory fills the static tables and item records of
 * DataGiftVictory, then GetIntityGift reads them into a gift of its own. Those statics, the dice
 * among them, are shared between tests, so the fixture resets them before and after each one.
 * Scripted dice replace chance where an exact item is expected.
 */
#include <vector>

#include "GameWorld.h"
#include "ScriptedDice.h"
#include "engine/storage/Settings.h"
#include "game/battle/rewards/DataGiftVictory.h"
#include "game/battle/rewards/Data_Win5Star.h"
#include "game/battle/rewards/Sub_Victory.h"
#include "game/foundation/store/Data_MapExpStar.h"

using game::Data_MapExpStar;
using game::Data_Win5Star;
using game::IntityGiftVictory;
using game::Sub_Victory;
using game::EndGameVictory::DataGiftVictory;

namespace {

class RewardsTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    DataGiftVictory::ResetStatics();
  }
  void TearDown() override {
    // The dice may still hold a script or a lambda bound to a test's locals, so the reset is
    // needed here as well as in SetUp.
    DataGiftVictory::ResetStatics();
    GameWorld::TearDown();
  }
  // The dice answer these values in turn (then their lowest).
  void Script(std::vector<int> rolls) { DataGiftVictory::dice = ScriptedDice(std::move(rolls)); }
  // The three item records of the builder: their indexes and numbers.
  static void ExpectItems(std::vector<int> index, std::vector<int> number) {
    // Pointers to the live records in star-item order; both expected lists must hold three values.
    const game::IntityObjItem* items[] = {&DataGiftVictory::intityItems1, &DataGiftVictory::intityItems2,
                                          &DataGiftVictory::intityItems3};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(items[i]->index, index[static_cast<size_t>(i)]) << "item " << i + 1;
      EXPECT_EQ(items[i]->number, number[static_cast<size_t>(i)]) << "item " << i + 1;
    }
  }
  static std::vector<int> Zulons(const IntityGiftVictory& g) {
    // Starts at star 2 because star 1 carries no Zulon, so position 0 of this list is star 2.
    return {g.giftStar2.zulon, g.giftStar3.zulon, g.giftStar4.zulon, g.giftStar5.zulon};
  }
  static std::vector<int> Exps(const IntityGiftVictory& g) {
    return {g.giftStar1.expHerro, g.giftStar2.expHerro, g.giftStar3.expHerro, g.giftStar4.expHerro,
            g.giftStar5.expHerro};
  }
  static IntityGiftVictory Build(int map, int heart, int heartMax = 20) {
    Data_Win5Star::SetUpGiftVictory(map, heart, heartMax);
    return Sub_Victory::GetIntityGift();
  }
};

TEST_F(RewardsTest, StarTiersOfTwentyHearts) {
  // Indexed by life, with entry 0 unused by the loop. Five hearts reach 2 stars, 10 reach 3, 17
  // reach 4 and only the full 20 reach 5.
  const int expected[21] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 5};
  for (int life = 1; life <= 20; ++life) EXPECT_EQ(Sub_Victory::StarOf(life, 20), expected[life]) << life;
  // More hearts than the maximum still stop at 5 stars.
  EXPECT_EQ(Sub_Victory::StarOf(25, 20), 5);
  // A heart maximum above 20 cannot make a 20-heart preview a 5-star one.
  EXPECT_EQ(Sub_Victory::StarOf(20, 24), 4);
  EXPECT_EQ(Sub_Victory::StarOf(0, 20), 1);
}

TEST_F(RewardsTest, RewardListsPerDifficultyAndSituation) {
  struct Case {
    int difficulty;
    int storedStars;
    bool branch, gift;
    std::vector<int> zulon, exp;
  };
  // Each row is the normal base times its factors. Hard is 1.6 (30 gives 48) and very hard 2.4 (30
  // gives 72); a gift map pays 25 times the Zulon and 5 times the Exp. Fractions are cut, not
  // rounded: 60 x 0.3 x 1.6 = 28.8 gives 28.
  const Case cases[] = {
      {1, 0, false, false, {30, 60, 120, 240}, {10, 20, 50, 60, 70}},
      {2, 0, false, false, {48, 96, 192, 384}, {16, 32, 80, 96, 112}},
      // A replay that does not improve: 0.3 of the base, then the hard factor (9 x 1.6 = 14).
      {2, 5, false, false, {14, 28, 57, 115}, {4, 9, 24, 28, 33}},
      {3, 0, false, false, {72, 144, 288, 576}, {24, 48, 120, 144, 168}},
      {1, 0, false, true, {750, 1500, 3000, 6000}, {50, 100, 250, 300, 350}},
      // A side map doubles whatever the stored stars.
      {1, 5, true, false, {60, 120, 240, 480}, {20, 40, 100, 120, 140}},
  };
  for (const Case& c : cases) {
    // Wipes the stars stored by an earlier row, which could otherwise turn a first win into a
    // replay.
    engine::Settings::DeleteAll();
    Data_MapExpStar::SetTypeLevelPlay(c.difficulty);
    Data_MapExpStar::SetMapBranch(c.branch);
    Data_MapExpStar::SetPlayMapGift(c.gift);
    // Stored for map 2, the map that Build plays, and under the row's own difficulty.
    if (c.storedStars > 0) Data_MapExpStar::SetStarMap(2, c.storedStars, c.difficulty);
    const IntityGiftVictory g = Build(2, 20);
    EXPECT_EQ(g.numberStarWin, 5);
    EXPECT_EQ(Zulons(g), c.zulon) << c.difficulty << " " << c.storedStars;
    EXPECT_EQ(Exps(g), c.exp) << c.difficulty << " " << c.storedStars;
    EXPECT_EQ(g.giftStar1.zulon, 0);
  }
}

TEST_F(RewardsTest, MapBandsOfTheTables) {
  // Maps 39 and 40 get different tables, so a band edge lies between them; 7 and 15 fall in two
  // further bands. Star 1 pays 10 in each.
  EXPECT_EQ(Exps(Build(7, 20)), (std::vector<int>{10, 30, 70, 80, 90}));
  EXPECT_EQ(Exps(Build(15, 20)), (std::vector<int>{10, 40, 80, 90, 100}));
  EXPECT_EQ(Exps(Build(39, 20)), (std::vector<int>{10, 50, 90, 100, 110}));
  const IntityGiftVictory late = Build(40, 20);
  EXPECT_EQ(Exps(late), (std::vector<int>{10, 60, 100, 110, 120}));
  EXPECT_EQ(Zulons(late), (std::vector<int>{30, 80, 150, 290}));
}

TEST_F(RewardsTest, EqualStoredStarsIsNoImprovementAndBetterIs) {
  // 17 hearts give 4 stars, which only equals the stored 4, while 20 hearts give 5.
  Data_MapExpStar::SetStarMap(3, 4, 1);
  EXPECT_EQ(Build(3, 17).giftStar2.zulon, 9);   // 4 stars again: 0.3 x 30
  EXPECT_EQ(Build(3, 20).giftStar2.zulon, 30);  // 5 beats 4
}

TEST_F(RewardsTest, ScriptedItemPickPerLevel) {
  const std::vector<int> six = {1, 2, 3, 4, 5, 6};
  // Level 3: a = 3; indexes from 1, 2 and 3 candidates; only item 2 may come, on a roll above 0.
  Script({0, 1, 2, 1});
  // The first three rolls are positions in the candidates: 0, 1 and 2 pick items 1, 2 and 3. The
  // fourth roll is the number of item 2.
  Sub_Victory::SetUpItem(3, six);
  ExpectItems({1, 2, 3}, {0, 1, 0});
  Script({0, 0, 0, 0});
  Sub_Victory::SetUpItem(3, six);
  EXPECT_EQ(DataGiftVictory::intityItems2.number, 0);

  // Level 7 (very hard): item 3 is always given once.
  Script({3, 4, 5, 1, 0});
  Sub_Victory::SetUpItem(7, six);
  // Positions 3, 4 and 5 pick items 4, 5 and 6. Then roll 1 gives the first item once and roll 0
  // withholds the second.
  ExpectItems({4, 5, 6}, {1, 0, 1});

  // No candidates: numbers 0, indexes kept.
  Sub_Victory::SetUpItem(7, {});
  // Index 4 is left over from the pick above, so an index alone does not mean an item was won; its
  // number must be read too.
  EXPECT_EQ(DataGiftVictory::intityItems1.index, 4);
  EXPECT_EQ(DataGiftVictory::intityItems1.number + DataGiftVictory::intityItems2.number +
                DataGiftVictory::intityItems3.number,
            0);
}

TEST_F(RewardsTest, TheDiceAskedForRangesOfTheCandidates) {
  std::vector<std::pair<int, int>> asked;
  // Records each range and answers with its low end. It refers to the local list, so nothing may
  // roll once this body has ended.
  DataGiftVictory::dice = [&](int lo, int hi) {
    asked.emplace_back(lo, hi);
    return lo;
  };
  Sub_Victory::SetUpItem(5, {4, 5, 6});
  // The first three ranges pick among one, two and three candidates, the last two decide the
  // numbers. The upper bound is left out: {0, 3} ends at position 2, the last of three, and {0, 2}
  // rolls 0 or 1.
  const std::vector<std::pair<int, int>> expected = {{0, 1}, {0, 2}, {0, 3}, {0, 2}, {0, 2}};
  EXPECT_EQ(asked, expected);
}

TEST_F(RewardsTest, NormalDifficultyNeverGivesTheStarFourItem) {
  for (int seed = 0; seed < 50; ++seed) {
    // A seed per build tries 50 different roll sequences and lets a failing one be repeated.
    engine::Random::Seed(static_cast<uint32_t>(seed));
    const IntityGiftVictory g = Build(1, 20);
    EXPECT_EQ(g.giftStar4.item1.number, 0);
    EXPECT_LE(g.giftStar5.item1.number, 1);
  }
}

TEST_F(RewardsTest, BuildKeepsOnlyTheStarsWonAndCopiesTheItems) {
  Script({0, 1, 0, 1, 1});
  Data_MapExpStar::SetTypeLevelPlay(2);
  // 12 hearts win 3 stars, so the entries of stars 4 and 5 must stay at zero even with item rolls
  // on offer.
  const IntityGiftVictory three = Build(1, 12);
  EXPECT_EQ(three.numberStarWin, 3);
  EXPECT_EQ(three.giftStar4.expHerro + three.giftStar4.zulon + three.giftStar5.expHerro, 0);
  EXPECT_EQ(three.giftStar4.item1.number, 0);

  // The first build used up rolls, so the script is set again to give the five-star build the same
  // ones.
  Script({0, 1, 0, 1, 1});
  const IntityGiftVictory full = Build(1, 20);
  ASSERT_EQ(full.giftStar4.item1.index, 1);
  ASSERT_EQ(full.giftStar4.item1.number, 1);
  ASSERT_EQ(full.giftStar5.item1.index, 2);
  // A later build does not change what an earlier one holds.
  Script({2, 2, 2, 0, 0});
  // Rewrites the static item records. The earlier gift must hold copies, or its items would change
  // with them.
  Build(1, 20);
  EXPECT_EQ(full.giftStar4.item1.index, 1);
  EXPECT_EQ(full.giftStar4.item1.number, 1);
  EXPECT_EQ(full.giftStar5.item1.index, 2);
}

TEST_F(RewardsTest, KeptPreviewSurvivesLaterBuilds) {
  Data_MapExpStar::SetTypeLevelPlay(2);
  Script({0, 1, 0, 1, 1});
  Data_Win5Star::SetUpWinIf5Star(1);
  const IntityGiftVictory shown = Data_Win5Star::GetIntityGiftWin5Star();
  EXPECT_EQ(shown.numberStarWin, 5);
  Script({2, 2, 2, 0, 0});
  // Three hearts make a one-star win, so a preview read from the builder's current state would
  // differ in stars as well as items.
  Build(1, 3);
  const IntityGiftVictory kept = Data_Win5Star::GetIntityGiftWin5Star();
  EXPECT_EQ(kept.giftStar4.item1.index, shown.giftStar4.item1.index);
  EXPECT_EQ(kept.giftStar4.item1.number, shown.giftStar4.item1.number);
  EXPECT_EQ(kept.TotalZulon(), shown.TotalZulon());
}

TEST_F(RewardsTest, ListFillAndOtherGiftTypes) {
  // A list shorter than the slots fills them from the end: {1, 2} lands in stars 4 and 5, and star
  // 3 keeps its 80.
  DataGiftVictory::SetUpLisZulon({1, 2});
  EXPECT_EQ(DataGiftVictory::zulons3, 80);
  EXPECT_EQ(DataGiftVictory::zulons4, 1);
  EXPECT_EQ(DataGiftVictory::zulons5, 2);
  // Six values do not fit five stars, so the list is ignored as a whole; an empty list also
  // changes nothing.
  DataGiftVictory::SetUpLisExp({1, 2, 3, 4, 5, 6});
  EXPECT_EQ(DataGiftVictory::exps1, 10);
  DataGiftVictory::SetUpLisExp({});
  EXPECT_EQ(DataGiftVictory::exps5, 50);

  // With these flags the stars are still worked out from the hearts, but no Zulon or Exp goes with
  // them.
  Sub_Victory::SetUpStar(20, 20, game::TypeGift(1, true, true, true, true));
  const IntityGiftVictory empty = Sub_Victory::GetIntityGift();
  EXPECT_EQ(empty.numberStarWin, 5);
  EXPECT_EQ(empty.TotalZulon() + empty.TotalExp(), 0);

  // Six is past the highest star, and the gift then reports 0 stars.
  DataGiftVictory::star = 6;
  EXPECT_EQ(Sub_Victory::GetIntityGift().numberStarWin, 0);
}

}  // namespace
