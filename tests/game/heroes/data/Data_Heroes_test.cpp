/*
 * Checks the figures, upgrades, lookups and purchase rules of the six heroes against fixed
 * numbers. Tests write levels to storage, then read them back through a Data_Hero_Parent object or
 * through Sub_DataHero, which works on the hero shown or the hero in use. An IntityHero record
 * combines two independent inputs: the hero level picks hit points, range and experience, while
 * the stored upgrade levels set the damage. A record reflects storage and VIP benefits at the
 * moment it is built, so the order of writes and reads matters throughout.
 */
#include "game/heroes/data/Data_Heroes.h"

#include <cmath>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Settings.h"
#include "game/foundation/startup/Test_Morvane3.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/data/Sub_DataHero.h"
#include "game/progression/VipManager.h"

using game::CheckLevelHeroMax;
using game::Data_Hero_Parent;
using game::IntityHero;
using game::Sub_DataHero;
using game::TypeClickSkill;
using game::TypeStateBtnHero;

namespace {

class DataHeroesTest : public TestWorld {
 protected:
  // A VIP manager whose only level, reached at once, grants one benefit.
  void GiveVip(game::TypeBenefit kind, int value) {
    // The discount tests rely on this manager existing before the value under test is read;
    // records built earlier keep the uncut times.
    auto* vip = engine::GameObject::Create("Vip")->AddComponent<game::VipManager>();
    vip->data.lstVipInfo = {{1, 0, {{value, kind}}}};
  }
};

// Writes the three levels straight to storage instead of going through the Uplevel calls, so a
// test can jump to any level, even far beyond the cap of 10.
void SetUpgrades(int id, int damage, int skill1, int skill2) {
  Data_Hero_Parent::SetStored(Data_Hero_Parent::kKeyLevelDamageHero, id, damage);
  Data_Hero_Parent::SetStored(Data_Hero_Parent::kKeyLevelDamageSkill1, id, skill1);
  Data_Hero_Parent::SetStored(Data_Hero_Parent::kKeyLevelDamageSkill2, id, skill2);
}

// Expected values for one hero. The suffixes 0 and 10 on damages are upgrade levels, 1 and 30 on
// hit points and range are hero levels, and Out marks the values given for a hero level outside 1
// to 30.
struct Figures {
  int id;
  int price;
  float damage0, damage10, skill1At0, skill1At10, skill2At0, skill2At10;
  float heart1, ranger1, heart30, ranger30, heartOut, rangerOut, speedOut;
  int exp1, exp29;
  float s1Ranger, s1Load, s1Act;
  int s1Charges;
  TypeClickSkill s1Click;
  float s2Ranger, s2Load, s2Act;
  TypeClickSkill s2Click;
};

constexpr TypeClickSkill kOne = TypeClickSkill::oneClickUse;
constexpr TypeClickSkill kTwo = TypeClickSkill::twoClickUse;

// Rows are filled by position in the order of Figures, and each one breaks after heartOut. Many
// neighbouring columns share a type, so swapped values would still compile. For hero 1 the first
// line ends with 2500 and 3.2 at level 1, 6800 and 3.8 at level 30, then 1000 out of range; the
// second line starts with range 3.0 and speed 10 out of range.
const Figures kFigures[] = {
    {1,    300, 120, 520,   8000, 23000, 4, 19, 2500, 3.2f, 6800, 3.8f, 1000,
     3.0f, 10,  300, 40000, 1.0f, 58,    0, 0,  kTwo, 1.0f, 45,   26,   kOne},
    {2,    12000, 300, 860,   4500, 16100, 500, 4780, 2500, 2.5f, 6800, 3.5f, 2000,
     2.4f, 8,     300, 60000, 1.2f, 78,    0,   0,    kTwo, 1.0f, 68,   10,   kOne},
    {3,    30000, 68,  458,   3500, 47500, 800, 9400, 3500, 1.5f, 7500, 2.3f, 3000,
     1.5f, 10,    500, 68000, 1.0f, 36,    0,   5,    kTwo, 1.0f, 68,   8,    kOne},
    {4,    45000, 120, 1570,  800,  24280, 1680, 106560, 2500, 3.8f, 5000, 4.5f, 2000,
     3.8f, 8,     500, 88000, 2.0f, 60,    8,    0,      kOne, 2.0f, 98,   0,    kOne},
    {5,    30000, 550, 2550,  3000, 15800, 8800, 40600, 3500, 2.5f, 6500, 3.5f, 2000,
     2.4f, 8,     500, 88000, 2.0f, 70,    0,    0,     kTwo, 2.0f, 55,   0,    kTwo},
    {6,    45000, 68,  884,   1000, 27680, 2000, 168880, 3600, 3.8f, 6800, 4.5f, 2000,
     3.8f, 8,     500, 88000, 2.0f, 60,    8,    0,      kOne, 2.0f, 98,   0,    kOne},
};

TEST_F(DataHeroesTest, EveryHerosFiguresAtUpgradeLevels0And10AndHeroLevels1And30AndOutOfRange) {
  for (const Figures& f : kFigures) {
    SCOPED_TRACE(f.id);
    const Data_Hero_Parent& hero = Sub_DataHero::GetDataHero(f.id);
    EXPECT_EQ(hero.indexHero, f.id);
    EXPECT_EQ(hero.GetMoneyToBuy(), f.price);

    // Read before SetUpgrades below, because the damage0 and At0 columns need upgrade levels that
    // still read as 0.
    IntityHero at1 = hero.GetIntityHero(1);
    EXPECT_FLOAT_EQ(at1.damageNormal, f.damage0);
    EXPECT_FLOAT_EQ(at1.skill1.damageSkill, f.skill1At0);
    EXPECT_FLOAT_EQ(at1.skill2.damageSkill, f.skill2At0);
    EXPECT_FLOAT_EQ(at1.heart, f.heart1);
    EXPECT_FLOAT_EQ(at1.ranger, f.ranger1);
    EXPECT_FLOAT_EQ(at1.speedMove, 10.0f);
    EXPECT_EQ(at1.expToUp, f.exp1);
    EXPECT_EQ(at1.level, 1);
    EXPECT_TRUE(at1.typeTerrain.isLand && at1.typeTerrain.isSea && at1.typeTerrain.isFly);
    EXPECT_EQ(at1.typeDamageAttack, game::TypeDamageAttack::pk_Heart);
    for (const game::IntitySkillHero* s : {&at1.skill1, &at1.skill2}) {
      EXPECT_TRUE(s->typeTerrain.isLand && s->typeTerrain.isSea && s->typeTerrain.isFly);
      EXPECT_FALSE(s->isCheckPutOnLand);
    }
    EXPECT_FLOAT_EQ(at1.skill1.ranger, f.s1Ranger);
    EXPECT_FLOAT_EQ(at1.skill1.timeLoadSkill, f.s1Load);
    EXPECT_FLOAT_EQ(at1.skill1.timeAttackSkill, f.s1Act);
    EXPECT_EQ(at1.skill1.numberAttackMax, f.s1Charges);
    EXPECT_EQ(at1.skill1.typeClickSkill, f.s1Click);
    EXPECT_FLOAT_EQ(at1.skill2.ranger, f.s2Ranger);
    EXPECT_FLOAT_EQ(at1.skill2.timeLoadSkill, f.s2Load);
    EXPECT_FLOAT_EQ(at1.skill2.timeAttackSkill, f.s2Act);
    EXPECT_EQ(at1.skill2.numberAttackMax, 0);
    EXPECT_EQ(at1.skill2.typeClickSkill, f.s2Click);

    // From here on the stored upgrades stay at 10 for this hero, so the out-of-range records
    // further down are compared with damage10 too.
    SetUpgrades(f.id, 10, 10, 10);
    const IntityHero at30 = hero.GetIntityHero(30);
    EXPECT_FLOAT_EQ(at30.damageNormal, f.damage10);
    EXPECT_FLOAT_EQ(at30.skill1.damageSkill, f.skill1At10);
    EXPECT_FLOAT_EQ(at30.skill2.damageSkill, f.skill2At10);
    EXPECT_FLOAT_EQ(at30.heart, f.heart30);
    EXPECT_FLOAT_EQ(at30.ranger, f.ranger30);
    EXPECT_EQ(at30.expToUp, 999999999) << "the top level's need is out of reach";
    // Level 29 is the last with a real requirement, for the step to 30; level 30 holds a number
    // meant never to be reached.
    EXPECT_EQ(hero.GetIntityHero(29).expToUp, f.exp29);

    // Covers both sides of the valid range 1 to 30. The record keeps the odd level as given, asks
    // for 0 experience and takes its hit points, range and speed from the out-of-range values.
    for (int level : {0, 31, -2, 1000000}) {
      const IntityHero out = hero.GetIntityHero(level);
      EXPECT_FLOAT_EQ(out.heart, f.heartOut) << level;
      EXPECT_FLOAT_EQ(out.ranger, f.rangerOut) << level;
      EXPECT_FLOAT_EQ(out.speedMove, f.speedOut) << level;
      EXPECT_EQ(out.expToUp, 0) << level;
      EXPECT_EQ(out.level, level);
      EXPECT_FLOAT_EQ(out.damageNormal, f.damage10) << "damage follows the upgrade levels alone";
    }
    const std::vector<int> table = hero.GetLisExpToUp();
    // The table is indexed by hero level, so it needs 31 entries for levels 0 to 30, with 0 in the
    // unused first one.
    ASSERT_EQ(table.size(), 31u);
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[1], f.exp1);
    EXPECT_EQ(table[30], 999999999);
  }
}

