/*
 * Checks the figures each tower kind hands out: prices, damage, range, health, terrain and texts.
 * A lookup goes from the kind number to a definition object, and from there to a record for one
 * permanent level. That level is either the one asked for or, when -1 is asked, the one stored in
 * the settings. A level without a row of its own gets a further row kept for all other levels, and
 * an unknown kind gets a fixed "NULL" record. Tests that depend on a stored level must write it
 * before they ask for the record.
 */
#include <vector>

#include "TestWorld.h"
#include "engine/storage/Settings.h"
#include "game/presentation/text/Tex.h"
#include "game/towers/kinds/Data_Cannon_Parent.h"
#include "game/towers/kinds/Sub_DataCannon.h"

using game::IntityCannon;
using game::Sub_DataCannon;
using game::TypeDamageAttack;

namespace {

class Data_CannonTest : public TestWorld {};

// Passes the level through untouched, so -1 reaches the definition as a request for the stored
// level, while -2 or 5 simply match no row.
IntityCannon Record(int kind, int level) { return Sub_DataCannon::GetDataCannon(kind)->GetIntityCannon(level); }

struct RowCase {
  int kind;
  int stored;  // 99 leaves the fresh-install default
  // Picks the row, with -1 standing for the stored level. Kind 1 stored at 3 and asked -1 gives
  // the 5000 row, the same one as asking for 3 outright.
  int asked;
  int moneyUpSave;
  float damage0;
  float ranger0;
  // Follows the store and not the row: stored 2 and asked 3 gives the figures of level 3 together
  // with a 2 here.
  int levelCannonSave;
};

TEST_F(Data_CannonTest, RowsFollowTheLevelAskedOrStored) {
  const RowCase cases[] = {
      {1, 99, -1, 500, 60, 1.86f, 0},     // fresh install: kind 1 at level 0
      {1, -1, -1, 500, 60, 1.86f, -1},    // a stored -1 of kind 1 reads as level 0
      {2, 99, -1, 200, 3, 1.4f, -1},      // not owned: the row of other levels, its unlock price
      {2, 99, -2, 200, 3, 1.4f, -1},      // any other negative level
      {2, 99, 5, 200, 3, 1.4f, -1},       // above the highest level
      {1, 2, 3, 5000, 108, 2.26f, 2},     // asked level, not the stored one; record says the stored one
      {1, 3, -1, 5000, 108, 2.26f, 3},    // the stored level
      {1, 0, 7, 0, 50, 1.86f, 0},         // kind 1's other row differs from level 0
      {4, 99, -1, 0, 300, 3, -1},         // kind 4 unlocks for 0, as the table stands
      {6, 99, 9, 2000, 20, 2, -1},        // kind 6's other row: damage 20, level 0 has 22
      {8, 99, -1, 2000, 500, 3, -1},      // kind 8's other row: range 3, level 0 has 2.6
      {10, 4, -1, 120000, 302, 4.8f, 4},  // top level of kind 10
      {10, 0, -3, 0, 50, 2, 0},           // kind 10's other row: range 2, level 0 has 4.2
      {106, 99, -1, 900, 50000, 20, 4},   // the item tower: one row for all levels
      {106, 99, 0, 900, 50000, 20, 4},    //
      {106, 99, 12, 900, 50000, 20, 4},   //
  };
  for (const RowCase& c : cases) {
    // Run for every row, since a 99 row counts on finding the defaults and not a level written by
    // a row before it.
    engine::Settings::UseMemory();
    if (c.stored != 99) Sub_DataCannon::SetLevelCannon(c.kind, c.stored);
    IntityCannon r = Record(c.kind, c.asked);
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " stored " << c.stored << " asked " << c.asked);
    EXPECT_EQ(r.indexCannon, c.kind);
    EXPECT_EQ(r.moneyUpSave, c.moneyUpSave);
    EXPECT_FLOAT_EQ(r.damage[0], c.damage0);
    EXPECT_FLOAT_EQ(r.ranger[0], c.ranger0);
    EXPECT_EQ(r.levelCannonSave, c.levelCannonSave);
    // One entry for each battle level 0 to 4 of a placed tower, which is a different count from
    // the permanent level that picked the row.
    EXPECT_EQ(r.damage.size(), 5u);
    EXPECT_EQ(r.speedGun.size(), 5u);
    EXPECT_EQ(r.hp.size(), 5u);
    EXPECT_EQ(r.moneyUpNormal.size(), 5u);
  }
}

