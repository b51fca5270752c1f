#include "game/heroes/MoveCircleTypeRocket.h"

#include "TowerWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using engine::GameObject;
using engine::Vector3;
using game::MoveCircleTypeRocket;
using game::TypeMoveRocket;

namespace {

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
  EXPECT_EQ(right->direction, -1);
  float maxX = 0;
  for (const Vector3& p : right->lisPosToMove) maxX = std::max(maxX, p.x);
  EXPECT_GT(maxX, 1.0f) << "swings out beyond the target's side";
  EXPECT_NEAR(right->lisPosToMove.back().x, 1.0f, 2e-3f);
  EXPECT_NEAR(right->lisPosToMove.back().y, -3.0f, 2e-3f);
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
  enemy->heart = 0;
  Frame();
  EXPECT_EQ(f->finished, 1);
  EXPECT_TRUE(f->lisPosToMove.empty());
  f->MoveToPosTarget(Vector3(0, 3, 0));
  Frames(3);
  EXPECT_EQ(f->finished, 1) << "the forgotten target does not end the next flight";
}

}  // namespace
