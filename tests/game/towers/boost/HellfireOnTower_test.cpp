/*
 * Runs the same boost on a placed tower, where orders come in through the control component and
 * the upgrade, attack step, sale and pool all take part. The boost changes what the data component
 * reports for damage and firing interval, and its countdown and charge are published there too.
 * Frames are counted and divided by 49 to measure how long the boost and the recharge last.
 * Because a sold tower object is used again, the tests also check that no boost state survives the
 * sale.
 */
#include <vector>

#include "TowerBattleWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/towers/boost/Cannon_Hellfire_Base.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/kinds/Sub_DataCannon.h"
#include "game/towers/unit/Cannon_Data_InObj.h"
#include "game/towers/upgrade/Cannon_LevelUP_Base.h"

using engine::GameObject;
using namespace game::Cannon;

namespace {

class HellfireOnTowerTest : public TowerBattleWorld {
 protected:
  void SetUp() override {
    TowerBattleWorld::SetUp();
    tower = Place(1);
    data = tower->GetComponent<Cannon_Data_InObj>();
    control = tower->GetComponent<Cannon_Control_Base>();
    hellfire = tower->GetComponent<Cannon_Hellfire_Base>();
    hellfire->timeLoadHellFire = {10, 10, 6, 6, 6};
    tower->GetComponent<Cannon_LevelUP_Base>()->timeUpLevel = {1, 1, 1, 1};
    Frame();
  }
  // Waits at most 245 frames, five seconds, so an upgrade that does not finish makes a later check
  // fail instead of hanging the test.
  void UpgradeOnce() {
    control->ChooseUpLevel();
    for (int i = 0; i < 49 * 5 && data->GetIsUpLeveling(); ++i) Frame();
  }

