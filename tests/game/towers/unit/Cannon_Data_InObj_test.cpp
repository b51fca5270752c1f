/*
 * Checks the figures and state a tower keeps during a battle: damage, range, prices, repair costs,
 * health, terrain, target and lock. A helper builds a tower of a given kind and runs its start
 * calls in order, after which tests set a level or state and compare the answers with known
 * numbers. The kind and its permanent level choose the tables, and the level in battle picks the
 * entry. State that can be changed in play has to stay with the one tower, which the pool test
 * proves by resetting it and starting it again.
 */
#include "game/towers/unit/Cannon_Data_InObj.h"

#include <vector>

#include "TowerWorld.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/towers/kinds/Sub_DataCannon.h"
#include "game/towers/unit/GetTypeTerrainThis.h"

using engine::GameObject;
using engine::Vector3;
using game::TypeTarget;
using game::Cannon::Cannon_Data_InObj;

namespace {

class Cannon_Data_InObjTest : public TowerWorld {
 protected:
  // A tower of the kind at its stored permanent level, in play at level 0.
  Cannon_Data_InObj* MakeTower(int kind, Vector3 pos = Vector3(0, 0, 0), bool withSpecialTerrain = false) {
    GameObject* obj = GameObject::Create("Cannon" + std::to_string(kind));
    obj->transform->SetPosition(pos);
    // The special terrain goes on the object before the data component does, so it is there from
    // the first moment the data could look for it.
    if (withSpecialTerrain) obj->AddComponent<game::GetTypeTerrainThis>()->typeTerrainThis = {false, false, true};
    Cannon_Data_InObj* data = obj->AddComponent<Cannon_Data_InObj>();
    // The kind has to be set before Awake and the start calls, because they load the figures of
    // that kind.
    data->indexCannonToGetData = kind;
    data->Awake();
    Frame();
    data->SetDamageWhenStart();
    data->SetSpeedGunStart();
    data->SetRangerShotStart();
    // Every tower built in a test adds to the same counter, so the counts are only clear in a test
    // with a single tower. Installing the hook does not run it.
    data->SetHeartStart([this] { ++hookRuns; });
    return data;
  }
  int hookRuns = 0;
};

TEST_F(Cannon_Data_InObjTest, FiguresByInBattleLevel) {
  // The permanent level is stored for the kind, not for one tower, so it has to be set before the
  // tower is made and loads its figures.
  game::Sub_DataCannon::SetLevelCannon(1, 3);
  Cannon_Data_InObj* t = MakeTower(1);
  t->SetLevelCannon(2);
  // An argument of -1 means the current level, and another number names a level: 195 is for level
  // 2 and 108 for level 0. The Up methods look one level ahead.
  EXPECT_FLOAT_EQ(t->GetDamage(-1), 195);
  EXPECT_EQ(t->GetMoneyUpLevel(), 80);
  EXPECT_FLOAT_EQ(t->GetDamageUp(), 225);
  EXPECT_FLOAT_EQ(t->GetSpeedGun(-1), 0.8f);
  EXPECT_FLOAT_EQ(t->GetRangerShort(-1), 2.68f);
  // The search range is the attack range plus 3, here 2.68 + 3.
  EXPECT_FLOAT_EQ(t->GetRangerToFindEnemy(), 5.68f);
  EXPECT_FLOAT_EQ(t->GetDamage(0), 108);
  EXPECT_FALSE(t->CheckLevelMax(-1));

  t->SetLevelCannon(4);
  EXPECT_TRUE(t->CheckLevelMax(-1));
  // The next level stops at 4, so the Up figures repeat the present ones and do not read past the
  // end of the tables.
  EXPECT_EQ(t->GetLevelCannonUp(), 4);
  EXPECT_FLOAT_EQ(t->GetDamageUp(), t->GetDamage(-1));
  EXPECT_FLOAT_EQ(t->GetSpeedGunUp(), t->GetSpeedGun(-1));
  EXPECT_FLOAT_EQ(t->GetRangerShortUp(), t->GetRangerShort(-1));
  EXPECT_EQ(t->GetMoneyUpLevel(), 160) << "the last element at the top";

  t->SetLevelCannon(9);
  EXPECT_EQ(t->GetLevelCannon(), 4) << "a stored level out of range is clamped";
  t->SetLevelCannon(-3);
  EXPECT_EQ(t->GetLevelCannon(), 0);
}

TEST_F(Cannon_Data_InObjTest, BoostFigures) {
  Cannon_Data_InObj* t = MakeTower(3);
  t->SetLevelCannon(1);
  t->isHellfiring = true;
  // The boost multiplies damage by 8, so 96 becomes 768, and cuts the time between shots to a
  // quarter, from 0.9 to 0.225.
  EXPECT_FLOAT_EQ(t->GetDamage(-1), 96 * 8.0f);
  EXPECT_FLOAT_EQ(t->GetSpeedGun(-1), 0.9f * 0.25f);
  // An empty table must give a fixed value and not be indexed: 0.01 while boosted and 0.02
  // otherwise.
  t->speedGun.clear();
  EXPECT_FLOAT_EQ(t->GetSpeedGun(-1), 0.01f);
  t->isHellfiring = false;
  EXPECT_FLOAT_EQ(t->GetSpeedGun(-1), 0.02f);
  EXPECT_FLOAT_EQ(t->GetDamage(-1), 96);
}

TEST_F(Cannon_Data_InObjTest, UpgradeAndSalePricesAcrossKindsAndLevels) {
  struct Case {
    int kind, level, up, sell;
  };
  // The sale price is 60 percent of the upgrade price with the fraction dropped. 160 gives 96, and
  // 2 gives 1.2, which becomes 1. Kind 0 costs 2 at level 0 and at level 4 alike.
  const Case cases[] = {{1, 0, 20, 12},      {1, 4, 160, 96},  {2, 1, 60, 36}, {5, 2, 480, 288},
                        {10, 3, 3600, 2160}, {106, 0, 20, 12}, {0, 0, 2, 1},   {0, 4, 2, 1}};
  for (const Case& c : cases) {
    Cannon_Data_InObj* t = MakeTower(c.kind);
    t->SetLevelCannon(c.level);
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " level " << c.level);
    EXPECT_EQ(t->GetMoneyUpLevel(), c.up);
    EXPECT_EQ(t->GetMoneySell(), c.sell);
  }
}