TEST_F(DataHeroesTest, StoredLevelRecordOfHero3) {
  Data_Hero_Parent::SetStored(Data_Hero_Parent::kKeyLevelHero, 3, 7);
  // Two damage upgrades raise hero 3 from 68 to 146, which is 39 each and agrees with 458 at level
  // 10. One upgrade of the second skill gives 180 + 800 + 68 = 1048.
  SetUpgrades(3, 2, 0, 1);
  const IntityHero hero = Sub_DataHero::GetIntityHero(3);
  EXPECT_EQ(hero.level, 7);
  EXPECT_FLOAT_EQ(hero.damageNormal, 146);
  EXPECT_FLOAT_EQ(hero.heart, 4700);
  EXPECT_FLOAT_EQ(hero.ranger, 1.8f);
  EXPECT_EQ(hero.expToUp, 3500);
  EXPECT_FLOAT_EQ(hero.skill1.damageSkill, 3500);
  EXPECT_EQ(hero.skill1.numberAttackMax, 5);
  EXPECT_FLOAT_EQ(hero.skill2.damageSkill, 1048);
  // A stored level outside the table reads the out-of-range band through the stored level.
  Data_Hero_Parent::SetStored(Data_Hero_Parent::kKeyLevelHero, 3, 45);
  EXPECT_FLOAT_EQ(Sub_DataHero::GetIntityHero(3).heart, 3000);
  EXPECT_EQ(Sub_DataHero::GetIntityHero(3).expToUp, 0);
}

