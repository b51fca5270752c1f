/*
 * Checks the shared parts of enemy movement one call at a time, with no walk along a lane. The
 * walker under test replaces StartMove with a counter, so positions, flags and speeds change only
 * through the calls a test makes and the frames it runs. Speed, lane and point index live in the
 * enemy's data component, which the walker reads. The entry points and delay values are static and
 * shared by all walkers, so they are reset after each test.
 */
#include "game/enemies/Enemy_Move_Parent.h"

#include <cmath>
#include <memory>
#include <vector>

#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"

using engine::GameObject;
using engine::Vector3;
using game::Enemy_Data_InObj;
using game::Enemy_Move_Parent;
using game::IntityPath;
using game::TypeRoadDraw;

namespace {

// A walker that only remembers how it was started.
class TestWalker : public Enemy_Move_Parent {
 public:
  int started = 0;
  void StartMove(int, std::shared_ptr<IntityPath>, bool) override { ++started; }
};

class Enemy_Move_ParentTest : public GameWorld {
 protected:
  // The static entry points and delays would otherwise outlive the test and hold up walkers of the
  // next one.
  void TearDown() override {
    Enemy_Move_Parent::ResetForBattle();
    GameWorld::TearDown();
  }
  TestWalker* Walker(int id) {
    GameObject* obj = GameObject::Create("Enemy");
    // The fixture keeps the data of the newest walker only; a second call replaces it.
    data = obj->AddComponent<Enemy_Data_InObj>();
    data->indexEnemyGetData = id;
    auto* w = obj->AddComponent<TestWalker>();
    w->Awake();  // looks the state up again now that its id is set
    return w;
  }
  static std::shared_ptr<IntityPath> Lane(int points) {
    auto pos = std::make_shared<std::vector<Vector3>>();
    // Points lie 0.01 apart along x, and one empty list serves as all five index lists, so the
    // lane has no zones.
    for (int i = 0; i < points; ++i) pos->push_back({i * 0.01f, 0, 0});
    auto none = std::make_shared<std::vector<int>>();
    return std::make_shared<IntityPath>(0, pos, std::make_shared<std::vector<float>>(points, 0.0f), none, none, none,
                                        none, none, nullptr, 0, TypeRoadDraw::land,
                                        game::TypeLevelEnemyToCheckRoadMove(), false);
  }
  Enemy_Data_InObj* data = nullptr;
};

TEST_F(Enemy_Move_ParentTest, ZoneMembership) {
  // The list is read as pairs, here 100 to 200 and 300 to 400. The first opening point counts as
  // inside, while a later one does not: 100 is in, 300 is out and 301 is in. Closing points are
  // inside.
  const std::vector<int> zones = {100, 200, 300, 400};
  struct Case {
    int k;
    bool in;
  };
  const Case cases[] = {{99, false},  {100, true}, {150, true}, {200, true},  {250, false},
                        {300, false}, {301, true}, {400, true}, {401, false}, {-5, false}};
  for (const Case& c : cases) EXPECT_EQ(Enemy_Move_Parent::IsCheckIndexPosWithLis(zones, c.k), c.in) << c.k;
  EXPECT_FALSE(Enemy_Move_Parent::IsCheckIndexPosWithLis({}, 0));
  // An unclosed zone has no inside beyond its opening point.
  EXPECT_FALSE(Enemy_Move_Parent::IsCheckIndexPosWithLis({50}, 50));
  // With an odd count the last opening has no partner, so 0 to 10 still works and 20 opens nothing
  // that reaches back to 15.
  EXPECT_TRUE(Enemy_Move_Parent::IsCheckIndexPosWithLis({0, 10, 20}, 5));
  EXPECT_FALSE(Enemy_Move_Parent::IsCheckIndexPosWithLis({0, 10, 20}, 15));
}

TEST_F(Enemy_Move_ParentTest, AnnouncedEntryPoints) {
  const std::vector<Vector3> points = {{1, 1, 0}, {5, -2, 0}};
  // The offset is 0.3 by 0.2, about 0.361 and just under the 0.369 limit; the z of 9 plays no
  // part. In the next check 0.3 by 0.3 is about 0.424, which fails although each axis alone is
  // within the limit.
  EXPECT_TRUE(Enemy_Move_Parent::IsContainPosInLis(points, {1.3f, 1.2f, 9}));
  EXPECT_FALSE(Enemy_Move_Parent::IsContainPosInLis(points, {1.3f, 1.3f, 0}));
  EXPECT_TRUE(Enemy_Move_Parent::IsContainPosInLis(points, {5, -2.36f, 0}));
  EXPECT_FALSE(Enemy_Move_Parent::IsContainPosInLis({}, {0, 0, 0}));
  Enemy_Move_Parent::lisPosDelay.push_back({1, 1, 0});
  Enemy_Move_Parent::timeDelayMinus = -3;
  Enemy_Move_Parent::indexSetPos = 4;
  Enemy_Move_Parent::ResetForBattle();
  EXPECT_TRUE(Enemy_Move_Parent::lisPosDelay.empty());
  EXPECT_EQ(Enemy_Move_Parent::timeDelayMinus, 0);
  EXPECT_EQ(Enemy_Move_Parent::indexSetPos, 0);
  // The tolerance is a setting and not battle state, so the reset leaves it at its value.
  EXPECT_FLOAT_EQ(Enemy_Move_Parent::epsilonDelay, 0.369f);
}

TEST_F(Enemy_Move_ParentTest, AppearPreparesTheWalkByTerrain) {
  struct Case {
    int id;
    TypeRoadDraw road;
  };
  const Case cases[] = {{112, TypeRoadDraw::land}, {222, TypeRoadDraw::sea}, {333, TypeRoadDraw::sky}};
  for (const Case& c : cases) {
    TestWalker* w = Walker(c.id);
    // The flags and the zero speed stand for leftovers of an earlier use, so the checks below can
    // tell that Appear resets them.
    w->isThisFirst = true;
    w->isMoveInTunnel = true;
    data->SetSpeedMove(0);
    w->Appear();
    EXPECT_EQ(w->transform->Position(), Vector3(-88, -88, 0)) << c.id;
    EXPECT_FALSE(w->isThisFirst);
    EXPECT_FALSE(w->isMoveInTunnel);
    EXPECT_EQ(data->GetSpeedMove(), data->GetIntityEnemy().speedMove) << c.id;
    EXPECT_EQ(w->typeRoadToMove, c.road) << c.id;
  }
}

TEST_F(Enemy_Move_ParentTest, NextAimPoint) {
  TestWalker* w = Walker(112);  // speed 8
  w->transform->SetPosition({2, 3, 0});
  EXPECT_EQ(w->GetPosMoveNext(), Vector3(2, 3, 0));
  data->SetSpeedMoveDefaultWhenAwake();
  std::vector<Vector3> lane;
  for (int i = 0; i < 20; ++i) lane.push_back({static_cast<float>(i), 0, 0});
  // The aim lies as many points ahead as the speed: 5 + 8 = 13. From 15 it would be 23, which is
  // held to the last index, 19, and from 3 at speed -30 it is held to 0.
  w->SetPosMoveNext(lane, 5);
  EXPECT_EQ(w->GetPosMoveNext(), Vector3(13, 0, 0));
  w->SetPosMoveNext(lane, 15);
  EXPECT_EQ(w->GetPosMoveNext(), Vector3(19, 0, 0));
  data->SetSpeedMove(-30);
  w->SetPosMoveNext(lane, 3);
  EXPECT_EQ(w->posMoveNext, Vector3(0, 0, 0));
  // An aim at the origin reads as none set: the current position answers.
  EXPECT_EQ(w->GetPosMoveNext(), Vector3(2, 3, 0));
  w->SetPosMoveNext({}, 3);  // no points: the aim stays
  // The field held the origin three lines up, so the fallback position has since been written into
  // it and is not merely returned.
  EXPECT_EQ(w->posMoveNext, Vector3(2, 3, 0));
}

TEST_F(Enemy_Move_ParentTest, TurningSnapsWhenFarOff) {
  TestWalker* w = Walker(112);
  data->SetSpeedMoveDefaultWhenAwake();
  // The shadow is added at start-up, which needs a frame to run.
  Frame();
  w->SetPosAngleThisAndPosShadow({1, 2, 0}, 90);
  EXPECT_EQ(w->transform->Position(), Vector3(1, 2, 0));
  EXPECT_NEAR(w->transform->EulerAngles().z, 90, 1e-3f);
  // 5 degrees off: a part of the way at speed 8 and one frame.
  w->SetPosAngleThisAndPosShadow({1, 2, 0}, 95);
  const float z = w->transform->EulerAngles().z;
  EXPECT_GT(z, 90.0f);
  EXPECT_LT(z, 95.0f);
}

TEST_F(Enemy_Move_ParentTest, StartAddsTheShadow) {
  TestWalker* w = Walker(112);
  Frame();
  EXPECT_TRUE(w->shadowScript);
  EXPECT_EQ(w->gameObject->GetComponent<game::Shadow>(), w->shadowScript.Get());
}

TEST_F(Enemy_Move_ParentTest, PointsLeftToTheLanesEnd) {
  Walker(112);
  // With no lane set, a large fixed number answers. With one, it is the point count less the
  // index, so the last point still counts as 1.
  EXPECT_EQ(data->GetDistanIndexFromCurrentToEndPoint(), 50000);
  data->SetIntityPath(Lane(1000));
  data->SetIndexInLisMoveAtCurrent(999);
  EXPECT_EQ(data->GetDistanIndexFromCurrentToEndPoint(), 1);
  data->SetIndexInLisMoveAtCurrent(0);
  EXPECT_EQ(data->GetDistanIndexFromCurrentToEndPoint(), 1000);
}

}  // namespace