// The price left is the full price times the part still to go, rounded down to a whole step. Kind
// 1 at 0.3 has 160 * 0.7 = 112 left, which is five steps of 20, so 100. At 0.95 only 8 is left,
// less than one step, and the floor of 10 applies.
TEST_F(Cannon_Data_InObjTest, UpNowPriceInWholeStepsWithAFloor) {
  struct Case {
    int kind, level;
    float progress;
    int price;
  };
  const Case cases[] = {
      {1, 3, 0.0f, 160},  {1, 3, 0.3f, 100},   {1, 3, 0.95f, 10},   // step 20, floor 10
      {2, 0, 0.0f, 30},   {2, 0, 0.99f, 5},                         // step 10, floor 5
      {7, 3, 0.5f, 1200}, {7, 3, 0.999f, 120}, {7, 3, 0.2f, 1920},  // step 240, floor 120
      {0, 0, 0.0f, 0},                                              // price 2: no step at all
  };
  for (const Case& c : cases) {
    Cannon_Data_InObj* t = MakeTower(c.kind);
    t->SetLevelCannon(c.level);
    // timeUpLevel holds the finished share of the upgrade from 0 to 1, not a number of seconds.
    t->timeUpLevel = c.progress;
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " progress " << c.progress);
    EXPECT_EQ(t->GetMoneyUpNow(), c.price);
  }
}

TEST_F(Cannon_Data_InObjTest, RepairIsReckonedInFloatingPoint) {
  // Five coins are fewer than some of the costs below, so the displayed price has to stop at what
  // the player owns: 5 for a repair that costs 9.
  game::Data_MoneyGame::moneyGame = 5;
  struct Case {
    int kind;
    float missing;
    int cost;
  };
  // (kind + 2) / 5 per 20 hp: 0.6 for kind 1, 1 for kind 3, 2 for kind 8, 21.6 for the item tower.
  const Case cases[] = {{1, 300, 9}, {3, 77, 3}, {8, 10, 1}, {106, 100, 108}, {1, 0, 0}};
  for (const Case& c : cases) {
    Cannon_Data_InObj* t = MakeTower(c.kind);
    t->AddHeart(-c.missing);
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(t->GetMoneyToFixFullHeart(), c.cost);
    // The amount to full is reported as 100 more than what is missing, so an undamaged tower
    // answers 100 and not 0.
    EXPECT_FLOAT_EQ(t->GetHeartToFull(), c.missing + 100);
    EXPECT_EQ(t->GetMoneyFixHeartToDisplay(), std::min(c.cost, 5));
  }
  Cannon_Data_InObj* one = MakeTower(1);
  // This is the reverse of the cost: 9 / 0.6 * 20 = 300.
  EXPECT_FLOAT_EQ(one->GetHeartFromMoney(9), 300);
  // Kind -2 makes the rate (-2 + 2) / 5 = 0, the case where the reverse would divide by zero.
  Cannon_Data_InObj* odd = MakeTower(-2);
  EXPECT_FLOAT_EQ(odd->GetHeartFromMoney(9), 0) << "no repair rate, no division by zero";
}