TEST_F(DataHeroesTest, ShownAndDealtDamageRoundsHalvesToEven) {
  using game::Test_Morvane3;
  // The rate is applied first and the product rounded afterwards. Rounding first would give other
  // results, since 7 is already whole but becomes 10.5 with the skill rate.
  const auto shownHero = [](float damage) {
    return Data_Hero_Parent::RoundDamage(damage * Test_Morvane3::rateDamageHero);
  };
  const auto shownSkill = [](float damage) {
    return Data_Hero_Parent::RoundDamage(damage * Test_Morvane3::rateDamageSkill);
  };
  SetUpgrades(6, 1, 0, 0);
  EXPECT_FLOAT_EQ(game::Data_Hero6().GetDamageHero(), 149.6f);
  EXPECT_EQ(shownHero(game::Data_Hero6().GetDamageHero()), 120.0f);
  SetUpgrades(1, 0, 0, 2);
  EXPECT_FLOAT_EQ(game::Data_Hero1().GetDamageSkill2(), 7.0f);
  EXPECT_EQ(shownSkill(7.0f), 10.0f) << "10.5 goes to 10";
  SetUpgrades(1, 0, 0, 1);
  EXPECT_EQ(shownSkill(game::Data_Hero1().GetDamageSkill2()), 8.0f) << "7.5 goes to 8";
  struct Case {
    float in, out;
  };
  // Exact halves go to the even neighbour, so 1.5 and 2.5 both give 2, and -3.5 gives -4. The
  // inputs 2.4999 and 2.5001 show that only an exact half is treated this way. NaN has to come
  // back as 0, because a NaN result would equal nothing.
  for (const Case c : {Case{0.5f, 0.0f}, Case{1.5f, 2.0f}, Case{2.5f, 2.0f}, Case{2.4999f, 2.0f}, Case{2.5001f, 3.0f},
                       Case{-2.5f, -2.0f}, Case{-3.5f, -4.0f}, Case{7.0f, 7.0f}, Case{NAN, 0.0f}}) {
    EXPECT_EQ(Data_Hero_Parent::RoundDamage(c.in), c.out) << c.in;
  }
}

