/*
 * Tests the saved progress of the heroes: ownership, level, experience, upgrade levels and the
 * points to spend on them. The hero objects hold none of this themselves. Every getter reads and
 * every setter writes the settings store, under keys made of a name and the hero's number, so
 * tests can change or read a key directly and see the same state. The last test makes single
 * writes fail, to show that changes of several keys happen as a whole or not at all.
 */
#include "game/heroes/Data_Hero_Parent.h"

#include <vector>

#include "TestWorld.h"
#include "engine/storage/Settings.h"
#include "game/heroes/data/Data_Heroes.h"
#include "game/heroes/data/Sub_DataHero.h"

using game::Data_Hero_Parent;

namespace {

class Data_Hero_ParentTest : public TestWorld {};

// The reference is const and the setters can still be called through it, since they change the
// store and not the object.
const Data_Hero_Parent& Hero(int id) { return game::Sub_DataHero::GetDataHero(id); }

TEST_F(Data_Hero_ParentTest, AFreshStoreOwnsHero1AtLevel1WithOnePoint) {
  for (int id = 1; id <= 6; ++id) {
    const Data_Hero_Parent& hero = Hero(id);
    // With no key written, hero 1 alone counts as owned. The others have the same starting level
    // and point, but still have to be bought.
    EXPECT_EQ(hero.GetIsBuyThisHero(), id == 1) << id;
    EXPECT_EQ(hero.GetLevelHero(), 1);
    EXPECT_EQ(hero.GetNumberToUpDate(), 1);
    EXPECT_EQ(hero.GetExpCurrent(), 0);
    EXPECT_EQ(hero.GetLevelDamageHero() + hero.GetLevelDamageSkill1() + hero.GetLevelDamageSkill2(), 0);
  }
  EXPECT_EQ(Data_Hero_Parent::GetIndexHeroUse(), 1);
}

TEST_F(Data_Hero_ParentTest, OwnershipReadsAnyStoredValueButZero) {
  // A stored 0 wins over the default that gives hero 1 away, and any other number, such as 7,
  // means owned.
  engine::Settings::SetInt("CanUseHero1", 0);
  EXPECT_FALSE(Hero(1).GetIsBuyThisHero());
  engine::Settings::SetInt("CanUseHero4", 7);
  EXPECT_TRUE(Hero(4).GetIsBuyThisHero());
  Hero(6).SetHeroIsBuyed();
  EXPECT_EQ(engine::Settings::GetInt("CanUseHero6"), 1);
}

TEST_F(Data_Hero_ParentTest, LevelsAndPointsAreWrittenAtOnceAndRefundedWhole) {
  const Data_Hero_Parent& hero = Hero(3);
  hero.SetLevelHero(11);
  // Setting the level leaves the points alone, but levelling up adds one: level 11 becomes 12 and
  // the starting point becomes 2.
  hero.UplevelHero();
  EXPECT_EQ(engine::Settings::GetInt("LevelHero3"), 12);
  EXPECT_EQ(game::Data_Hero3().GetNumberToUpDate(), 2) << "a level brings a point; another object agrees";
  hero.AddNumberToUpDate(1);
  for (int i = 0; i < 5; ++i) hero.UplevelDamageHero();
  for (int i = 0; i < 4; ++i) hero.UplevelDamageSkill1();
  hero.UplevelDamageSkill2();
  hero.ResetLevelDamageSkill2();
  EXPECT_EQ(engine::Settings::GetInt("LevelDamageHero3"), 5);
  // The key ends in the skill number followed by the hero number: skill 1 of hero 3.
  EXPECT_EQ(engine::Settings::GetInt("LevelDamageSkill13"), 4);
  EXPECT_EQ(hero.GetLevelDamageSkill2(), 0);
  // The refund sets all three upgrade levels to 0 and leaves as many points as the hero has
  // levels, 12 here and 5 in the test at the end.
  hero.ResetNumberToUpDate();
  EXPECT_EQ(hero.GetNumberToUpDate(), 12);
  EXPECT_EQ(hero.GetLevelDamageHero() + hero.GetLevelDamageSkill1() + hero.GetLevelDamageSkill2(), 0);
  hero.SetExpCurrent(250);
  // The spelling of the key is part of the saved data, and a different one would no longer find
  // the stored experience.
  EXPECT_EQ(engine::Settings::GetInt("ExpHerroCurrent3"), 250);
  Data_Hero_Parent::SetIndexHeroUse(4);
  EXPECT_EQ(engine::Settings::GetInt("HeroUsing"), 4);
}

}  // namespace

namespace {

TEST_F(Data_Hero_ParentTest, AFailedWriteLeavesLevelPointsAndUpgradesAsTheyWere) {
  const Data_Hero_Parent& hero = Hero(2);
  hero.SetLevelHero(5);
  hero.AddNumberToUpDate(3);
  hero.UplevelDamageHero();
  hero.UplevelDamageSkill1();
  // Reads the five values afresh from the store at each call, in the order level, points, damage,
  // skill 1, skill 2.
  const auto snapshot = [&] {
    return std::vector<int>{hero.GetLevelHero(), hero.GetNumberToUpDate(), hero.GetLevelDamageHero(),
                            hero.GetLevelDamageSkill1(), hero.GetLevelDamageSkill2()};
  };
  const std::vector<int> before = snapshot();
  // The number k picks which of the coming writes fails. Level and points are separate keys, so
  // when the second write fails the first has to be undone, or the hero would gain a level without
  // its point.
  for (int k = 1; k <= 2; ++k) {
    engine::Settings::FailWriteForTesting(k);
    hero.UplevelHero();
    // 0 switches the failure off again, before anything else writes.
    engine::Settings::FailWriteForTesting(0);
    EXPECT_EQ(snapshot(), before) << "level up, write " << k;
  }
  // The refund touches four keys, the points and three upgrade levels, so each of the four writes
  // is made to fail once.
  for (int k = 1; k <= 4; ++k) {
    engine::Settings::FailWriteForTesting(k);
    hero.ResetNumberToUpDate();
    engine::Settings::FailWriteForTesting(0);
    EXPECT_EQ(snapshot(), before) << "refund, write " << k;
  }
  // The same call without a failure goes through, so the unchanged values above come from the
  // failed writes and not from a refund that does nothing.
  hero.ResetNumberToUpDate();
  EXPECT_EQ(snapshot(), (std::vector<int>{5, 5, 0, 0, 0}));
}

}  // namespace
