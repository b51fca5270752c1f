/*
 * Checks the enemy turret through its whole life: pedestal, arming, aiming, charging, firing,
 * being hit, dying and arming again. The turret comes from its registered template, and
 * EnemyCannonControl drives the stages while the attack, attacked and aiming components do the
 * work. Tests call AppearEnemyCannonAttack, let the arming second pass with about 50 frames, and
 * then count frames to measure times. Towers serve as targets and Shot objects as incoming damage.
 * Rewards are read from Data_MoneyGame, and deaths are counted through the whenDie callback.
 */
#include <vector>

#include "EnemyWeaponWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/turrets/EnemyCannonAttack.h"
#include "game/enemies/turrets/EnemyCannonAttacked.h"
#include "game/enemies/turrets/EnemyCannonControl.h"
#include "game/enemies/turrets/EnemyCannon_RotateToTarget.h"
#include "game/enemies/turrets/Sub_EnemyCannon.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/scenes/EnemyRoleTemplates.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;
using game::TypeDamageAttack;

namespace {

class EnemyCannonTest : public EnemyWeaponWorld {
 protected:
  void SetUp() override {
    EnemyWeaponWorld::SetUp();
    // The template has to be registered before Instantiate can find it by its path.
    game::EnemyRoleTemplates::RegisterTurretTemplate();
    turret = engine::Engine::Instantiate(game::EnemyRoleTemplates::kTurretPath);
    control = turret->GetComponent<game::EnemyCannonControl>();
    attack = turret->GetComponent<game::EnemyCannonAttack>();
    attacked = turret->GetComponent<game::EnemyCannonAttacked>();
    aimer = turret->GetComponent<game::EnemyCannon_RotateToTarget>();
    data = turret->GetComponent<game::Enemy_Data_InObj>();
    attacked->whenDie = [this] { ++deaths; };
    // Leaves the turret as a bare pedestal, so a test that needs the gun has to arm it first.
    control->AppearPedestal();
    Frame();
  }

  // Frames until the gun starts a shot (at most limit); -1 when none starts.
  int FramesToShot(int limit) {
    for (int i = 1; i <= limit; ++i) {
      Frame();
      if (attack->countTime < -1) return i;
    }
    return -1;
  }
  // Frames until the shot under way has ended.
  int FramesToShotEnd(int limit) {
    for (int i = 1; i <= limit; ++i) {
      Frame();
      if (attack->countTime > -1) return i;
    }
    return -1;
  }