TEST_F(DataHeroesTest, FarUpgradeLevelsAreHeldWhereTheCubesFit) {
  SetUpgrades(6, 2000000, 2000000, 2000000);
  const game::Data_Hero6 hero;
  // A stored level of 2000000 has to give the same damage as level 200. The cube of 200 is
  // 8000000, which fits easily in a 32-bit integer, while the cube of 2000000 is 8e18. The checks
  // for a finite and positive result would catch an overflow or a wrapped sign.
  EXPECT_FLOAT_EQ(hero.GetDamageSkill2(), hero.Table().damageSkill2(200));
  EXPECT_TRUE(std::isfinite(hero.GetDamageSkill2()));
  EXPECT_GT(hero.GetDamageSkill2(), 0.0f);
}

TEST_F(DataHeroesTest, VipCutsTheReloadAsTheRecordIsBuilt) {
  // No VIP manager exists yet, so this is the uncut time. With 10 percent off, 58 becomes 52.2 and
  // the second skill's 45 becomes 40.5.
  EXPECT_FLOAT_EQ(Sub_DataHero::GetIntityHero(1).skill1.timeLoadSkill, 58.0f);
  GiveVip(game::TypeBenefit::ReduceTimeSkill, 10);
  const IntityHero hero = Sub_DataHero::GetIntityHero(1);
  EXPECT_FLOAT_EQ(hero.skill1.timeLoadSkill, 52.2f);
  EXPECT_FLOAT_EQ(hero.skill2.timeLoadSkill, 40.5f);
  EXPECT_FLOAT_EQ(hero.skill2.timeAttackSkill, 26.0f) << "the act time is not cut";
}

TEST_F(DataHeroesTest, RefundAndCaps) {
  const Data_Hero_Parent& hero = Sub_DataHero::GetDataHero(5);
  hero.SetLevelHero(12);
  Data_Hero_Parent::SetStored(Data_Hero_Parent::kKeyNumberToUpDateHero, 5, 3);
  SetUpgrades(5, 5, 4, 0);
  // The reset clears the upgrades and sets the points to the hero's level, here 12. The stored 3
  // plus the 9 upgrade levels also make 12, but the reset at the end of
  // AccessPointLookupsAndFallbacks tells the two apart: it gives 2 at hero level 2, where 1 point
  // plus 3 upgrade levels would make 4.
  hero.ResetNumberToUpDate();
  EXPECT_EQ(hero.GetNumberToUpDate(), 12);
  EXPECT_EQ(hero.GetLevelDamageHero() + hero.GetLevelDamageSkill1() + hero.GetLevelDamageSkill2(), 0);
  // A cap is the highest level that can be reached, so the level just below it may still go up: 29
  // to 30 for the hero, 9 to 10 for each upgrade.
  EXPECT_TRUE(CheckLevelHeroMax::IsCanUpLevel(29));
  EXPECT_FALSE(CheckLevelHeroMax::IsCanUpLevel(30));
  EXPECT_TRUE(CheckLevelHeroMax::IsCanUpDamage(9));
  EXPECT_FALSE(CheckLevelHeroMax::IsCanUpDamage(10));
  EXPECT_TRUE(CheckLevelHeroMax::IsCanUpLevelSkill1(9));
  EXPECT_FALSE(CheckLevelHeroMax::IsCanUpLevelSkill1(10));
  EXPECT_TRUE(CheckLevelHeroMax::IsCanUpLevelSkill2(9));
  EXPECT_FALSE(CheckLevelHeroMax::IsCanUpLevelSkill2(10));
}

