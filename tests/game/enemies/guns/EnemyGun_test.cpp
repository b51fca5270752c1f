/*
 * Checks enemy guns through whole frames: choosing and keeping a tower, firing as a beam, machine
 * gun, bullet, rocket or lock wave, and the separate fire effect that burns towers. GunEnemy()
 * must run first, since it fills the move, data and gun members that the tests and Attack() read.
 * A test then places towers, runs frames and judges the result mostly by the loss of tower health.
 * An enemy at speed 0 still fires but does no damage, so many tests depend on the speed held in
 * data.
 */
#include <vector>

#include "EnemyWeaponWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/sound/AudioClip.h"
#include "engine/sound/AudioSource.h"
#include "game/enemies/Enemy_Move_Parent.h"
#include "game/enemies/guns/EfxBurnHeartCannon.h"
#include "game/enemies/guns/Enemy_AttackCannon_Laze.h"
#include "game/enemies/guns/Enemy_AttackCannon_MachineGun.h"
#include "game/enemies/guns/Enemy_AttackCannon_Rocket.h"
#include "game/enemies/guns/Enemy_BulletMachineGun.h"
#include "game/enemies/guns/Enemy_FindCanonToGun.h"
#include "game/enemies/guns/Enemy_LockCannon_Attack.h"
#include "game/enemies/guns/Enemy_RotateToTarget.h"
#include "game/enemies/unit/Enemy_Appear_Parent.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/foundation/sound/SoundController.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/heroes/Sub_Hero.h"
#include "game/scenes/EnemyTemplates.h"
#include "game/scenes/SceneKit.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class EnemyGunTest : public EnemyWeaponWorld {
 protected:
  void SetUp() override {
    EnemyWeaponWorld::SetUp();
    game::EnemyTemplates::RegisterEnemyTemplates();
  }

  // A live enemy of the id standing at pos, facing up (its local x axis), past the start
  // of its lane, with its gun at rest.
  GameObject* GunEnemy(int id, Vector3 pos = {}) {
    // Position, rotation and the lane flag are written after the set-up call, so the values given
    // here are the ones that stand when the first frame runs.
    GameObject* obj = game::CallEnemyAppear::CreatNewObjOff(game::EnemyTemplates::PathOf(id));
    obj->GetComponent<game::Enemy_Appear_Parent>()->AppearSetUp();
    obj->transform->SetPosition(pos);
    obj->transform->SetRotation(engine::Quaternion::Euler(0, 0, 90));
    move = obj->GetComponent<game::Enemy_Move_Parent>();
    // While this flag is set the gun aims but holds its fire.
    move->isStartMove = false;
    data = obj->GetComponent<game::Enemy_Data_InObj>();
    gun = obj->GetComponentInChildren<game::Enemy_RotateToTarget>();
    gun->transform->SetRotation(engine::Quaternion::Identity());
    return obj;
  }
  // Null when the gun carries another kind of attack. The test of standing guns uses that to tell
  // the kinds apart; elsewhere the id passed to GunEnemy() must match T.
  template <class T>
  T* Attack() {
    return dynamic_cast<T*>(gun->attackCannonSript.Get());
  }
  // Frames in which the tower lost health, over n frames.
  int HurtFrames(PlainTarget* tower, int n) {
    // Counts frames, not hits: two hits in one frame count once. The reference value is renewed
    // every frame, so each loss is measured against the frame before it.
    int hurt = 0;
    float before = tower->heart;
    for (int i = 0; i < n; ++i) {
      Frame();
      if (tower->heart < before) ++hurt;
      before = tower->heart;
    }
    return hurt;
  }

  // Null until GunEnemy() runs, and afterwards they refer to the latest enemy only, so a test that
  // spawns several has to finish with one before making the next.
  game::Enemy_Move_Parent* move = nullptr;
  game::Enemy_Data_InObj* data = nullptr;
  game::Enemy_RotateToTarget* gun = nullptr;
};