TEST_F(Data_CannonTest, OtherLevelRowsAreTheirOwn) {
  IntityCannon level0 = Record(1, 0);
  // No row matches -5, so this is the row of other levels. It starts at 50 damage and 900 health
  // where level 0 has 60 and 990, so one cannot replace the other.
  IntityCannon other = Record(1, -5);
  EXPECT_EQ(level0.damage, (std::vector<float>{60, 80, 95, 100, 120}));
  EXPECT_EQ(other.damage, (std::vector<float>{50, 65, 80, 86, 100}));
  EXPECT_FLOAT_EQ(level0.hp[0], 990);
  EXPECT_FLOAT_EQ(other.hp[0], 900);

  IntityCannon ten0 = Record(10, 0);
  IntityCannon ten1 = Record(10, 1);
  // Level 4 is the top, so 5 falls to the row of other levels. For this kind that row shares its
  // firing figures with level 1 but has a range of its own.
  IntityCannon tenOther = Record(10, 5);
  EXPECT_EQ(ten0.speedGun, (std::vector<float>{5, 5, 5, 5, 5}));
  EXPECT_EQ(ten1.speedGun, (std::vector<float>{1, 0.9f, 0.8f, 0.65f, 0.5f}));
  EXPECT_EQ(tenOther.speedGun, ten1.speedGun);
  EXPECT_EQ(tenOther.ranger, (std::vector<float>{2, 2.1f, 2.2f, 2.3f, 2.4f}));
}

TEST_F(Data_CannonTest, KindOneAtPermanentLevelThree) {
  Sub_DataCannon::SetLevelCannon(1, 3);
  IntityCannon r = Record(1, -1);
  EXPECT_EQ(r.damage, (std::vector<float>{108, 148, 195, 225, 260}));
  EXPECT_EQ(r.moneyUpSave, 5000);
  EXPECT_EQ(r.hp, (std::vector<float>{1600, 2400, 4000, 6000, 8000}));
  // The first entry is the price to build and the rest are the upgrades to battle levels 1 to 4,
  // so reaching level 2 costs 20 + 20 + 40 = 80 in all.
  EXPECT_EQ(r.moneyUpNormal, (std::vector<int>{20, 20, 40, 80, 160}));
}

TEST_F(Data_CannonTest, ConstantsOfEveryKind) {
  struct Constants {
    int kind;
    TypeDamageAttack damageKind;
    bool land, sea, fly;
    // Multiplies the damage during a boost: 95 with factor 6 becomes 570.
    float hellfire;
    int build;
    // Eight times the build price in each row below, for example 30 and 240 for kind 2.
    int lastUpgrade;
  };
  const Constants cases[] = {
      {1, TypeDamageAttack::pk_Heart, true, true, false, 6, 20, 160},
      {2, TypeDamageAttack::pk_slow, true, true, false, 2, 30, 240},
      {3, TypeDamageAttack::pk_Heart, true, true, true, 8, 50, 400},
      {4, TypeDamageAttack::pk_Heart, true, true, true, 8, 80, 640},
      {5, TypeDamageAttack::pk_burnFire, true, true, false, 8, 120, 960},
      {6, TypeDamageAttack::pk_Heart, true, true, false, 9, 200, 1600},
      {7, TypeDamageAttack::pk_Heart, true, true, false, 18, 300, 2400},
      {8, TypeDamageAttack::pk_Heart, false, false, false, 12, 150, 1200},
      {9, TypeDamageAttack::pk_Heart, true, true, true, 12, 360, 2880},
      {10, TypeDamageAttack::pk_Heart, true, true, false, 12, 450, 3600},
      {106, TypeDamageAttack::pk_Heart, true, true, true, 5, 20, 160},
  };
  for (const Constants& c : cases) {
    // Covers the stored level, the lowest, the top and one past the top, so a constant that
    // differs in a single row or in the row of other levels shows up.
    for (int level : {-1, 0, 4, 6}) {
      IntityCannon r = Record(c.kind, level);
      SCOPED_TRACE(testing::Message() << "kind " << c.kind << " level " << level);
      EXPECT_EQ(r.typeDamageAttack, c.damageKind);
      EXPECT_EQ(r.typeTerrain.isLand, c.land);
      EXPECT_EQ(r.typeTerrain.isSea, c.sea);
      EXPECT_EQ(r.typeTerrain.isFly, c.fly);
      EXPECT_FLOAT_EQ(r.xDamageHellFire, c.hellfire);
      EXPECT_EQ(r.moneyUpNormal.front(), c.build);
      EXPECT_EQ(r.moneyUpNormal.back(), c.lastUpgrade);
    }
  }
}