TEST_F(DataHeroesTest, AccessPointLookupsAndFallbacks) {
  // The raw value is -1 while nothing has been chosen; the Get function turns that into hero 1,
  // which is also the hero in use by default.
  EXPECT_EQ(Sub_DataHero::indexHeroChoosed(), -1);
  EXPECT_EQ(Sub_DataHero::GetIndexHeroChoosed(), 1);
  EXPECT_EQ(Sub_DataHero::GetIndexHeroUse(), 1);
  EXPECT_EQ(Sub_DataHero::GetTypeStateHero(), TypeStateBtnHero::thisUsing);
  // Numbers outside 1 to 6 fall back to hero 1 instead of failing.
  for (int id : {0, 7, -1}) EXPECT_EQ(Sub_DataHero::GetDataHero(id).indexHero, 1) << id;
  // Equal addresses show that a lookup returns one shared object per hero, so callers may hold the
  // reference.
  EXPECT_EQ(&Sub_DataHero::GetDataHero(4), &Sub_DataHero::GetDataHero(4));

  Sub_DataHero::SetIndexHeroChoosed(3);
  EXPECT_TRUE(Sub_DataHero::IsHeroChoosedNew(2));
  EXPECT_FALSE(Sub_DataHero::IsHeroChoosedNew(3));
  EXPECT_EQ(Sub_DataHero::GetTypeStateHero(), TypeStateBtnHero::buy);
  // Hero 1 is owned and in use, yet the answer is selectToUse, because hero 3 is the one shown at
  // this point.
  EXPECT_EQ(Sub_DataHero::GetTypeStateHero(1), TypeStateBtnHero::selectToUse)
      << "the in-use half compares the hero in use with the shown hero";
  // Takes no hero number and acts on the shown hero 3, whose state moves from buy to selectToUse
  // and, once it is put in use, to thisUsing.
  Sub_DataHero::SetHeroIsBuyed();
  EXPECT_EQ(Sub_DataHero::GetTypeStateHero(), TypeStateBtnHero::selectToUse);
  Sub_DataHero::SetIndexHeroUsing(3);
  EXPECT_EQ(engine::Settings::GetInt("HeroUsing"), 3);
  EXPECT_EQ(Sub_DataHero::GetTypeStateHero(), TypeStateBtnHero::thisUsing);

  SetUpgrades(3, 0, 0, 4);
  // With four upgrades this is 720 + 800 + 1088 = 2608.
  EXPECT_FLOAT_EQ(Sub_DataHero::GetIntitySkill(2).damageSkill, 180 * 4 + 800 + 68 * 16);
  // Index 0 yields the second skill as well; index 1 yields the first, recognisable by hero 3's 5
  // charges.
  EXPECT_FLOAT_EQ(Sub_DataHero::GetIntitySkill(0).damageSkill, Sub_DataHero::GetIntitySkill(2).damageSkill);
  EXPECT_EQ(Sub_DataHero::GetIntitySkill(1).numberAttackMax, 5);

  // The upgrade calls below act on the shown hero 4 while hero 3 remains in use, which is why
  // GetLevelHeroUse still reports 1 afterwards.
  Sub_DataHero::SetIndexHeroChoosed(4);
  Sub_DataHero::UplevelHero();
  Sub_DataHero::UplevelDamageHero();
  Sub_DataHero::UplevelDamageSkill1();
  Sub_DataHero::UplevelDamageSkill2();
  Sub_DataHero::AddNumberToUpDate(-1);
  EXPECT_EQ(Sub_DataHero::GetLevelHero(), 2);
  EXPECT_EQ(Sub_DataHero::GetNumberToUpDate(), 1);
  EXPECT_EQ(
      Sub_DataHero::GetLevelDamageHero() + Sub_DataHero::GetLevelDamageSkill1() + Sub_DataHero::GetLevelDamageSkill2(),
      3);
  EXPECT_EQ(Sub_DataHero::GetLevelHeroUse(), 1) << "hero 3 in use is still at level 1";
  EXPECT_TRUE(Sub_DataHero::IsCanUpLevelNumberDamage());
  Sub_DataHero::ResetNumberToUpDate();
  EXPECT_EQ(Sub_DataHero::GetNumberToUpDate(), 2);
}

TEST_F(DataHeroesTest, PriceBoundaryWithTheVipDiscount) {
  GiveVip(game::TypeBenefit::DecreaseBuyHero, 10);
  Sub_DataHero::SetIndexHeroChoosed(2);
  // 10 percent off 12000 is 10800, and having exactly that much is enough; one less is refused.
  // GetMoneyToBuyHero keeps reporting the full price, so the discount belongs to the affordability
  // check.
  game::Data_MoneyGame::SetZulon(10800);
  EXPECT_TRUE(Sub_DataHero::IsCanBuyHero());
  game::Data_MoneyGame::SetZulon(10799);
  EXPECT_FALSE(Sub_DataHero::IsCanBuyHero());
  EXPECT_EQ(Sub_DataHero::GetMoneyToBuyHero(), 12000) << "the undiscounted price";
}

}  // namespace