// Three frames are enough to turn and lock on; from then on each of the 49 frames must cost the
// tower exactly one GetDamage(). The health of a million keeps the tower alive, and a float still
// holds whole numbers of that size exactly.
TEST_F(EnemyGunTest, LaserHurtsEveryFrameOnceAimed) {
  GunEnemy(1116);
  LockableTower* tower = Tower({0, 2, 0}, 1e6f);
  Frames(3);
  ASSERT_EQ(gun->objToAttack.Get(), tower->gameObject);
  const float before = tower->heart;
  EXPECT_EQ(HurtFrames(tower, 49), 49);
  EXPECT_FLOAT_EQ(before - tower->heart, 49 * data->GetDamage());
  EXPECT_TRUE(Attack<game::Enemy_AttackCannon_Laze>()->bullet.objBullet->ActiveSelf());
}

// A switched-off enemy gets no more frame updates, so the beam has to release its loop as part of
// being switched off; otherwise the sound would play on with nobody to stop it.
TEST_F(EnemyGunTest, ALaserSwitchedOffMidBeamStopsItsLoop) {
  // The sound service has to exist and have run a frame before the beam asks for its loop.
  game::SceneKit::BuildSoundService();
  Frame();
  GameObject* enemy = GunEnemy(1116);
  auto* laze = Attack<game::Enemy_AttackCannon_Laze>();
  // A clip made for this test, so that counting the sources that play it finds this beam and no
  // other sound.
  laze->arrClip = {engine::AudioClip::Create("BeamLoop", 0.5f)};
  Tower({0, 2, 0}, 1e6f);
  Frames(5);
  ASSERT_TRUE(laze->isPlaySound);
  auto sounding = [&] {
    int n = 0;
    for (const auto& s : game::Sub_Sound::instan->soundControlScript->soundLoopScripts->arrAudioSource) {
      if (s && s->IsPlaying() && s->Clip() == laze->arrClip[0]) ++n;
    }
    return n;
  };
  ASSERT_EQ(sounding(), 1);
  // Its death switches the enemy off with the beam still on.
  enemy->SetActive(false);
  Frames(2);
  EXPECT_EQ(sounding(), 0);
  EXPECT_FALSE(laze->isPlaySound);
}

// The tunnel and the lane start are tried one at a time, so each must hold the fire by itself.
// Aiming goes on meanwhile, which is why ten frames are enough for a hit once both flags are
// cleared.
TEST_F(EnemyGunTest, HoldsFireInTunnelsAndAtTheStartOfItsLane) {
  GunEnemy(1116);
  LockableTower* tower = Tower({1, 2, 0}, 1e6f);
  struct Case {
    bool tunnel;
    bool start;
  };
  for (Case c : {Case{true, false}, Case{false, true}}) {
    move->isMoveInTunnel = c.tunnel;
    move->isStartMove = c.start;
    EXPECT_EQ(HurtFrames(tower, 60), 0);
  }
  // It has turned toward the tower meanwhile, and fires once out.
  EXPECT_EQ(gun->objToAttack.Get(), tower->gameObject);
  move->isMoveInTunnel = false;
  move->isStartMove = false;
  EXPECT_GT(HurtFrames(tower, 10), 0);
}

// The enemy faces up, so negative y is behind it. The second tower stands almost level with it,
// only about 3 degrees past a right angle to its facing, and must be refused as well.
TEST_F(EnemyGunTest, TowersBehindTheFieldAreNeverChosen) {
  GunEnemy(1116);
  LockableTower* behind = Tower({0, -2, 0}, 1e6f);
  LockableTower* aside = Tower({2, -0.1f, 0}, 1e6f);
  EXPECT_EQ(HurtFrames(behind, 100) + HurtFrames(aside, 1), 0);
  EXPECT_FALSE(gun->objToAttack);
}

// The target is checked again after it has been chosen: once behind the enemy it is let go within
// two frames, and the beam is switched off with it.
TEST_F(EnemyGunTest, ATargetLeavingTheFieldIsDropped) {
  GunEnemy(1116);
  LockableTower* tower = Tower({0, 2, 0}, 1e6f);
  Frames(3);
  ASSERT_EQ(gun->objToAttack.Get(), tower->gameObject);
  tower->transform->SetPosition({0, -2, 0});
  Frames(2);
  EXPECT_FALSE(gun->objToAttack);
  EXPECT_FALSE(Attack<game::Enemy_AttackCannon_Laze>()->bullet.objBullet->ActiveSelf());
}