TEST_F(Data_CannonTest, NamesFollowTheCurrentLanguage) {
  game::Tex::SetLanguage(0);
  EXPECT_EQ(Record(1, 0).nameCannon, game::Tex::NameCannonMachineGun());
  EXPECT_EQ(Record(1, 0).infoCannon, game::Tex::InforCannonMachineGun());
  EXPECT_EQ(Record(5, 0).nameCannon, game::Tex::NameCannonBurnBire());
  EXPECT_EQ(Record(9, 0).infoCannon, game::Tex::InforCannonLaze());
  EXPECT_EQ(Record(106, 0).nameCannon, game::Tex::NameCannonLinghting());
  // The checks above compare two lookups and would also pass if both texts were empty; this one
  // rules that out for kind 1.
  EXPECT_FALSE(Record(1, 0).nameCannon.empty());
}

TEST_F(Data_CannonTest, TheNullKindsFixedRecord) {
  // The numbers just outside 1 to 10, the one after the item tower's 106, and a negative one.
  for (int kind : {0, 11, 107, -1}) {
    IntityCannon r = Record(kind, 2);
    SCOPED_TRACE(kind);
    EXPECT_EQ(r.nameCannon, "NULL");
    EXPECT_EQ(r.infoCannon, "NULL");
    EXPECT_EQ(r.indexCannon, -1);
    EXPECT_EQ(r.levelCannonSave, -1);
    EXPECT_EQ(r.typeDamageAttack, TypeDamageAttack::pk_Heart);
    EXPECT_TRUE(r.typeTerrain.isLand && r.typeTerrain.isSea && r.typeTerrain.isFly);
    EXPECT_FLOAT_EQ(r.xDamageHellFire, 0);
    EXPECT_EQ(r.moneyUpSave, 0);
    // Three prices only, against five for the real kinds, so an index of 3 or 4 is out of range
    // here.
    EXPECT_EQ(r.moneyUpNormal, (std::vector<int>{2, 2, 2}));
    // The parentheses matter: they build five zeros, while braces would build the two values 5 and
    // 0.
    EXPECT_EQ(r.damage, (std::vector<float>(5, 0.0f)));
    EXPECT_EQ(r.hp, (std::vector<float>(5, 0.0f)));
    // The write is dropped, so the next lookup still reports -1.
    Sub_DataCannon::GetDataCannon(kind)->SetLevelCannon(3);
    EXPECT_EQ(Sub_DataCannon::GetDataCannon(kind)->GetLevelCannon(), -1);
  }
}

TEST_F(Data_CannonTest, RaisingPastTheTopGivesTheRowOfOtherLevels) {
  auto def = Sub_DataCannon::GetDataCannon(2);
  def->SetLevelCannon(4);
  // Adds one without a cap, 4 to 5. Asking for -1 then looks for row 5, finds none and falls to
  // the row that a kind not owned also gets, with its price of 200.
  def->UpLevelForever();
  EXPECT_EQ(def->GetLevelCannon(), 5);
  IntityCannon r = def->GetIntityCannon(-1);
  EXPECT_EQ(r.moneyUpSave, 200);
  EXPECT_EQ(r.levelCannonSave, 5);
}

TEST_F(Data_CannonTest, EveryLookupBuildsANewRecord) {
  IntityCannon a = Record(3, 0);
  a.damage[0] = 1;
  a.moneyUpNormal[0] = 1;
  IntityCannon b = Record(3, 0);
  EXPECT_FLOAT_EQ(b.damage[0], 50);
  EXPECT_EQ(b.moneyUpNormal[0], 50);
  // Two lookups give two objects, so a level has to live in the settings and not in the
  // definition, or the next lookup would miss it.
  EXPECT_NE(Sub_DataCannon::GetDataCannon(3), Sub_DataCannon::GetDataCannon(3));
}

}  // namespace
