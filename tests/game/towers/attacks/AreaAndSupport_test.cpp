/*
 * Runs the slowing ray, the fire tower and the support tower frame by frame and checks when their
 * areas switch on, where they lie and whom they reach. The tower tests build a tower with Tower(),
 * which also points the shared `data` at it, then drive it with Fire() or let Frames() pass. Times
 * are counted at 49 frames to the second, with a margin of a few frames. Since `data` follows the
 * latest tower, an earlier tower's values or pointer must be kept before the next is built.
 */
#include "KindWorld.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/towers/attacks/CannonDamageZone.h"
#include "game/towers/attacks/Cannon_AddHeart_Attack.h"
#include "game/towers/attacks/Cannon_Slow_Attack.h"

using engine::GameObject;
using engine::Vector3;
using namespace game::Cannon;

namespace {

class AreaAndSupportTest : public KindWorld {};

TEST_F(AreaAndSupportTest, ARaysBoxComesOnOnlyAfterItsDelayEachTimeTheRayIsOn) {
  GameObject* tower = Tower(2, Vector3(0, 0, 0));
  auto* slow = tower->GetComponent<Cannon_Slow_Attack>();
  DelayOnBox* delay = slow->delayOnBoxScript.Get();
  ASSERT_TRUE(delay);
  engine::Collider2D* box = delay->box.Get();
  ASSERT_TRUE(box);
  EXPECT_EQ(slow->typeAttack, TypeCannonAttack::OnlyRotateScaleBullet);
  auto* zone = slow->bullet.objBullet->GetComponent<CannonDamageZone>();
  ASSERT_TRUE(zone);
  EXPECT_EQ(zone->GetTypeDamageAttack(), game::TypeDamageAttack::pk_slow);
  EXPECT_EQ(slow->bullet.objBullet->Layer(), game::Static_Function::GetNameToLayer(game::TypeLayer::BulletCannon));

  PlainTarget* enemy = Tough(MakeEnemy(Vector3(0, 1.0f, 0)));
  Frame();
  EXPECT_FALSE(box->Enabled()) << "off with its ray";
  // The script: on for 20 frames, off for 5, on again. 0.1 s is 4.9 frames.
  for (int round = 0; round < 2; ++round) {
    int firstOn = -1;
    for (int f = 0; f < 20; ++f) {
      Fire(slow, enemy, 1);
      if (firstOn < 0 && box->Enabled()) firstOn = f;
    }
    // f starts at 0, so a value of 5 means the box was on after the sixth attack call. A box that
    // stays off leaves -1, which fails this lower bound.
    EXPECT_GE(firstOn, 5) << round;
    EXPECT_LE(firstOn, 7) << round;
    // The second round repeats the same bounds, which hold only if stopping the ray also resets
    // the delay; a box left on would give firstOn 0.
    slow->StopAttack();
    Frames(5);
    EXPECT_FALSE(box->Enabled());
  }
  EXPECT_FLOAT_EQ(enemy->damageTaken, 0.0f) << "the ray itself changes no health";
}

TEST_F(AreaAndSupportTest, TheSlowRayReachesTheWallAndNoFurther) {
  GameObject* tower = Tower(2, Vector3(0, 0, 0));
  auto* slow = tower->GetComponent<Cannon_Slow_Attack>();
  PlainTarget* enemy = Tough(MakeEnemy(Vector3(0, 1.2f, 0)));
  game::WallNotGunOver* wall = Wall(Vector3(0, 0.6f, 0), {1.0f, 0.1f});
  Frame();
  data->SetObjTarget(enemy->gameObject);
  slow->Attack();
  // The wall is centred at y 0.6 and is 0.1 high, so its near face is at 0.6 - 0.05 = 0.55. The
  // enemy stands at 1.2, so a ray that ignored the wall would be far longer.
  const float length = slow->bullet.objBullet->transform->LocalScale().y * slow->bullet.highBullet;
  EXPECT_NEAR(length, 0.55f, 0.02f) << "to the wall's near face";
  EXPECT_TRUE(wall->srWall->Enabled());
}

TEST_F(AreaAndSupportTest, FirePatchesComeAtTheSpecialLevelAndNotThroughWalls) {
  GameObject* tower = Tower(5, Vector3(0, 0, 0), 3);
  auto* fire = tower->GetComponent<Cannon_BurnFire_Attack>();
  GameObject* patch = fire->objBulletBurnSkill.Get();
  ASSERT_TRUE(patch);
  EXPECT_EQ(patch->transform->Parent(), nullptr) << "it lies where it is put";
  auto* zone = patch->GetComponent<CannonDamageZone>();
  ASSERT_TRUE(zone);
  EXPECT_EQ(zone->GetTypeDamageAttack(), game::TypeDamageAttack::pk_burnFire);
  EXPECT_FLOAT_EQ(zone->GetDamage(nullptr), data->GetDamage(-1) * zone->xDamage) << "its tower's damage";

  PlainTarget* enemy = Tough(MakeEnemy(Vector3(0, 1.0f, 0)));
  Fire(fire, enemy, 1);
  EXPECT_TRUE(patch->ActiveSelf()) << "the first patch at once";
  EXPECT_NEAR(patch->transform->Position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(patch->transform->Position().y, 1.0f, 1e-4f);
  int offAt = -1;
  int nextAt = -1;
  // Call 0 was made above, so f counts frames since the patch appeared. Five seconds (245 frames)
  // leave ample room for the expected 98 + 49 = 147; an event that fails to come leaves -1 and
  // fails the checks below.
  for (int f = 1; f < 49 * 5 && nextAt < 0; ++f) {
    Fire(fire, enemy, 1);
    if (offAt < 0 && !patch->ActiveSelf()) offAt = f;
    if (offAt >= 0 && patch->ActiveSelf()) nextAt = f;
  }
  EXPECT_NEAR(offAt, 98, 2) << "2 s on the ground";
  EXPECT_NEAR(nextAt - offAt, 49, 2) << "then more than 1 s of firing";

  // Behind a wall: no new patch.
  fire->OffBulletBurn();
  // With the clock put far beyond the wait, the wall is the only thing left to hold a patch back.
  fire->timeCreat = 100.0f;
  Wall(Vector3(0, 0.5f, 0), {1.0f, 0.1f});
  Fire(fire, enemy, 60);
  EXPECT_FALSE(patch->ActiveSelf());

  // Below the special level: no patch at all.
  GameObject* low = Tower(5, Vector3(4, 0, 0), 2);
  auto* plain = low->GetComponent<Cannon_BurnFire_Attack>();
  PlainTarget* near = Tough(MakeEnemy(Vector3(4, 1.0f, 0)));
  Fire(plain, near, 60);
  EXPECT_FALSE(plain->objBulletBurnSkill->ActiveSelf());
}

TEST_F(AreaAndSupportTest, TheSupportTowerHealsWithinItsRangeOnItsSchedule) {
  GameObject* support = Tower(8, Vector3(0, 0, 0));
  auto* heal = support->GetComponent<Cannon_AddHeart_Attack>();
  const float r = data->GetRangerShort(-1);
  const float amount = data->GetDamage(-1);
  GameObject* inside = Tower(1, Vector3(r - 0.05f, 0, 0));
  auto* insideData = data;
  GameObject* outside = Tower(1, Vector3(0, r + 0.05f, 0));
  auto* outsideData = data;
  (void)inside;
  (void)outside;
  const float full = insideData->GetHeart();
  // Short by one and a half heals: the first one leaves half a heal missing, the second would
  // overshoot and so shows the cap.
  insideData->SetHeart(full - amount * 1.5f);
  outsideData->SetHeart(full - amount * 1.5f);
  Frames(45);
  EXPECT_FLOAT_EQ(insideData->GetHeart(), full - amount * 1.5f) << "the first heal comes after 1 s";
  Frames(6);
  EXPECT_FLOAT_EQ(insideData->GetHeart(), full - amount * 0.5f);
  EXPECT_FLOAT_EQ(outsideData->GetHeart(), full - amount * 1.5f);
  EXPECT_TRUE(heal->objEfxAddHeart->ActiveSelf());
  EXPECT_NEAR(heal->objEfxAddHeart->transform->LocalScale().x, r, 1e-4f);
  // The next one 16.8 s later, capped at full health.
  Frames(49 * 16);
  // The first heal fell between frames 46 and 51, so the next is due 16.8 * 49 = 823.2 frames
  // later, around 870 to 875. This check is at frame 835 and the one below at 884.
  EXPECT_FLOAT_EQ(insideData->GetHeart(), full - amount * 0.5f);
  Frames(49);
  EXPECT_FLOAT_EQ(insideData->GetHeart(), full);

  // Switched off in its pool it heals nothing, and its schedule runs on.
  insideData->SetHeart(full - amount);
  support->SetActive(false);
  Frames(49 * 17);
  EXPECT_FLOAT_EQ(insideData->GetHeart(), full - amount);
  support->SetActive(true);
  // 17 s is 833 frames, longer than one 16.8 s period, so a heal falls in this stretch wherever
  // the schedule stands on return.
  Frames(49 * 17);
  EXPECT_FLOAT_EQ(insideData->GetHeart(), full);
}

TEST_F(AreaAndSupportTest, TheReadyMadeSlowZoneGivesATimedSlowOnLandAndSea) {
  GameObject* obj = GameObject::Create("Slow");
  auto* zone = obj->AddComponent<game::EfxSlowEnemy>();
  game::IGetDamage* source = obj->GetComponent<game::IGetDamage>();
  ASSERT_EQ(source, zone);
  EXPECT_FLOAT_EQ(source->GetDamage(nullptr), 2.0f);
  EXPECT_EQ(source->GetTypeDamageAttack(), game::TypeDamageAttack::pk_showTime);
  const game::TypeTerrain t = source->GetTypeTerrain();
  EXPECT_TRUE(t.isLand && t.isSea && !t.isFly);
}

}  // namespace