  GameObject* turret = nullptr;
  game::EnemyCannonControl* control = nullptr;
  game::EnemyCannonAttack* attack = nullptr;
  game::EnemyCannonAttacked* attacked = nullptr;
  game::EnemyCannon_RotateToTarget* aimer = nullptr;
  game::Enemy_Data_InObj* data = nullptr;
  int deaths = 0;
};

TEST_F(EnemyCannonTest, PedestalOnlyUntilArmedThenAimsOneSecondLater) {
  EXPECT_TRUE(control->objPedestal->ActiveSelf());
  EXPECT_FALSE(control->objCannon->ActiveSelf());
  EXPECT_FALSE(turret->GetComponent<engine::BoxCollider2D>()->Enabled());
  control->AppearEnemyCannonAttack();
  EXPECT_TRUE(control->objCannon->ActiveSelf());
  EXPECT_TRUE(turret->GetComponent<engine::BoxCollider2D>()->Enabled());
  EXPECT_FLOAT_EQ(data->GetHeart(), data->GetHeartDefault());
  // The delay is one second, or 49 frames: after 45 the gun may not attack yet, after 51 it must.
  Frames(45);
  EXPECT_FALSE(aimer->isOkAttack);
  Frames(6);
  EXPECT_TRUE(aimer->isOkAttack);
}

// Three shots a burst at 49 frames a second (each adds one frame time), then 1.5 s of
// cool-down before the next charge.
TEST_F(EnemyCannonTest, BurstOfThreeShotsThenCoolDown) {
  // The huge health keeps the tower alive through the burst, so the target is not lost between
  // shots.
  LockableTower* tower = Tower({0, 2, 0}, 1e7f);
  control->AppearEnemyCannonAttack();
  Frames(50);
  const int charge = FramesToShot(100);
  EXPECT_NEAR(charge, 49, 2);
  std::vector<int> gaps;
  for (int shot = 0; shot < 3; ++shot) {
    const int during = FramesToShotEnd(200);
    ASSERT_GT(during, 0);
    // A shot that does not come within the limit stores -1, which fails the comparisons below.
    gaps.push_back(FramesToShot(400));
  }
  // Shots two and three follow a full charge; the fourth waits for the cool-down too.
  EXPECT_NEAR(gaps[0], 49, 2);
  EXPECT_NEAR(gaps[1], 49, 2);
  // A charge of 49 frames plus 1.5 * 49 = 73.5 frames of cool-down.
  EXPECT_NEAR(gaps[2], 49 + 74, 8);
  EXPECT_LT(tower->heart, 1e7f);
}

TEST_F(EnemyCannonTest, BeamHurtsEveryFrameOnlyAtFullSize) {
  LockableTower* tower = Tower({0, 2, 0}, 100000);
  control->AppearEnemyCannonAttack();
  Frames(50);
  ASSERT_GT(FramesToShot(100), 0);
  // The shot has begun but the beam is still growing, so the tower is unhurt.
  EXPECT_FLOAT_EQ(tower->heart, 100000);
  int hurtFrames = 0;
  float before = tower->heart;
  while (attack->countTime < -1) {
    Frame();
    if (tower->heart < before) {
      // A frame of contact takes the full damage value once, not a share of it by frame time.
      EXPECT_FLOAT_EQ(before - tower->heart, data->GetDamage());
      ++hurtFrames;
    }
    before = tower->heart;
  }
  // Half a second at full size, then the frames of shrinking back to the default size.
  EXPECT_NEAR(hurtFrames, 25 + 14, 3);
}

TEST_F(EnemyCannonTest, ChargesAtTwiceTheRateAtSpeedTwo) {
  Tower({0, 2, 0});
  control->AppearEnemyCannonAttack();
  Frames(50);
  // The speed changes only after arming, so the 50 frames above still cover the delay. A charge of
  // 49 frames then takes about 24.5.
  Time::SetTimeScale(2);
  EXPECT_NEAR(FramesToShot(100), 25, 2);
}

TEST_F(EnemyCannonTest, LosingTheTargetRestartsTheCharge) {
  LockableTower* tower = Tower({0, 2, 0});
  control->AppearEnemyCannonAttack();
  Frames(50);
  // About 30 of the 49 charging frames are used up. If the charge were kept, the shot would come
  // some 19 frames after the tower returns instead of 50.
  Frames(30);
  tower->transform->SetPosition({0, 20, 0});
  // Gives the aimer time to notice that the tower is out of reach and let go of it.
  Frames(5);
  EXPECT_FALSE(aimer->objToAttack);
  tower->transform->SetPosition({0, 2, 0});
  EXPECT_NEAR(FramesToShot(100), 50, 2);
}

TEST_F(EnemyCannonTest, HitsScaleWithTheTimeScale) {
  control->AppearEnemyCannonAttack();
  game::Sub_EnemyCannon* facade = turret->GetComponent<game::Sub_EnemyCannon>();
  const float full = data->GetHeart();
  struct Case {
    float scale;
    float lost;
  };
  // The loss is the amount times the time scale, so a paused game takes nothing and double speed
  // takes 200 for a hit of 100.
  for (Case c : {Case{1, 100}, Case{2, 200}, Case{0, 0}}) {
    Time::SetTimeScale(c.scale);
    const float before = data->GetHeart();
    facade->AddHeart({true, false, false}, -100);
    EXPECT_FLOAT_EQ(before - data->GetHeart(), c.lost) << c.scale;
  }
  EXPECT_LT(data->GetHeart(), full);
}

TEST_F(EnemyCannonTest, TwoKillingShotsInOneFramePayOnce) {
  control->AppearEnemyCannonAttack();
  Frame();
  const int money = game::Data_MoneyGame::GetMoney();
  Shot(turret->transform->Position(), 1e9f);
  // Both shots touch the turret in the same frame and either would kill it, so the second must
  // find it already dead.
  Shot(turret->transform->Position(), 1e9f);
  Frame();
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), money + data->GetMoneyWhenDie());
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(attacked->isEnemyDie);
  // Back to the pedestal, the collider kept, nothing more paid for later hits.
  EXPECT_FALSE(control->objCannon->ActiveSelf());
  EXPECT_TRUE(turret->GetComponent<engine::BoxCollider2D>()->Enabled());
  // The shots still lie on the turret and its collider is on, so these frames keep hitting a dead
  // turret. Putting it out afterwards must not pay either.
  Frames(3);
  control->OffEnemyCannon();
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), money + data->GetMoneyWhenDie());
  EXPECT_EQ(deaths, 1);
}

