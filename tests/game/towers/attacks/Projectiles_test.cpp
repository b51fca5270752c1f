/*
 * Follows single projectiles from launch to end: rockets, a laser bolt and lightning balls,
 * besides a flash that turns at random. Launch() and Send() fire through the tower's attack and
 * hand back the projectile, whose fields the tests read between frames. Times and speeds are
 * converted at 49 frames a second. Loops that wait for an end carry a frame limit too, so a
 * projectile that never ends fails a check and does not hang the run.
 */
#include <cmath>

#include "KindWorld.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/towers/attacks/Bullet_Laze_MoveAttack.h"
#include "game/towers/attacks/Bullet_Lightning.h"
#include "game/towers/attacks/Bullet_Rocket.h"
#include "game/towers/attacks/Cannon_Laze_Attack.h"
#include "game/towers/attacks/Cannon_MachineLighting_Attack.h"
#include "game/towers/attacks/Cannon_Rocket_Attack.h"

using engine::GameObject;
using engine::Vector3;
using namespace game::Cannon;

namespace {

class ProjectilesTest : public KindWorld {
 protected:
  // The first child is fetched before the shot because a launched rocket leaves the holder and
  // could not be found there afterwards. At least two rockets must be in the holder: with one
  // left, a copy flies and the first child stays behind.
  Bullet_Rocket* Launch(Cannon_Rocket_Attack* gun, PlainTarget* target) {
    data->SetObjTarget(target->gameObject);
    GameObject* holder = gun->bullet.objBullet.Get();
    GameObject* first = holder->transform->GetChild(0)->gameObject;
    gun->WhenCannonGun(target->gameObject);
    return first->GetComponent<Bullet_Rocket>();
  }
  // Returns how many degrees the rocket points away from aim. A rocket at angle 0 points up, hence
  // the 90 taken off: an aim straight above gives 90 - 90 = 0, one to the right gives 0 - 90 =
  // -90. DeltaAngle takes the shortest way round, so 270 and -90 count as equal.
  static float HeadingError(Bullet_Rocket* r, Vector3 aim) {
    const Vector3 p = r->transform->Position();
    const float want = std::atan2(aim.y - p.y, aim.x - p.x) * 57.29578f - 90.0f;
    return std::fabs(engine::Mathf::DeltaAngle(r->transform->EulerAngles().z, want));
  }
};

TEST_F(ProjectilesTest, ARocketStartsNearTheTurretWithJitterFromLevelOne) {
  for (int level : {0, 1}) {
    SCOPED_TRACE(level);
    // Each pass starts from the same seed, which keeps the jitter repeatable.
    engine::Random::Seed(7);
    GameObject* tower = Tower(4, Vector3(0, 0, 0), level);
    auto* gun = tower->GetComponent<Cannon_Rocket_Attack>();
    PlainTarget* target = Tough(MakeEnemy(Vector3(0, 3.0f, 0)));
    // The extremes start far outside the field, so the first rocket replaces all four.
    float minY = 1e9f, maxY = -1e9f, minX = 1e9f, maxX = -1e9f;
    for (int i = 0; i < 40; ++i) {
      Bullet_Rocket* r = Launch(gun, target);
      const Vector3 p = r->transform->Position();
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
      EXPECT_EQ(r->transform->Parent(), nullptr);
      // The rocket is ended before the next launch, so forty launches do not need forty rockets.
      r->ResetThis();
    }
    // At level 0 the start height is fixed at 0.18. At level 1 it varies around 0.23 by up to
    // 0.05, so between 0.18 and 0.28; the lower limit on the spread keeps a constant start from
    // passing.
    const float ahead = level == 0 ? 0.18f : 0.23f;
    if (level == 0) {
      EXPECT_FLOAT_EQ(minY, ahead);
      EXPECT_FLOAT_EQ(maxY, ahead);
      EXPECT_GE(minX, 0.0f);
      EXPECT_LE(maxX, 0.02f);
    } else {
      EXPECT_GE(minY, ahead - 0.05f);
      EXPECT_LE(maxY, ahead + 0.05f);
      EXPECT_LT(maxY - minY, 0.1f);
      EXPECT_GT(maxY - minY, 0.03f) << "it does vary";
      EXPECT_GE(minX, -0.12f);
      EXPECT_LE(maxX, 0.121f);
    }
    // The next pass uses the same places, so this pair has to be out of play first.
    tower->SetActive(false);
    target->gameObject->SetActive(false);
  }
}

TEST_F(ProjectilesTest, ARocketSnapsOntoItsTargetAndHitsWithTheDamageOfThatMoment) {
  GameObject* tower = Tower(4, Vector3(0, 0, 0), 1);
  auto* gun = tower->GetComponent<Cannon_Rocket_Attack>();
  PlainTarget* target = Tough(MakeEnemy(Vector3(2.0f, 2.0f, 0)));
  Bullet_Rocket* r = Launch(gun, target);
  GameObject* blast = r->objExplode.Get();
  for (int i = 0; i < 5; ++i) {
    Frame();
    EXPECT_LT(HeadingError(r, target->transform->Position()), 0.5f) << "snapped each frame";
  }
  // The boost begins while the rocket is in the air. Damage fixed at launch would fall short of
  // the value expected below.
  data->isHellfiring = true;
  for (int i = 0; i < 200 && r->gameObject->ActiveSelf(); ++i) Frame();
  EXPECT_FALSE(r->gameObject->ActiveSelf());
  EXPECT_TRUE(r->isHitLast);
  EXPECT_FLOAT_EQ(target->damageTaken, data->GetDamage(-1)) << "the boosted damage of the moment";
  EXPECT_EQ(r->transform->Parent(), gun->bullet.objBullet->transform) << "back in the holder";
  // From level 1 the blast shows where it burst, for a moment.
  EXPECT_TRUE(blast->ActiveSelf());
  // The blast is detached from the rocket, so it can still be seen once the rocket is inactive and
  // back in the holder. It is attached again when it goes out.
  EXPECT_EQ(blast->transform->Parent(), nullptr);
  Frames(4);
  EXPECT_FALSE(blast->ActiveSelf());
  EXPECT_EQ(blast->transform->Parent(), r->transform);
}

TEST_F(ProjectilesTest, ARocketWhoseTargetDiesTurnsToTheNearestOrBurstsInTheAir) {
  GameObject* tower = Tower(4, Vector3(0, 0, 0));
  auto* gun = tower->GetComponent<Cannon_Rocket_Attack>();
  PlainTarget* target = Tough(MakeEnemy(Vector3(0, 4.0f, 0)));
  PlainTarget* other = Tough(MakeEnemy(Vector3(3.0f, 0.5f, 0)));
  Bullet_Rocket* r = Launch(gun, target);
  Frames(3);
  // Zero heart is enough to count as dead; the object itself stays active.
  target->heart = 0.0f;
  Frame();
  EXPECT_EQ(r->objTarget.Get(), other->gameObject);
  EXPECT_TRUE(r->isSmootRotaTarget);
  Frame();
  // The rocket was flying up and the new target lies far to its right, so one frame of smooth
  // turning must still leave a clear error.
  EXPECT_GT(HeadingError(r, other->transform->Position()), 1.0f) << "a smooth turn, not a snap";
  for (int i = 0; i < 300 && r->gameObject->ActiveSelf(); ++i) Frame();
  EXPECT_GT(other->damageTaken, 0.0f);

  // With no enemy left it bursts where it is without a hit.
  Bullet_Rocket* lone = Launch(gun, other);
  Frame();
  // Both enemies now have no heart left, so there is nobody to turn to.
  other->heart = 0.0f;
  Frame();
  EXPECT_FALSE(lone->gameObject->ActiveSelf());
  EXPECT_FALSE(lone->isHitLast);
  EXPECT_FALSE(r->objExplode->ActiveSelf()) << "no blast below level 1";
}

TEST_F(ProjectilesTest, ARocketThatNeverCatchesItsTargetEndsAfterItsBound) {
  GameObject* tower = Tower(4, Vector3(0, 0, 0));
  auto* gun = tower->GetComponent<Cannon_Rocket_Attack>();
  PlainTarget* target = Tough(MakeEnemy(Vector3(0, 1.0f, 0)));
  Bullet_Rocket* r = Launch(gun, target);
  ASSERT_GT(r->timeFlyMax, 0.0f);
  int frames = 0;
  // The target runs away faster than the rocket flies.
  for (; frames < 49 * 60 && r->gameObject->ActiveSelf(); ++frames) {
    Vector3 p = target->transform->Position();
    Vector3 away = p - r->transform->Position();
    // Depth is dropped before normalizing, so the whole step goes into the plane of the chase.
    away.z = 0;
    // The target covers two rocket steps a frame, so the gap keeps growing. At a speed of 4.9 the
    // rocket moves 0.1 and the target 0.2.
    target->transform->SetPosition(p + away.Normalized() * (2.0f * r->speedMove / 49.0f));
    Frame();
  }
  EXPECT_FALSE(r->gameObject->ActiveSelf());
  EXPECT_FALSE(r->isHitLast);
  EXPECT_FLOAT_EQ(target->damageTaken, 0.0f);
  // A bound of 5 seconds, for example, would mean 245 frames, give or take two.
  EXPECT_NEAR(frames, r->timeFlyMax * 49.0f, 2.0f);
}

TEST_F(ProjectilesTest, ABoltGrowsWithTheTimeScaleAndDropsRequestsWhileGrowing) {
  GameObject* tower = Tower(3, Vector3(0, 0, 0));
  auto* laser = tower->GetComponent<Cannon_Laze_Attack>();
  game::Bullet_Laze_MoveAttack* bolt = laser->bullet1.Get();
  bolt->gameObject->SetActive(true);
  bolt->ScaleMoveBullet(Vector3(0, 1.5f, 0), {});
  // The bolt starts at 0.5, a third of 1.5, and its end lies at 1.5 + 5 = 6.5. A frame then adds
  // 0.1 times the time scale: 0.6 at scale 1, 0.8 after a frame at scale 2, and no change at scale
  // 0.
  EXPECT_NEAR(bolt->posStep.y, 0.5f, 1e-4f) << "a third of the way";
  EXPECT_NEAR(bolt->posTT.y, 6.5f, 1e-4f) << "5 beyond the enemy";
  Frame();
  EXPECT_NEAR(bolt->posStep.y, 0.6f, 1e-4f);
  bolt->ScaleMoveBullet(Vector3(1.5f, 0, 0), {});
  EXPECT_NEAR(bolt->posTT.y, 6.5f, 1e-4f) << "dropped";
  engine::Time::SetTimeScale(2.0f);
  Frame();
  EXPECT_NEAR(bolt->posStep.y, 0.8f, 1e-4f);
  engine::Time::SetTimeScale(0.0f);
  Frame();
  EXPECT_NEAR(bolt->posStep.y, 0.8f, 1e-4f) << "paused";
  // The bolt grows with scaled time, so the loop below could not finish at scale 0.
  engine::Time::SetTimeScale(1.0f);
  EXPECT_NEAR(bolt->transform->LocalScale().y * bolt->highBullet, 0.8f, 1e-3f);
  for (int i = 0; i < 100 && bolt->gameObject->ActiveSelf(); ++i) Frame();
  EXPECT_FALSE(bolt->gameObject->ActiveSelf());
  EXPECT_FALSE(bolt->isScale);
  ASSERT_EQ(bolt->indexObjEfx, 0);
  GameObject* piece = bolt->arrFadingScript[0]->gameObject;
  EXPECT_TRUE(piece->ActiveSelf()) << "a fading trail piece stays behind";
  // Without a parent the piece stays visible after the bolt is switched off.
  EXPECT_EQ(piece->transform->Parent(), nullptr);
}

TEST_F(ProjectilesTest, ARandomAngleChangesOnItsInterval) {
  GameObject* obj = GameObject::Create("Flash");
  auto* turn = obj->AddComponent<game::BulletGunRandomAngle>();
  turn->timeChangeAngle = 0.1f;
  int changes = 0;
  float last = -1.0f;
  // These 49 frames make one second, so an interval of 0.1 gives about ten changes. Fewer are
  // allowed because the interval is not a whole number of frames and a new angle can equal the
  // last one.
  for (int i = 0; i < 49; ++i) {
    Frame();
    const float z = obj->transform->LocalEulerAngles().z;
    if (z != last) ++changes;
    last = z;
    EXPECT_NEAR(z, std::round(z), 1e-3f);
  }
  EXPECT_GE(changes, 8);
  EXPECT_LE(changes, 10);
}

class BallTest : public ProjectilesTest {
 protected:
  // Places a new tower and keeps it with its gun for later shots. The first shot of a new gun uses
  // slot 0.
  Bullet_MachineLight* Send(PlainTarget* target) {
    tower = Tower(10, Vector3(0, 0, 0));
    gun = tower->GetComponent<Cannon_MachineLighting_Attack>();
    data->SetObjTarget(target->gameObject);
    gun->WhenCannonGun(target->gameObject);
    return gun->arr_BulletScript[0].Get();
  }
  GameObject* tower = nullptr;
  Cannon_MachineLighting_Attack* gun = nullptr;
};

TEST_F(BallTest, AloneItsTargetIsHurtEachFrameFromArrivalUntilTheChainingTimeEnds) {
  PlainTarget* target = Tough(MakeEnemy(Vector3(0, 1.0f, 0)));
  Bullet_MachineLight* ball = Send(target);
  int flight = 0;
  while (target->damageTaken == 0.0f && flight < 200) {
    Frame();
    ++flight;
  }
  // One unit of distance divided by the step per frame: at a speed of 4.9 that is 1 / 0.1 = 10
  // frames.
  EXPECT_NEAR(flight, 1.0f / (ball->speedMove / 49.0f), 3.0f);
  // Counting starts at one because the frame that ended the flight loop already hurt the target.
  int chained = 1;
  while (ball->gameObject->ActiveSelf() && chained < 49 * 20) {
    Frame();
    ++chained;
  }
  EXPECT_NEAR(chained, ball->timeAttackLighting * 49.0f, 2.0f);
  EXPECT_NEAR(target->damageTaken, chained * data->GetDamage(-1), data->GetDamage(-1) * 2);
}

TEST_F(BallTest, WithNeighboursItHurtsOnlyThem) {
  PlainTarget* target = Tough(MakeEnemy(Vector3(0, 1.0f, 0)));
  PlainTarget* n1 = Tough(MakeEnemy(Vector3(1.0f, 1.5f, 0)));
  PlainTarget* n2 = Tough(MakeEnemy(Vector3(-1.0f, 1.5f, 0)));
  PlainTarget* n3 = Tough(MakeEnemy(Vector3(0.0f, 2.5f, 0)));
  Bullet_MachineLight* ball = Send(target);
  // Two bolts for three neighbours is what leaves one of them unhurt, so the number is checked
  // first.
  ASSERT_EQ(ball->numberBulletLight, 2);
  Frames(60);
  EXPECT_FLOAT_EQ(target->damageTaken, 0.0f);
  EXPECT_GT(n1->damageTaken, 0.0f);
  EXPECT_GT(n2->damageTaken, 0.0f);
  EXPECT_FLOAT_EQ(n3->damageTaken, 0.0f) << "two bolts: the first two the query lists";
}

TEST_F(BallTest, ItEndsWithItsTargetOrOnAWall) {
  PlainTarget* target = Tough(MakeEnemy(Vector3(0, 2.0f, 0)));
  Bullet_MachineLight* ball = Send(target);
  Frames(5);
  target->heart = 0.0f;
  Frame();
  EXPECT_FALSE(ball->gameObject->ActiveSelf());
  EXPECT_FALSE(ball->objTarget);

  PlainTarget* walled = Tough(MakeEnemy(Vector3(3.0f, 2.0f, 0)));
  Wall(Vector3(3.0f, 1.0f, 0), {1.0f, 0.1f});
  data->SetObjTarget(walled->gameObject);
  gun->WhenCannonGun(walled->gameObject);
  // The first shot used slot 0, so this one is in slot 1.
  Bullet_MachineLight* second = gun->arr_BulletScript[1].Get();
  // From the tower the path to (3, 2) would pass y 1 at x 1.5, beside the wall, which spans x 2.5
  // to 3.5. Starting right below the enemy makes the ball meet the wall first.
  second->transform->SetPosition(Vector3(3.0f, 0.0f, 0));
  for (int i = 0; i < 100 && second->gameObject->ActiveSelf(); ++i) Frame();
  EXPECT_FALSE(second->gameObject->ActiveSelf());
  EXPECT_FLOAT_EQ(walled->damageTaken, 0.0f);
}

TEST_F(BallTest, ABallThatKeepsFollowingEndsAfterItsLifeBound) {
  PlainTarget* target = Tough(MakeEnemy(Vector3(0, 1.0f, 0)));
  Bullet_MachineLight* ball = Send(target);
  int frames = 0;
  // The target circles faster than the ball flies, so the ball never settles.
  for (; frames < 49 * 60 && ball->gameObject->ActiveSelf(); ++frames) {
    // At 0.2 radians a frame on a circle of radius 1 the target covers about 9.8 units a second, a
    // full turn in some 31 frames.
    const float a = 0.2f * static_cast<float>(frames);
    target->transform->SetPosition(Vector3(std::cos(a), 1.0f + std::sin(a), 0));
    Frame();
  }
  EXPECT_FALSE(ball->gameObject->ActiveSelf());
  EXPECT_NEAR(frames, ball->timeLifeMax * 49.0f, 2.0f);
}

}  // namespace