// Covers the beam (1116), the machine gun (1121) and the rocket launcher (1120). The proof has two
// halves: the gun visibly fired at its tower, and no frame cost the tower health. Without the
// first half, a gun that never fired would pass too.
TEST_F(EnemyGunTest, AStandingGunFiresHarmlessly) {
  for (int id : {1116, 1121, 1120}) {
    GameObject* enemy = GunEnemy(id);
    LockableTower* tower = Tower({0, 2, 0}, 1e6f);
    // Set before the first frame, so that no shot leaves while the enemy still counts as moving.
    data->SetSpeedMove(0);
    // A sign of a shot for each kind: the beam shown, the muzzle flash, a rocket launched.
    auto fired = [&] {
      if (auto* laze = Attack<game::Enemy_AttackCannon_Laze>()) return laze->bullet.objBullet->ActiveSelf();
      if (auto* mg = Attack<game::Enemy_AttackCannon_MachineGun>())
        return mg->objAnimation && mg->objAnimation->ActiveSelf();
      if (auto* rocket = Attack<game::Enemy_AttackCannon_Rocket>()) return rocket->indexBulletAttacked >= 0;
      return false;
    };
    // Remembered across frames because a sign such as the muzzle flash may be gone again by the
    // last one.
    bool shot = false;
    int hurt = 0;
    float before = tower->heart;
    for (int i = 0; i < 300; ++i) {
      Frame();
      shot = shot || fired();
      if (tower->heart < before) ++hurt;
      before = tower->heart;
    }
    EXPECT_TRUE(shot) << id;
    EXPECT_EQ(gun->objToAttack.Get(), tower->gameObject) << id;
    EXPECT_EQ(hurt, 0) << id;
    // Both are switched off so that the next kind meets only its own tower.
    enemy->SetActive(false);
    tower->gameObject->SetActive(false);
  }
}

// The frame number of each loss stands for a shot. At 49 frames a second 0.12 s is 5.9 frames,
// hence 6 between shots, and 1.2 s is 58.8, hence 59 before the next burst. The array holds the
// gaps inside a burst, one fewer than its shots: three gaps for four shots.
TEST_F(EnemyGunTest, MachineGunFiresBurstsSeparatedByItsPause) {
  GunEnemy(1121);
  auto* mg = Attack<game::Enemy_AttackCannon_MachineGun>();
  LockableTower* tower = Tower({0, 2, 0}, 1e6f);
  std::vector<int> shots;
  float before = tower->heart;
  for (int i = 0; i < 200; ++i) {
    Frame();
    if (tower->heart < before) shots.push_back(i);
    before = tower->heart;
  }
  // Four shots 0.12 s apart, then 1.2 s without.
  ASSERT_GE(shots.size(), 5u);
  EXPECT_EQ(mg->arrTimeOneBullet.size() + 1, 4u);
  for (size_t k = 1; k < 4; ++k) EXPECT_NEAR(shots[k] - shots[k - 1], 6, 1) << k;
  EXPECT_NEAR(shots[4] - shots[3], 59, 2);
  EXPECT_FLOAT_EQ(1e6f - tower->heart, static_cast<float>(shots.size()) * data->GetDamage());
}

TEST_F(EnemyGunTest, BulletsFlyToTheTowerAndCarryTheShotsDamage) {
  GunEnemy(227);
  LockableTower* tower = Tower({0, 2, 0}, 1e6f);
  Frames(2);
  // The enemy is stopped with the bullet already under way. The loss seen later shows that
  // standing still after the shot does not take the damage out of it.
  data->SetSpeedMove(0);
  // The first bullet is on its way and no damage is dealt at the shot.
  EXPECT_FLOAT_EQ(tower->heart, 1e6f);
  Frames(30);
  EXPECT_LT(tower->heart, 1e6f);
  // The loss must be a whole number of hits. Zero loss would pass this as well, so the check above
  // first demands that something was lost.
  EXPECT_FLOAT_EQ(std::fmod(1e6f - tower->heart, data->GetDamage()), 0);
}