TEST_F(EnemyCannonTest, PuttingOutALivingTurretPaysNothing) {
  control->AppearEnemyCannonAttack();
  Frame();
  const int money = game::Data_MoneyGame::GetMoney();
  control->OffEnemyCannon();
  EXPECT_FALSE(turret->ActiveSelf());
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), money);
  EXPECT_EQ(deaths, 0);
}

TEST_F(EnemyCannonTest, DeadOrPutOutWithinTheArmingDelayStaysUnarmed) {
  control->AppearEnemyCannonAttack();
  // Only 20 of the 49 arming frames have passed when the turret is killed. The 60 that follow run
  // past the moment when the gun would have become ready.
  Frames(20);
  Shot(turret->transform->Position(), 1e9f);
  Frames(60);
  EXPECT_TRUE(attacked->isEnemyDie);
  EXPECT_FALSE(aimer->isOkAttack);

  control->AppearEnemyCannonAttack();
  // Arming again clears the death mark within the call, before a frame has run.
  EXPECT_FALSE(attacked->isEnemyDie);
  Frames(20);
  control->OffEnemyCannon();
  Frames(60);
  EXPECT_FALSE(aimer->isOkAttack);
}

TEST_F(EnemyCannonTest, FireBurnsOnForItsTimeAfterTheLastTouch) {
  control->AppearEnemyCannonAttack();
  Frame();
  ShotSource* fire = Shot(turret->transform->Position(), 50, TypeDamageAttack::pk_burnFire);
  Frame();
  // One frame of contact is enough to set the turret alight. With the source gone, further losses
  // come from the burn alone.
  fire->gameObject->SetActive(false);
  float before = data->GetHeart();
  int burning = 0;
  for (int i = 0; i < 200; ++i) {
    Frame();
    if (data->GetHeart() < before) ++burning;
    before = data->GetHeart();
  }
  // 98 frames are two seconds. The loop runs for 200, so a burn that does not stop would be
  // counted too.
  EXPECT_NEAR(burning, 98, 2);
  EXPECT_FALSE(attacked->objEfxBurned->ActiveSelf());
}

TEST_F(EnemyCannonTest, RearmedAfterDeathWithFullHealth) {
  control->AppearEnemyCannonAttack();
  Frame();
  ShotSource* shot = Shot(turret->transform->Position(), 1e9f);
  Frame();
  ASSERT_TRUE(attacked->isEnemyDie);
  // The shot has to go before the turret is armed again, or it would kill it once more on the next
  // frame.
  shot->gameObject->SetActive(false);
  control->AppearEnemyCannonAttack();
  Frames(51);
  EXPECT_TRUE(aimer->isOkAttack);
  EXPECT_FLOAT_EQ(data->GetHeart(), data->GetHeartDefault());
  EXPECT_TRUE(control->objCannon->ActiveSelf());
}

}  // namespace