  GameObject* tower = nullptr;
  Cannon_Data_InObj* data = nullptr;
  Cannon_Control_Base* control = nullptr;
  Cannon_Hellfire_Base* hellfire = nullptr;
};

TEST_F(HellfireOnTowerTest, ALevelZeroTowerNeverBoostsEvenAutomaticallyUntilItsUpgrade) {
  control->ChooseAutoHellFire();
  control->ChooseHellFire();
  control->AutoAttack();
  EXPECT_FALSE(data->isHellfiring);
  EXPECT_FALSE(hellfire->objHellFireToClick->ActiveSelf()) << "no marker at level 0";
  UpgradeOnce();
  ASSERT_EQ(data->GetLevelCannon(), 1);
  EXPECT_TRUE(hellfire->objHellFireToClick->ActiveSelf()) << "the upgrade to level 1 shows the marker";
  // The upgrade itself starts no boost; the automatic setting made at level 0 takes effect in the
  // attack step.
  control->AutoAttack();
  EXPECT_TRUE(data->isHellfiring) << "boosts at its next attack step";
}

TEST_F(HellfireOnTowerTest, TheBoostMultipliesDamageQuartersTheIntervalAndPublishesItsCounters) {
  UpgradeOnce();
  // A new machine gun at level 1: 80 a shot every 0.9 s; boosted six times the damage.
  const float damage = 80.0f;
  EXPECT_FLOAT_EQ(data->GetDamage(-1), damage);
  EXPECT_FLOAT_EQ(data->GetSpeedGun(-1), 0.9f);
  control->ChooseHellFire();
  EXPECT_FLOAT_EQ(data->GetDamage(-1), 480.0f);
  EXPECT_FLOAT_EQ(data->GetSpeedGun(-1), 0.225f);
  // The countdown opens at 99 while the charge drops to 0 at once.
  EXPECT_FLOAT_EQ(data->TimeHoldHellFire, 99.0f);
  EXPECT_FLOAT_EQ(data->GetPersentHellFire(), 0.0f);
  EXPECT_TRUE(hellfire->objHellFireing->ActiveSelf());
  EXPECT_TRUE(hellfire->objEfxHellFire->ActiveSelf());
  // The counter falls while the boost runs, and only then.
  std::vector<float> left;
  for (int i = 0; i < 49 * 10 && data->isHellfiring; ++i) {
    Frame();
    left.push_back(data->TimeHoldHellFire);
  }
  ASSERT_FALSE(left.empty());
  // One step of the countdown lasts 8 s / 100 = 0.08 s, about four frames, so neighbouring
  // readings are often equal and the check must allow that.
  for (size_t i = 1; i < left.size(); ++i) EXPECT_LE(left[i], left[i - 1]);
  const float boostSeconds = static_cast<float>(left.size()) / 49.0f;
  EXPECT_GT(boostSeconds, 7.9f);
  // A step that ends on a frame can run over by up to one frame: 100 / 49 is about 2.04 s, hence
  // 2.1 s of room above 8 s.
  EXPECT_LT(boostSeconds, 8.0f + 2.1f) << "8 s in 100 frame-ended steps";
  EXPECT_FLOAT_EQ(data->TimeHoldHellFire, 0.0f);
  EXPECT_FALSE(hellfire->objHellFireing->ActiveSelf());
  EXPECT_FLOAT_EQ(data->GetDamage(-1), damage);
  // Recharging: the charge climbs 1..100 over the level's 10 s, then the marker returns.
  Frames(49);
  // After one of ten seconds the charge is near 10; the wide bounds leave room for the frame
  // rounding.
  EXPECT_GT(data->GetPersentHellFire(), 1.0f);
  EXPECT_LT(data->GetPersentHellFire(), 30.0f);
  EXPECT_FALSE(data->isCanClickHellfire);
  control->ChooseHellFire();
  EXPECT_FALSE(data->isHellfiring) << "no boost while recharging";
  Seconds(11.0f);
  EXPECT_FLOAT_EQ(data->GetPersentHellFire(), 100.0f);
  EXPECT_TRUE(data->isCanClickHellfire);
  EXPECT_TRUE(hellfire->objHellFireToClick->ActiveSelf());
}

TEST_F(HellfireOnTowerTest, APauseStopsBoostAndRecharge) {
  UpgradeOnce();
  control->ChooseHellFire();
  Seconds(1.0f);
  const float left = data->TimeHoldHellFire;
  engine::Time::SetTimeScale(0.0f);
  // 980 frames are 20 s, more than the boost has left, so an equal reading shows that the
  // countdown stands still.
  Frames(49 * 20);
  EXPECT_FLOAT_EQ(data->TimeHoldHellFire, left);
  engine::Time::SetTimeScale(1.0f);
  Seconds(8.5f);
  const float charge = data->GetPersentHellFire();
  engine::Time::SetTimeScale(0.0f);
  Frames(49 * 20);
  EXPECT_FLOAT_EQ(data->GetPersentHellFire(), charge);
}

TEST_F(HellfireOnTowerTest, SellingABoostingTowerBringsItBackChargedAndNotBoosting) {
  UpgradeOnce();
  control->ChooseAutoHellFire();
  control->ChooseHellFire();
  ASSERT_TRUE(data->isHellfiring);
  control->SellThisCannon();
  GameObject* again = pools->GetObjCannonOff(1);
  // It must be the same object, otherwise the checks below would look at a tower that has not
  // boosted.
  ASSERT_EQ(again, tower);
  again->SetActive(true);
  again->GetComponent<game::Sub_Cannon>()->Appear({3, 3, 5});
  EXPECT_FALSE(data->isHellfiring);
  EXPECT_FLOAT_EQ(data->GetPersentHellFire(), 100.0f);
  EXPECT_FALSE(data->GetIsAutoHellFire());
  EXPECT_FALSE(hellfire->objEfxHellFire->ActiveSelf());
  Seconds(9.0f);
  EXPECT_FALSE(data->isHellfiring) << "the old boost does not come back";
}

// The item tower's recharge lies between its level's time and 8 s more, by the seeded dice.
TEST_F(HellfireOnTowerTest, TheItemTowersRechargeStaysWithinItsBounds) {
  for (unsigned seed : {1u, 7u, 99u, 12345u}) {
    engine::Random::Seed(seed);
    GameObject* item = Place(game::Sub_DataCannon::kIndexItem6, {-3, 0, 5});
    auto* d = item->GetComponent<Cannon_Data_InObj>();
    auto* h = item->GetComponent<Cannon_Hellfire_Base>();
    h->timeLoadHellFire = {4, 4, 4, 4, 4};
    h->timeHoleXDamage = 1.0f;
    d->SetLevelCannon(1);
    h->HellFire();
    int frames = 0;
    // The boost is waited out first, so that the count below holds the recharge alone.
    while (d->isHellfiring) {
      Frame();
      ++frames;
    }
    int recharge = 0;
    // The limit of 30 s lies far above the allowed 14.1 s, so an overlong recharge is still
    // measured and fails the upper bound.
    while (d->GetPersentHellFire() < 100.0f && recharge < 49 * 30) {
      Frame();
      ++recharge;
    }
    const float s = static_cast<float>(recharge) / 49.0f;
    EXPECT_GE(s, 4.0f - 0.05f) << seed;
    EXPECT_LE(s, 4.0f + 8.0f + 2.1f) << seed;
    // Takes the tower off the field before the next seed places another one at the same position.
    item->GetComponent<Cannon_Control_Base>()->OffThisCannon();
  }
}

}  // namespace