TEST_F(Cannon_Data_InObjTest, EachLevelKeepsItsOwnHp) {
  Cannon_Data_InObj* t = MakeTower(1);
  EXPECT_EQ(t->lisHeart, (std::vector<float>{990, 1200, 2000, 3000, 5000}));
  EXPECT_FLOAT_EQ(t->GetHeart(), 990);
  t->AddHeart(-500);
  EXPECT_FLOAT_EQ(t->GetHeart(), 490);
  // The hook runs once for each accepted change: the hit, the rise in level, the capped repair and
  // SetHeart make four. A change dropped during relocation does not count, and neither does
  // SetLevelCannon.
  EXPECT_EQ(hookRuns, 1);
  t->UpLevelCannon();
  EXPECT_EQ(hookRuns, 2);
  EXPECT_FLOAT_EQ(t->GetHeart(), 1200) << "a new level starts at its full hp";
  EXPECT_FLOAT_EQ(t->GetHeartDefault(), 1200);
  // Health is already full, so the value stays as it was, yet the hook still runs, as the count of
  // 3 below shows.
  t->AddHeart(50);
  EXPECT_FLOAT_EQ(t->GetHeart(), 1200) << "capped at the level's max";
  t->isChangePosition = true;
  t->AddHeart(-700);
  EXPECT_FLOAT_EQ(t->GetHeart(), 1200) << "dropped while relocating";
  EXPECT_EQ(hookRuns, 3);
  t->isChangePosition = false;
  t->SetHeart(10);
  EXPECT_FLOAT_EQ(t->GetHeart(), 10);
  EXPECT_EQ(hookRuns, 4);
  t->SetLevelCannon(4);
  t->UpLevelCannon();
  EXPECT_EQ(t->GetLevelCannon(), 4);
  EXPECT_EQ(hookRuns, 4) << "no rise at the top, no hook";
}

TEST_F(Cannon_Data_InObjTest, TargetTestsAreStrictAndClearTheCurrentTarget) {
  Cannon_Data_InObj* t = MakeTower(1);  // range 1.86, turning range 4.86
  PlainTarget* near = MakeTarget(Vector3(1.8f, 0, 0));
  PlainTarget* edge = MakeTarget(Vector3(0, 1.86f, 0));
  PlainTarget* turnOnly = MakeTarget(Vector3(2.36f, 0, 0));
  PlainTarget* far = MakeTarget(Vector3(5.36f, 0, 0));
  EXPECT_TRUE(t->isTagetToAttack(near->gameObject));
  EXPECT_FALSE(t->isTagetToAttack(edge->gameObject)) << "strict";
  EXPECT_FALSE(t->isTagetToAttack(turnOnly->gameObject));
  EXPECT_TRUE(t->isTagetToRotate(turnOnly->gameObject));
  EXPECT_FALSE(t->isTagetToRotate(far->gameObject));

  t->SetObjTarget(near->gameObject);
  // The test takes any object, but a failure clears the target only when that object is the
  // current one.
  EXPECT_FALSE(t->isTagetToAttack(far->gameObject));
  EXPECT_EQ(t->GetObjTarget(), near->gameObject) << "another failing object leaves the target";
  near->inTunnel = true;
  // A target in a tunnel does not count as alive, and merely asking removes it. These tests are
  // not plain reads.
  EXPECT_FALSE(t->isTargetLife());
  EXPECT_FALSE(t->GetObjTarget());

  t->SetObjTarget(turnOnly->gameObject);
  // Without an argument the tests use the current target. Turning has to be asked first, because
  // the failed attack test clears the target and a later question would find none.
  EXPECT_TRUE(t->isTagetToRotate());
  EXPECT_FALSE(t->isTagetToAttack());
  EXPECT_FALSE(t->GetObjTarget());
}

TEST_F(Cannon_Data_InObjTest, TerrainFilterAndTheSpecialLevel) {
  Cannon_Data_InObj* t = MakeTower(1, Vector3(0, 0, 0), true);
  EXPECT_FALSE(t->GetTypeTerrain(false).isFly);
  EXPECT_TRUE(t->typeTerrainSet.isLand) << "first start takes the kind's terrain";
  t->SetLevelCannon(1);
  // The special terrain replaces that of the kind and is not added to it, so the tower can no
  // longer reach land by default.
  EXPECT_TRUE(t->GetTypeTerrainDefault().isFly) << "kind 1 reaches the air from level 1";
  EXPECT_FALSE(t->GetTypeTerrainDefault().isLand);
  t->SetTypeTerrain({false, true, false});
  // With false the method gives the terrain chosen in play, with true the default. The choice of
  // sea leaves the default of air untouched.
  EXPECT_TRUE(t->GetTypeTerrain(false).isSea);
  EXPECT_FALSE(t->GetTypeTerrain(false).isFly);
  EXPECT_TRUE(t->GetTypeTerrain(true).isFly);

  Cannon_Data_InObj* slow = MakeTower(2, Vector3(0, 0, 0), true);
  slow->SetLevelCannon(2);
  EXPECT_FALSE(slow->GetTypeTerrainDefault().isFly) << "other kinds from level 3";
  slow->SetLevelCannon(3);
  EXPECT_TRUE(slow->GetTypeTerrainDefault().isFly);
}

