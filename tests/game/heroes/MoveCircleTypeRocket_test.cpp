/*
 * Checks flight along a path planned in advance: MoveToPosTarget fills lisPosToMove with closely
 * spaced points, about 1000 a unit, and later frames walk indexInLisMove through that list until
 * MoveFinish is called. The shape of the path can be read straight after MoveToPosTarget, whereas
 * position, index, bank and ending need frames to be run first.
 */
#include "game/heroes/MoveCircleTypeRocket.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "TowerWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using engine::GameObject;
using engine::Vector3;
using game::MoveCircleTypeRocket;
using game::TypeMoveRocket;

namespace {

// Counts calls of the two hooks, so a test can tell a flight that ended once from one that ended
// twice or not at all.
class TestFlight : public MoveCircleTypeRocket {
 public:
  void MoveFinish() override { ++finished; }
  void WhenMoving() override { ++moving; }
  int finished = 0;
  int moving = 0;
};

class MoveCircleTypeRocketTest : public TowerWorld {
 protected:
  TestFlight* MakeFlight(Vector3 pos = Vector3(0, 0, 0)) {
    GameObject* obj = GameObject::Create("Flight");
    obj->transform->SetPosition(pos);
    return obj->AddComponent<TestFlight>();
  }
};

TEST_F(MoveCircleTypeRocketTest, ATargetStraightAheadGivesAStraightPath) {
  TestFlight* f = MakeFlight();
  EXPECT_FLOAT_EQ(f->disYDefaultSetPosRotate, 2.68f) << "made turning point, its default height";
  f->MoveToPosTarget(Vector3(0, 3, 0));
  ASSERT_GT(f->lisPosToMove.size(), 2900u);
  for (const Vector3& p : f->lisPosToMove) EXPECT_NEAR(p.x, 0.0f, 1e-4f);
  EXPECT_NEAR(f->lisPosToMove.back().y, 3.0f, 2e-3f);
  EXPECT_EQ(f->direction, 0);
}

TEST_F(MoveCircleTypeRocketTest, ATargetBehindTurnsWideTowardItsSide) {
  TestFlight* right = MakeFlight();
  right->MoveToPosTarget(Vector3(1, -3, 0));
  // The sign gives the side of the target: -1 to the right, 1 to the left, and 0 for one straight
  // ahead.
  EXPECT_EQ(right->direction, -1);
  float maxX = 0;
  for (const Vector3& p : right->lisPosToMove) maxX = std::max(maxX, p.x);
  EXPECT_GT(maxX, 1.0f) << "swings out beyond the target's side";
  EXPECT_NEAR(right->lisPosToMove.back().x, 1.0f, 2e-3f);
  EXPECT_NEAR(right->lisPosToMove.back().y, -3.0f, 2e-3f);
  // Planning moves the turning point and turns its parent; both must be back at rest afterwards,
  // or the next path would start from a shifted pivot.
  EXPECT_NEAR(right->posSetRotate->LocalPosition().y, 2.68f, 1e-5f) << "turning point put back";
  EXPECT_NEAR(right->posSetRotate->Parent()->LocalEulerAngles().z, 0.0f, 1e-4f);

  TestFlight* left = MakeFlight();
  left->MoveToPosTarget(Vector3(-1, -3, 0));
  EXPECT_EQ(left->direction, 1);
}

TEST_F(MoveCircleTypeRocketTest, SpeedProfilesAndTruncation) {
  struct Case {
    TypeMoveRocket type;
    int speed;
    float scale;
    // Index after one frame: speedMove times the time scale, cut to a whole number, so 100 x 2.0
    // gives 200 and 1 x 0.5 gives 0.
    int firstStep;
    bool grows;
  };
  const Case cases[] = {
      {TypeMoveRocket::speedUp, 100, 1.0f, 100, true},     {TypeMoveRocket::speedNotChange, 100, 1.0f, 100, false},
      {TypeMoveRocket::speedDown, 100, 1.0f, 100, false},  {TypeMoveRocket::speedNotChange, 100, 2.0f, 200, false},
      {TypeMoveRocket::speedNotChange, 1, 0.5f, 0, false},  // below one point a frame: no advance
      {TypeMoveRocket::speedUp, 100, 0.0f, 0, false},
  };
  for (const Case& c : cases) {
    engine::Time::SetTimeScale(c.scale);
    TestFlight* f = MakeFlight();
    f->typeMoveRocket = c.type;
    f->speedMove = c.speed;
    f->MoveToPosTarget(Vector3(0, 5, 0));
    Frame();
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(f->indexInLisMove, c.firstStep);
    // After a single frame the index equals that frame's step, so speedUp must advance by more
    // than 100 in the twelfth frame.
    int before = f->indexInLisMove;
    for (int i = 0; i < 10; ++i) Frame();
    int later = f->indexInLisMove;
    Frame();
    if (c.grows) {
      EXPECT_GT(f->indexInLisMove - later, before);
    }
    if (c.type == TypeMoveRocket::speedDown && c.scale == 1.0f) {
      EXPECT_LT(f->indexInLisMove - later, 100);
    }
    // A flight left active would go on running in the frames of the following cases.
    f->gameObject->SetActive(false);
  }
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(MoveCircleTypeRocketTest, TheEndOfThePathFinishesOnce) {
  TestFlight* f = MakeFlight();
  f->typeMoveRocket = TypeMoveRocket::speedNotChange;
  f->MoveToPosTarget(Vector3(0, 1, 0));  // about 1000 points, 100 a frame
  Frames(10);
  EXPECT_EQ(f->finished, 0);
  // The index has reached about 1000 but the body stands near point 900: a frame places the body
  // first and then advances the index.
  EXPECT_NEAR(f->transform->Position().y, 0.9f, 0.01f);
  EXPECT_NEAR(f->transform->LocalEulerAngles().z, 0.0f, 1e-3f) << "nose along the path";
  Frames(3);
  EXPECT_EQ(f->finished, 1);
  EXPECT_TRUE(f->lisPosToMove.empty());
  Frames(5);
  EXPECT_EQ(f->finished, 1);
}

TEST_F(MoveCircleTypeRocketTest, ATargetThatDiesEndsTheFlight) {
  TestFlight* f = MakeFlight();
  PlainTarget* enemy = MakeTarget(Vector3(0, 3, 0));
  f->MoveToPosTarget(Vector3(0, 3, 0));
  f->SetCheckObjTargetLife(enemy->gameObject);
  Frames(2);
  EXPECT_EQ(f->finished, 0);
  // Zero hit points alone count as dead here; the target object still exists and stays active.
  enemy->heart = 0;
  Frame();
  EXPECT_EQ(f->finished, 1);
  EXPECT_TRUE(f->lisPosToMove.empty());
  f->MoveToPosTarget(Vector3(0, 3, 0));
  Frames(3);
  EXPECT_EQ(f->finished, 1) << "the forgotten target does not end the next flight";
}

// The turning point is 2.68 ahead; a target beside it nearer than that pulls the point back
// by 80 x the shortfall x the frame time, never below 0.68. The path's bulge toward the
// point is in proportion to the point's height, the same proportion for every case.
TEST_F(MoveCircleTypeRocketTest, ANearTargetPullsTheTurningPointBackButNotBelow068) {
  struct Case {
    float distance;
    float pointY;
  };
  const float dt = 1.0f / 49.0f;
  const Case cases[] = {
      {3.0f, 2.68f},                             // beyond the point: not pulled
      {2.6f, 2.68f + (2.6f - 2.68f) * 80 * dt},  // a little nearer: pulled a little
      {0.5f, 0.68f},                             // far nearer: held at the floor
  };
  std::vector<float> bulges;
  for (const Case& c : cases) {
    // Planning happens between frames and uses the last frame's time, so a frame of known length
    // runs first. At distance 2.6 the pull is 0.08 x 80 / 49, about 0.13, leaving the point at
    // 2.55; at 0.5 it would be 3.56, far past the floor.
    Frame(dt);
    TestFlight* f = MakeFlight();
    f->MoveToPosTarget(Vector3(c.distance, 0, 0));
    float maxY = 0;
    for (const Vector3& p : f->lisPosToMove) maxY = std::max(maxY, p.y);
    // The pulled height cannot be read afterwards because it is put back. Equal ratios of bulge to
    // expected height show that the expected height was used.
    bulges.push_back(maxY / c.pointY);
    EXPECT_NEAR(f->lisPosToMove.back().x, c.distance, 2e-3f);
    EXPECT_NEAR(f->posSetRotate->LocalPosition().y, 2.68f, 1e-5f) << "put back";
    f->gameObject->SetActive(false);
  }
  EXPECT_NEAR(bulges[1], bulges[0], 2e-3f) << "pulled back by 80 x 0.08 x the frame time";
  EXPECT_NEAR(bulges[2], bulges[0], 2e-3f) << "held at 0.68";
}

// The bank grows toward the turn's angle at speedRotate degrees a second, at most maxRotateX,
// on the side of the turn.
TEST_F(MoveCircleTypeRocketTest, ItBanksAtItsBankingSpeedUpToItsLimit) {
  TestFlight* f = MakeFlight();
  f->typeMoveRocket = TypeMoveRocket::speedNotChange;
  f->speedMove = 20;
  f->MoveToPosTarget(Vector3(4, 0.5f, 0));
  ASSERT_EQ(f->direction, -1);
  const float dt = 1.0f / 49.0f;
  Frame(dt);
  EXPECT_NEAR(f->xCurrent, 100.0f * dt, 1e-3f);
  // Euler angles read back as 0 to 360, so a bank of -2.04 degrees appears as about 357.96;
  // DeltaAngle makes it signed again.
  EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, f->transform->LocalEulerAngles().x), -100.0f * dt, 1e-2f)
      << "banked to the turn's side";
  float most = 0;
  // At about 2.04 degrees a frame, the limit of 50 is reached in some 25 frames.
  for (int i = 0; i < 60; ++i) {
    const float before = f->xCurrent;
    Frame(dt);
    EXPECT_LE(std::fabs(f->xCurrent - before), 100.0f * dt + 1e-4f);
    most = std::max(most, f->xCurrent);
  }
  EXPECT_NEAR(most, 50.0f, 1e-3f) << "held at maxRotateX";
}

}  // namespace
