/*
 * Drives the hellfire boost on a bare object that carries just the data and boost components, with
 * no control or attack around them. A test gives the boost component an order, lets frames pass
 * and reads the outcome from the data component, where the flags, the countdown and the charge are
 * kept. The marker object stands for the sign that a boost can be ordered. Tests count 49 frames
 * as one second.
 */
#include "game/towers/boost/Cannon_Hellfire_Base.h"

#include "TowerWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

using engine::GameObject;
using namespace game::Cannon;

namespace {

class Cannon_Hellfire_BaseTest : public TowerWorld {
 protected:
  void SetUp() override {
    TowerWorld::SetUp();
    GameObject* obj = GameObject::Create("Tower");
    data = obj->AddComponent<Cannon_Data_InObj>();
    data->indexCannonToGetData = 1;
    hellfire = obj->AddComponent<Cannon_Hellfire_Base>();
    // One recharge time per tower level, starting at level 0: level 1 takes 10 s and level 2 takes
    // 6 s.
    hellfire->timeLoadHellFire = {10, 10, 6, 6, 6};
    marker = GameObject::Create("Marker");
    marker->SetActive(false);
    hellfire->objHellFireToClick = marker;
    Frame();
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 49.0f + 0.5f)); }

  Cannon_Data_InObj* data = nullptr;
  Cannon_Hellfire_Base* hellfire = nullptr;
  GameObject* marker = nullptr;
};

TEST_F(Cannon_Hellfire_BaseTest, BoostThenRechargeOnGameTime) {
  data->UpLevelCannon();
  hellfire->CheckHellfire();
  EXPECT_TRUE(marker->ActiveSelf());
  EXPECT_TRUE(data->isCanClickHellfire);
  hellfire->HellFire();
  EXPECT_TRUE(data->isHellfiring);
  EXPECT_FLOAT_EQ(data->TimeHoldHellFire, 99.0f);
  EXPECT_FALSE(marker->ActiveSelf());
  // Twenty seconds of frames at time scale 0 outlast the whole boost, so a countdown on real time
  // would have ended here.
  engine::Time::SetTimeScale(0.0f);
  Seconds(20);
  EXPECT_TRUE(data->isHellfiring) << "a pause holds the boost";
  engine::Time::SetTimeScale(1.0f);
  Seconds(8.2f);
  EXPECT_FALSE(data->isHellfiring);
  EXPECT_FLOAT_EQ(data->TimeHoldHellFire, 0.0f);
  EXPECT_GT(data->GetPersentHellFire(), 0.0f);
  hellfire->HellFire();
  EXPECT_FALSE(data->isHellfiring) << "no boost while recharging";
  Seconds(10.2f);
  EXPECT_FLOAT_EQ(data->GetPersentHellFire(), 100.0f);
  EXPECT_TRUE(marker->ActiveSelf());
  EXPECT_FALSE(hellfire->isRunIE_HellFireXDamage);
}

TEST_F(Cannon_Hellfire_BaseTest, AutomaticBoostOnlyFromLevelOne) {
  // The wish for automatic boosts is stored even at level 0; after the upgrade the next check acts
  // on it without a second order.
  hellfire->AutoHellfire();
  EXPECT_TRUE(data->GetIsAutoHellFire());
  hellfire->CheckHellfire();
  EXPECT_FALSE(data->isHellfiring);
  EXPECT_FALSE(marker->ActiveSelf());
  data->UpLevelCannon();
  hellfire->CheckHellfire();
  EXPECT_TRUE(data->isHellfiring);
}

TEST_F(Cannon_Hellfire_BaseTest, ResetLeavesTheTowerChargedAndNotBoosting) {
  data->UpLevelCannon();
  hellfire->AutoHellfire();
  hellfire->HellFire();
  Seconds(1);
  hellfire->ResetHellfire();
  EXPECT_FALSE(data->isHellfiring);
  EXPECT_FLOAT_EQ(data->GetPersentHellFire(), 100.0f);
  EXPECT_FALSE(data->GetIsAutoHellFire());
  EXPECT_FALSE(data->isCanClickHellfire);
  EXPECT_FALSE(marker->ActiveSelf());
  Seconds(10);
  EXPECT_FALSE(data->isHellfiring) << "the stopped routine does not come back";
  hellfire->HellFire();
  EXPECT_TRUE(data->isHellfiring) << "charged again";
}

TEST_F(Cannon_Hellfire_BaseTest, TheItemTowersRechargeGetsUpTo8SecondsMore) {
  hellfire->isItem6 = true;
  data->SetLevelCannon(2);  // 6 s
  hellfire->HellFire();
  // 8.1 s covers the boost and 5.9 s stays just short of level 2's 6 s, so the charge cannot be
  // full yet, whatever extra time was drawn.
  Seconds(8.1f + 5.9f);
  EXPECT_LT(data->GetPersentHellFire(), 100.0f) << "never shorter than the table's time";
  // Each of the 100 steps ends on a frame, so allow a frame per step on top of 8 s.
  Seconds(8.0f + 1.5f);
  EXPECT_FLOAT_EQ(data->GetPersentHellFire(), 100.0f) << "at most 8 s more";
}

}  // namespace