TEST_F(Cannon_Data_InObjTest, ATowerBackFromThePoolStartsLikeANewOne) {
  Cannon_Data_InObj* t = MakeTower(4);
  PlainTarget* enemy = MakeTarget(Vector3(1, 0, 0));
  // The next lines change as much state as a battle might, so a field missed by the reset shows up
  // in the checks below.
  t->UpLevelCannon();
  t->AddRangerShort(1.5f);
  // The level 1 range of 3.2 plus 1.5 gives 4.7.
  EXPECT_FLOAT_EQ(t->GetRangerShort(-1), 4.7f);
  t->SetTypeTerrain({false, false, true});
  t->LockThis();
  t->SetTypeTargetAttack(TypeTarget::TargetStrong);
  t->SetObjTarget(enemy->gameObject);
  t->SetPersentHellFire(30);
  t->SetIsUpLeveling(true);
  t->timeUpLevel = 0.5f;

  t->ResetDataCannon();
  EXPECT_EQ(t->GetLevelCannon(), 0);
  EXPECT_EQ(t->GetTypeTargetAttack(), TypeTarget::TargetNearest);
  EXPECT_FALSE(t->GetObjTarget());
  EXPECT_FLOAT_EQ(t->GetPersentHellFire(), 100);
  EXPECT_FALSE(t->GetIsUpLeveling());
  EXPECT_FLOAT_EQ(t->timeUpLevel, 0);
  EXPECT_FALSE(t->isTypeTerrainSeted);
  EXPECT_TRUE(t->GetTypeTerrain(false).isLand);
  EXPECT_FALSE(t->GetIsLock());

  // The reset alone does not reload the figures, so the start calls are made again as for a new
  // tower, and the ranges are loaded before the level rises.
  t->SetDamageWhenStart();
  t->SetRangerShotStart();
  t->SetUpLock(nullptr);
  t->UpLevelCannon();
  EXPECT_FLOAT_EQ(t->GetRangerShort(-1), 3.2f) << "ranges fresh from the kind's table";
  // The bonus must go to the tower's own copy of the ranges. Written into the shared record, it
  // would give later towers of this kind 4.7 at level 1.
  EXPECT_FLOAT_EQ(t->GetIntityCannon().ranger[1], 3.2f) << "the record itself never changed";
}

TEST_F(Cannon_Data_InObjTest, LockArmingAndTheForwardPoint) {
  Cannon_Data_InObj* t = MakeTower(4, Vector3(1, 1, 0));
  int armed = 0;
  // No hook is set yet, so this call has nothing to run and must pass quietly. The count below
  // comes from the second call alone.
  t->CheckLockThis();
  t->SetUpLock([&armed] { ++armed; });
  t->CheckLockThis();
  EXPECT_EQ(armed, 1);

  GameObject* turret = GameObject::Create("Turret");
  turret->transform->SetPosition(Vector3(1, 2, 0));
  // One entry for each level from 0 to 4. The same object serves them all, since only its position
  // matters here.
  t->SetObjRotate({turret, turret, turret, turret, turret});
  EXPECT_EQ(t->GetPosForwardObjRotate(0.5f), Vector3(1, 2, 0)) << "without a target, the turning part";
  PlainTarget* enemy = MakeTarget(Vector3(4, 6, 0));
  t->SetObjTarget(enemy->gameObject);
  Vector3 p = t->GetPosForwardObjRotate(0.5f);
  // From the turret at (1, 2) to the enemy at (4, 6) is (3, 4), a length of 5. A step of 0.5 along
  // it adds (0.3, 0.4).
  EXPECT_NEAR(p.x, 1.3f, 1e-5f);
  EXPECT_NEAR(p.y, 2.4f, 1e-5f);
  // 50 is more than the distance of 5, so the point stops on the enemy and a shot would not start
  // behind it.
  EXPECT_EQ(t->GetPosForwardObjRotate(50), Vector3(4, 6, 0)) << "never beyond the target";
  // The level depends on the kind: 1 for kind 4 and 3 for kind 5.
  EXPECT_EQ(t->levelAttackGunSpecial(), 1);
  EXPECT_EQ(MakeTower(5)->levelAttackGunSpecial(), 3);
}

}  // namespace
