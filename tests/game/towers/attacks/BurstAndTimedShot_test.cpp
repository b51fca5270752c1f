/*
 * Places burst and clock-driven towers by hand and checks which shots leave them and what reaches
 * the enemy. Tower() points the shared data member at the tower placed last, and damage per shot
 * is read from there. Targets go through Tough(), so they outlast the shots and damageTaken can be
 * divided by the damage of one hit. Fire() sets the target, calls Attack() and steps a frame, in
 * that order; tests that need a single shot set the target themselves and then call the attack
 * directly.
 */
#include <cmath>
#include <set>

#include "KindWorld.h"
#include "engine/core/Time.h"
#include "game/towers/attacks/Bullet_Lightning.h"
#include "game/towers/attacks/Bullet_Rocket.h"
#include "game/towers/attacks/Cannon_GunLightingAttack.h"
#include "game/towers/attacks/Cannon_MachineGun_Attack.h"
#include "game/towers/attacks/Cannon_MachineLighting_Attack.h"
#include "game/towers/attacks/Cannon_Rocket_Attack.h"
#include "game/towers/attacks/GetObjToSetOnOff.h"
#include "game/towers/control/Cannon_Control_Base.h"

using engine::GameObject;
using engine::Vector3;
using namespace game::Cannon;

namespace {

class BurstAndTimedShotTest : public KindWorld {
 protected:
  // The flash objects of the current level body, shown while the gun fires.
  bool FlashShown() {
    // The level body is fetched on each call, so the answer follows the current level. A body
    // without the component, or with an empty list, counts as not flashing. The first listed
    // object stands for the whole list.
    auto* list = data->GetObjLevelCannon()->GetComponent<game::GetObjToSetOnOff>();
    return list && !list->lisObjToSetOnOff.empty() && list->lisObjToSetOnOff[0]->ActiveSelf();
  }
};

TEST_F(BurstAndTimedShotTest, AMachineGunBehindAWallOnlyFlashesTheWall) {
  GameObject* tower = Tower(1, Vector3(0, 0, 0));
  auto* gun = tower->GetComponent<Cannon_MachineGun_Attack>();
  ASSERT_TRUE(gun);
  EXPECT_EQ(tower->GetComponent<game::Cannon::Cannon_Control_Base>()->cannonAttack.Get(), gun)
      << "the gun, not its laser, is the tower's attack";
  PlainTarget* enemy = Tough(MakeEnemy(Vector3(0, 1.5f, 0)));
  // The wall lies at y 0.75, halfway between the tower at 0 and the enemy at 1.5, and is wide in
  // x, so it crosses the line of fire.
  game::WallNotGunOver* wall = Wall(Vector3(0, 0.75f, 0), {1.0f, 0.1f});
  int flashes = 0;
  bool gunShown = false;
  // Frames are stepped one at a time because the flash and the wall's sprite may show for a few
  // frames only; a single look after the loop could miss them.
  for (int i = 0; i < 120; ++i) {
    Fire(gun, enemy, 1);
    flashes += wall->srWall->Enabled() ? 1 : 0;
    gunShown |= FlashShown();
  }
  EXPECT_FLOAT_EQ(enemy->damageTaken, 0.0f);
  EXPECT_GT(flashes, 0);
  EXPECT_TRUE(gunShown) << "the shot is still fired";

  // Without the wall every shot hurts by the level's damage.
  wall->gameObject->SetActive(false);
  // The second run starts from a stopped gun, not from the middle of what was fired at the wall.
  gun->StopAttack();
  Fire(gun, enemy, 120);
  const float perShot = data->GetDamage(-1);
  ASSERT_GT(enemy->damageTaken, 0.0f);
  // The number of shots in 120 frames is left open; only whole hits are demanded. With 10 damage
  // per shot, 70 gives 7 and passes, while 75 gives 7.5 and fails. The assertion above is needed
  // because zero damage would also count as whole.
  const float shots = enemy->damageTaken / perShot;
  EXPECT_NEAR(shots, std::round(shots), 1e-3f);
}

TEST_F(BurstAndTimedShotTest, FromItsSpecialLevelTheGunLeavesFlyersToItsLaser) {
  GameObject* tower = Tower(1, Vector3(0, 0, 0), 1);
  auto* gun = tower->GetComponent<Cannon_MachineGun_Attack>();
  auto* laze = tower->GetComponent<Cannon_MachineGun_AttackTypeLaze>();
  // States the premise: the tower was built at level 1, so if the special level moved, the test
  // would stop here and not fail in the checks below.
  ASSERT_EQ(gun->levelAttackGunSpecial(), 1);
  PlainTarget* flyer = Tough(Flyer(Vector3(0, 1.2f, 0)));
  bool gunShown = false;
  bool laserShown = false;
  for (int i = 0; i < 150; ++i) {
    Fire(gun, flyer, 1);
    gunShown |= FlashShown();
    laserShown |= laze->bullet.objBullet->ActiveSelf();
  }
  EXPECT_FALSE(gunShown) << "no bullets at a flyer";
  EXPECT_TRUE(laserShown);
  // Against a flyer each laser frame deals the level's damage times XDamageFly, so the total must
  // be a whole number of such frames.
  const float perFrame = data->GetDamage(-1) * gun->XDamageFly;
  ASSERT_GT(flyer->damageTaken, 0.0f);
  const float frames = flyer->damageTaken / perFrame;
  EXPECT_NEAR(frames, std::round(frames), 0.05f) << "whole laser frames only, no bullet";

  // The laser stops with every burst and only the next burst's first shot starts it again.
  gun->StopAttack();
  EXPECT_FALSE(laze->bullet.objBullet->ActiveSelf());
  EXPECT_FALSE(laze->isHoldCorAttack);

  // A ground target takes bullets and the laser.
  PlainTarget* walker = Tough(MakeEnemy(Vector3(0.3f, 1.2f, 0)));
  // With the flyer off, the walker is the one enemy left in play.
  flyer->gameObject->SetActive(false);
  bool both = false;
  // The loop ends on the first frame that shows both, so a true value is not overwritten by a
  // later frame.
  for (int i = 0; i < 150 && !both; ++i) {
    Fire(gun, walker, 1);
    both = FlashShown() && laze->bullet.objBullet->ActiveSelf();
  }
  EXPECT_TRUE(both);
}

TEST_F(BurstAndTimedShotTest, TheGunsLaserStopsWithItsTargetAndWaitsForTheNextStop) {
  GameObject* tower = Tower(1, Vector3(0, 0, 0), 1);
  auto* laze = tower->GetComponent<Cannon_MachineGun_AttackTypeLaze>();
  PlainTarget* flyer = Tough(Flyer(Vector3(0, 1.2f, 0)));
  data->SetObjTarget(flyer->gameObject);
  // The laser is called directly, without the gun, so its own start and stop rules are what is
  // tested.
  laze->AttackTypeLaze(flyer->gameObject, 1.0f);
  Frames(3);
  const float hurt = flyer->damageTaken;
  EXPECT_GT(hurt, 0.0f);
  // Three frames without a live target end the running routine. The target then comes back, and
  // the same call must still add no damage.
  flyer->gameObject->SetActive(false);
  Frames(3);
  flyer->gameObject->SetActive(true);
  laze->AttackTypeLaze(flyer->gameObject, 1.0f);
  Frames(3);
  EXPECT_FLOAT_EQ(flyer->damageTaken, hurt) << "no new routine before the next stop";
  laze->StopAttack();
  // The same call as before now hurts again; StopAttack() in between is the one difference.
  laze->AttackTypeLaze(flyer->gameObject, 1.0f);
  Frames(2);
  EXPECT_GT(flyer->damageTaken, hurt);
}

TEST_F(BurstAndTimedShotTest, LightningBallsAreSentInTurn) {
  GameObject* tower = Tower(10, Vector3(0, 0, 0));
  auto* gun = tower->GetComponent<Cannon_MachineLighting_Attack>();
  ASSERT_EQ(gun->arr_BulletScript.size(), 5u);
  PlainTarget* enemy = Tough(MakeEnemy(Vector3(0, 3, 0)));
  data->SetObjTarget(enemy->gameObject);
  std::set<Bullet_MachineLight*> used;
  for (int i = 0; i < 5; ++i) {
    gun->WhenCannonGun(enemy->gameObject);
    // Slot i is checked after shot i, which proves the order, and the set proves that five shots
    // used five different balls.
    used.insert(gun->arr_BulletScript[static_cast<size_t>(i)].Get());
    EXPECT_TRUE(gun->arr_BulletScript[static_cast<size_t>(i)]->gameObject->ActiveSelf());
  }
  EXPECT_EQ(used.size(), 5u);
  EXPECT_EQ(gun->index, 0) << "back to the first after the last";

  // A pool of one restarts that ball on each shot.
  gun->arr_BulletScript.resize(1);
  Bullet_MachineLight* ball = gun->arr_BulletScript[0].Get();
  // The ball needs time to leave the tower, or the position check could not tell a restart from a
  // ball that never moved.
  Frames(10);
  gun->WhenCannonGun(enemy->gameObject);
  EXPECT_EQ(ball->transform->Position(), tower->transform->Position());
  EXPECT_EQ(gun->index, 0);
}

TEST_F(BurstAndTimedShotTest, ARocketHolderAlwaysKeepsOneToCopy) {
  GameObject* tower = Tower(4, Vector3(0, 0, 0));
  auto* gun = tower->GetComponent<Cannon_Rocket_Attack>();
  GameObject* holder = gun->bullet.objBullet.Get();
  ASSERT_EQ(holder->transform->ChildCount(), 3);
  PlainTarget* enemy = Tough(MakeEnemy(Vector3(0, 2.5f, 0)));
  data->SetObjTarget(enemy->gameObject);
  // No frame runs between the shots, so no rocket can return and change the count: two shots take
  // the holder from three to one.
  gun->WhenCannonGun(enemy->gameObject);
  gun->WhenCannonGun(enemy->gameObject);
  EXPECT_EQ(holder->transform->ChildCount(), 1);
  GameObject* last = holder->transform->GetChild(0)->gameObject;
  gun->WhenCannonGun(enemy->gameObject);
  ASSERT_EQ(holder->transform->ChildCount(), 1) << "a copy flies, the last one stays";
  EXPECT_EQ(holder->transform->GetChild(0)->gameObject, last);
  EXPECT_FALSE(last->ActiveSelf());
}

TEST_F(BurstAndTimedShotTest, ASlowBombLandsWhereItsTargetStoodAndSplashes) {
  GameObject* tower = Tower(7, Vector3(0, 0, 0));
  auto* gun = tower->GetComponent<Cannon_GunLightingAttack>();
  // All three stand at y 1. Measured from the landing point at x 1.0, near is 0.6 away and must be
  // splashed, while far is 1.2 away and must not be.
  PlainTarget* target = Tough(MakeEnemy(Vector3(1.0f, 1.0f, 0)));
  PlainTarget* near = Tough(MakeEnemy(Vector3(1.6f, 1.0f, 0)));
  PlainTarget* far = Tough(MakeEnemy(Vector3(2.2f, 1.0f, 0)));
  data->SetObjTarget(target->gameObject);
  Frame();
  gun->Attack();
  GameObject* bomb = gun->arr_ObjBullet[0].Get();
  EXPECT_TRUE(bomb->ActiveSelf());
  EXPECT_EQ(gun->indexBullet, 1);
  // No time has passed since the first call, so the index must stay at 1.
  gun->Attack();
  EXPECT_EQ(gun->indexBullet, 1) << "one bomb per interval";
  // The target moves 2.5 units after the throw. A bomb that followed it would end at x 3.5 and
  // hurt it; this one must come down at x 1.0.
  target->transform->SetPosition(Vector3(3.5f, 1.0f, 0));
  for (int i = 0; i < 40 && bomb->ActiveSelf(); ++i) Frame();
  EXPECT_FALSE(bomb->ActiveSelf());
  EXPECT_NEAR(bomb->transform->Position().x, 1.0f, 0.02f);
  const float perBomb = data->GetDamage(-1);
  EXPECT_FLOAT_EQ(target->damageTaken, 0.0f) << "it walked away";
  EXPECT_FLOAT_EQ(near->damageTaken, perBomb);
  EXPECT_FLOAT_EQ(far->damageTaken, 0.0f);

  // The shot clock runs on game time: a paused battle throws nothing.
  engine::Time::SetTimeScale(0.0f);
  for (int i = 0; i < 200; ++i) {
    gun->Attack();
    Frame();
  }
  EXPECT_EQ(gun->indexBullet, 1);
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(BurstAndTimedShotTest, TheItemTowerBombsOnlyWhileBoosting) {
  GameObject* tower = Tower(106, Vector3(0, 0, 0));
  auto* gun = tower->GetComponent<Cannon_Item6_Attack>();
  // Tower() was called with level 0 and set no level itself, so the 4 comes from the tower's own
  // setup.
  EXPECT_EQ(data->GetLevelCannon(), 4);
  EXPECT_TRUE(data->isAutoHellFire);
  EXPECT_TRUE(data->GetObjLevelCannon()->ActiveSelf()) << "the top level's body stands";
  PlainTarget* enemy = Tough(MakeEnemy(Vector3(0, 2, 0)));
  data->persentHellFire = 50.0f;
  Fire(gun, enemy, 100);
  for (const auto& b : gun->arr_ObjBullet) EXPECT_FALSE(b->ActiveSelf());
  EXPECT_FALSE(data->isCanClickHellfire);
  data->persentHellFire = 100.0f;
  Fire(gun, enemy, 1);
  EXPECT_TRUE(data->isCanClickHellfire);

  // The boost is switched on by hand, after the checks that a full charge alone only makes the
  // button clickable.
  data->isHellfiring = true;
  const std::shared_ptr<const engine::Sprite> idle = gun->sprGun[0];
  Fire(gun, enemy, 1);
  EXPECT_TRUE(gun->arr_ObjBullet[0]->ActiveSelf());
  EXPECT_EQ(gun->srItem6->GetSprite(), gun->sprGun[1]) << "the firing gun";
  Fire(gun, enemy, 8);
  EXPECT_EQ(gun->srItem6->GetSprite(), idle);
  // The bomb is out from the first boosted frame; these frames give it time to land before the
  // damage is read.
  Fire(gun, enemy, 60);
  EXPECT_GT(enemy->damageTaken, 0.0f);
  gun->StopAttack();
  EXPECT_FALSE(data->isCanClickHellfire);
}

TEST_F(BurstAndTimedShotTest, ARebuiltTowerLeavesNoShotHangingFromItsLastUse) {
  // The second Tower() call overwrites data, so both towers' targets are set through their own
  // components.
  GameObject* balls = Tower(10, Vector3(0, 0, 0));
  GameObject* bombs = Tower(7, Vector3(3, 0, 0));
  auto* gun = balls->GetComponent<Cannon_MachineLighting_Attack>();
  auto* thrower = bombs->GetComponent<Cannon_GunLightingAttack>();
  PlainTarget* enemy = Tough(MakeEnemy(Vector3(0, 3, 0)));
  PlainTarget* other = Tough(MakeEnemy(Vector3(3, 3, 0)));
  balls->GetComponent<Cannon_Data_InObj>()->SetObjTarget(enemy->gameObject);
  gun->WhenCannonGun(enemy->gameObject);
  auto* bombData = bombs->GetComponent<Cannon_Data_InObj>();
  bombData->SetObjTarget(other->gameObject);
  Frame();
  thrower->Attack();
  Frames(3);
  // Sold mid-flight, then built again from the pool.
  balls->SetActive(false);
  bombs->SetActive(false);
  balls->SetActive(true);
  bombs->SetActive(true);
  // Appear() follows the switch back on, as it follows creation in Tower(), and puts the tower in
  // play again.
  balls->GetComponent<game::Sub_Cannon>()->Appear(Vector3(0, 0, 0));
  bombs->GetComponent<game::Sub_Cannon>()->Appear(Vector3(3, 0, 0));
  // The whole pools are checked, not just the slots that were fired.
  for (const auto& b : gun->arr_BulletScript) EXPECT_FALSE(b->gameObject->ActiveSelf());
  for (const auto& b : thrower->arr_ObjBullet) EXPECT_FALSE(b->ActiveSelf());
}

}  // namespace