TEST_F(EnemyGunTest, ABulletThatTouchesNothingIsOffTwoSecondsAfterTheShot) {
  GunEnemy(227);
  auto* shooter = Attack<game::Enemy_AttackMachineGunOnBullet>();
  game::Enemy_BulletMachineGun* bullet = shooter->arrBullet[0].Get();
  // Arguments are the start point, the target and the damage. 97 frames are 1.98 s and 99 are 2.02
  // s, so the two checks stand on either side of the two-second life.
  bullet->StartMoveBullet(Vector3{5, 5, 0}, nullptr, 10);
  Frames(97);
  EXPECT_TRUE(bullet->gameObject->ActiveSelf());
  Frames(2);
  EXPECT_FALSE(bullet->gameObject->ActiveSelf());
}

// The shooter is kept far away and the bullet is launched by hand from the origin. It crosses the
// tower at height 1 before it reaches the hero at height 2, and only the hero may lose the 10.
TEST_F(EnemyGunTest, ABulletAimedAtTheHeroPassesOverTowers) {
  GunEnemy(227, {20, 20, 0});
  game::Enemy_BulletMachineGun* bullet = Attack<game::Enemy_AttackMachineGunOnBullet>()->arrBullet[0].Get();
  LockableTower* tower = Tower({0, 1, 0}, 1000);
  LockableTower* hero = Tower({0, 2, 0}, 1000, "Hero");
  hero->gameObject->AddComponent<game::Sub_Hero>();
  bullet->transform->SetRotation(engine::Quaternion::Identity());
  bullet->StartMoveBullet(Vector3{0, 0, 0}, hero->gameObject, 10);
  Frames(30);
  EXPECT_FLOAT_EQ(tower->heart, 1000);
  EXPECT_FLOAT_EQ(hero->heart, 990);
  EXPECT_FALSE(bullet->gameObject->ActiveSelf());
}

TEST_F(EnemyGunTest, RocketsHalfASecondApartThenAPause) {
  GunEnemy(1120);
  auto* rockets = Attack<game::Enemy_AttackCannon_Rocket>();
  LockableTower* tower = Tower({0, 2.5f, 0}, 1e6f);
  std::vector<int> launches;
  int last = rockets->indexBulletAttacked;
  for (int i = 0; i < 400; ++i) {
    Frame();
    // A negative index is the launcher going back to its start, not a launch, so such changes are
    // left out.
    if (rockets->indexBulletAttacked != last && rockets->indexBulletAttacked >= 0) launches.push_back(i);
    last = rockets->indexBulletAttacked;
  }
  ASSERT_GE(launches.size(), 5u);
  // Half a second is 24.5 frames. A full round is three such gaps and the long pause, about 75 +
  // 157 = 232 frames, so 400 leave room for the fifth launch that is needed below.
  for (size_t k = 1; k < 4; ++k) EXPECT_NEAR(launches[k] - launches[k - 1], 25, 2) << k;
  // The fourth rocket empties the pool: 3 s of pause, then the flash and its launch frame
  // 0.2 s later.
  EXPECT_NEAR(launches[4] - launches[3], 147 + 10, 3);
  EXPECT_LT(tower->heart, 1e6f);
}

TEST_F(EnemyGunTest, ARocketWhoseTargetDiesExplodesHarmlessly) {
  GunEnemy(1120);
  auto* rockets = Attack<game::Enemy_AttackCannon_Rocket>();
  LockableTower* tower = Tower({0, 3, 0}, 1e6f);
  // Stops at the first launch, or after 100 frames if there is none; the index must then be 0,
  // which makes slot 0 of the pool the rocket in flight.
  for (int i = 0; i < 100 && rockets->indexBulletAttacked < 0; ++i) Frame();
  ASSERT_EQ(rockets->indexBulletAttacked, 0);
  GameObject* rocket = rockets->arr_BulletRocketMove[0].Get();
  ASSERT_TRUE(rocket->ActiveSelf());
  // Zero health is what makes the tower a dead target here. The rocket must be gone one frame
  // later, without pushing the health below zero.
  tower->heart = 0;
  Frame();
  EXPECT_FALSE(rocket->ActiveSelf());
  EXPECT_FLOAT_EQ(tower->heart, 0);
}

// The lock enemy (reach 2.5, wave of radius 0.5 at scale 1) stands while its wave grows
// over 500 frames, arms every tower in reach once, then walks on.
TEST_F(EnemyGunTest, LockStopsTheEnemyAndArmsEveryTowerInReachOnce) {
  GunEnemy(1127);
  auto* lock = Attack<game::Enemy_LockCannon_Attack>();
  // Against a reach of 2.5 the first tower is 2 away, the second about 2.06 and the third 6, so
  // only the first two may be armed.
  LockableTower* target = Tower({0, 2, 0});
  LockableTower* aside = Tower({-2, 0.5f, 0});
  LockableTower* far = Tower({0, 6, 0});
  const int speed = data->speedMoveDefault;
  int stood = 0;
  // 700 frames outlast the 500 of the wave, so the speed read afterwards is the one given back.
  for (int i = 0; i < 700; ++i) {
    Frame();
    if (data->GetSpeedMove() == 0) ++stood;
  }
  EXPECT_NEAR(stood, 500, 3);
  EXPECT_EQ(data->GetSpeedMove(), speed);
  EXPECT_EQ(target->armed, 1);
  EXPECT_EQ(aside->armed, 1);
  EXPECT_EQ(far->armed, 0);
  EXPECT_FALSE(lock->bullet.objBullet->ActiveSelf());
  // Found again later: not armed a second time.
  target->transform->SetPosition({0, -3, 0});
  Frames(5);
  target->transform->SetPosition({0, 2, 0});
  Frames(50);
  EXPECT_EQ(target->armed, 1);
}

// No tower is near, so the lock never stops the enemy. If it wrote the default speed back while
// idle, it would wipe out a speed set by something else, here the 1.
TEST_F(EnemyGunTest, LockGivesBackOnlyTheSpeedItTookItself) {
  GunEnemy(1127);
  data->SetSpeedMove(1);
  Frames(30);
  EXPECT_EQ(data->GetSpeedMove(), 1);
}

// The fire effect works without any enemy, so a bare object with the component is enough.
class EfxBurnHeartCannonTest : public EnemyWeaponWorld {
 protected:
  game::EfxBurnHeartCannon* Fire(Vector3 pos) {
    GameObject* obj = GameObject::Create("Fire");
    obj->transform->SetPosition(pos);
    return obj->AddComponent<game::EfxBurnHeartCannon>();
  }
};

// Only the nearer tower burns, and the damage is not shared: ten frames take 20 from the one at
// 0.3 and nothing from the one at 0.6.
TEST_F(EfxBurnHeartCannonTest, BurnsTheNearestTowerTwoAFrame) {
  LockableTower* near = Tower({0.3f, 0, 0});
  LockableTower* farther = Tower({-0.6f, 0, 0});
  Fire({});
  Frames(10);
  EXPECT_FLOAT_EQ(near->heart, 1000 - 2 * 10);
  EXPECT_FLOAT_EQ(farther->heart, 1000);
}

// Each fire has a single tower within reach, so a refusal cannot be mistaken for a preference for
// another target. The weak tower stands exactly on the limit of 1.
TEST_F(EfxBurnHeartCannonTest, NeverTheHeroNorATowerAtOneOrLess) {
  LockableTower* hero = Tower({0.1f, 0, 0}, 1000, "Hero");
  hero->gameObject->AddComponent<game::Sub_Hero>();
  LockableTower* weak = Tower({5, 0, 0}, 1);
  Fire({});
  Fire({5.1f, 0, 0});
  Frames(10);
  EXPECT_FLOAT_EQ(hero->heart, 1000);
  EXPECT_FLOAT_EQ(weak->heart, 1);
}

// Five frames of burning cost 10; at a distance of 3 the next five must cost nothing, so the fire
// does not hold on to a tower it once chose.
TEST_F(EfxBurnHeartCannonTest, ATowerMovedAwayStopsBurning) {
  LockableTower* tower = Tower({0.2f, 0, 0});
  Fire({});
  Frames(5);
  tower->transform->SetPosition({3, 0, 0});
  Frames(5);
  EXPECT_FLOAT_EQ(tower->heart, 1000 - 2 * 5);
}

}  // namespace
