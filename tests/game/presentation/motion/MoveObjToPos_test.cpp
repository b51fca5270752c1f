/*
 * Follows a MoveObjToPos board frame by frame: where it stands after each step, when the slide
 * ends and who is told. MakeBoard puts a board at the origin with a target at x = 10, and
 * StartMove takes the first step inside the call. Two counts watch the end: calls for the callback
 * given to StartMove, counter->events for the board's own finish event. A test that starts another
 * slide sets calls back to 0 first, because RunToEnd stops as soon as it is not 0.
 */
#include "game/presentation/motion/MoveObjToPos.h"

#include <cmath>

#include "KitWorld.h"
#include "engine/core/Time.h"
#include "game/battle/interfaces/ICanAttacked.h"
#include "game/battle/interfaces/IEnemyInTunnel.h"
#include "game/battle/interfaces/IHeart.h"

using namespace engine;
using namespace game;

namespace {

class Counter : public Behaviour {
 public:
  void Act() { ++events; }
  int events = 0;
};

class MoveObjToPosTest : public KitWorld {
 protected:
  MoveObjToPos* MakeBoard(TypeMoving rule, float speed) {
    GameObject* marker = GameObject::Create("Target");
    marker->transform->SetPosition({10, 0, 0});
    GameObject* go = GameObject::Create("Board");
    // The board is inactive while its fields are filled in and switched on last, so its start-up
    // sees them; posTarget is already (10, 0, 0) when this returns.
    go->SetActive(false);
    auto* m = go->AddComponent<MoveObjToPos>();
    m->traPosTarget = marker->transform;
    m->typeMoveObj.typeMoving = rule;
    m->speedMove = speed;
    counter = GameObject::Create("Counter")->AddComponent<Counter>();
    m->evenWhenMoveFinish.Add(counter, &Counter::Act);
    go->SetActive(true);
    return m;
  }
  MoveObjToPos::CallBack CountCalls() {
    return [this](GameObject&) { ++calls; };
  }
  float X(const MoveObjToPos* m) const { return m->transform->Position().x; }
  // Steps frames until the callback ran, at most limit frames; the frames taken.
  int RunToEnd(int limit = 200) {
    int n = 0;
    while (calls == 0 && n < limit) {
      Frames(1);
      ++n;
    }
    return n;
  }

  Counter* counter = nullptr;
  int calls = 0;
};

TEST_F(MoveObjToPosTest, ToggleSlidesOutAndBackInUnscaledTime) {
  MoveObjToPos* m = MakeBoard(TypeMoving::typeLerp, 0.3f);
  EXPECT_EQ(m->posTarget, Vector3(10, 0, 0));
  EXPECT_EQ(m->posThisWhenNotMove, Vector3(0, 0, 0));
  Time::SetTimeScale(0.0f);  // a paused battle: boards still move
  m->StartMove(false, CountCalls());
  // Lerp steps: 30 % of the remaining way each frame, the first one at once.
  for (int n = 1; n <= 5; ++n) {
    // The check comes before the frame because StartMove has already made step 1: x is 3 for n =
    // 1, 5.1 for n = 2 and 6.57 for n = 3.
    EXPECT_NEAR(X(m), 10.0f * (1.0f - std::pow(0.7f, static_cast<float>(n))), 1e-4f) << n;
    Frames(1);
  }
  RunToEnd();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(counter->events, 1);
  EXPECT_TRUE(m->IsNearestPosTarget());
  EXPECT_GT(X(m), 9.99f);
  EXPECT_LT(X(m), 10.0f);  // lerp never snaps onto the target
  Frames(10);
  EXPECT_EQ(calls, 1);  // once per slide

  // The next toggle goes back to rest and, with the hide flag, hides the board.
  calls = 0;
  m->StartMove(true, CountCalls());
  RunToEnd();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(m->IsNearestPosThisWhenNotMove());
  EXPECT_FALSE(m->gameObject->ActiveSelf());
  // An inactive board ignores the toggle unless it is told to show itself.
  calls = 0;
  m->StartMove(false, CountCalls());
  EXPECT_FALSE(m->corMove.IsRunning());
  m->StartMove(false, CountCalls(), true);
  EXPECT_TRUE(m->gameObject->ActiveSelf());
  RunToEnd();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(m->IsNearestPosTarget());
}

TEST_F(MoveObjToPosTest, ConstantSpeedAndReversedLerpSteps) {
  struct Case {
    TypeMoving rule;
    float speed;
    std::vector<float> firstXs;
    float lastStep;  // the distance covered by the final step
  };
  // firstXs begins with the position right after StartMove. For the reversed rule x doubles from
  // 10 / 1024 up to 5 and then 10, so the last step covers 5.
  const std::vector<Case> cases = {
      {TypeMoving::typeMoveToWar, 2.0f, {2, 4, 6, 8, 10}, 2.0f},
      // Built backwards from the target by halving: slow at first, exactly on the target last.
      {TypeMoving::typeLerpReverse, 0.5f, {10.0f / 1024, 10.0f / 512, 10.0f / 256}, 5.0f},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    calls = 0;
    MoveObjToPos* m = MakeBoard(c.rule, c.speed);
    m->StartMove(false, CountCalls());
    std::vector<float> xs{X(m)};
    while (calls == 0 && xs.size() < 100) {
      Frames(1);
      xs.push_back(X(m));
    }
    for (size_t k = 0; k < c.firstXs.size(); ++k) EXPECT_NEAR(xs[k], c.firstXs[k], 1e-4f) << k;
    EXPECT_EQ(xs.back(), 10.0f);
    // The callback may come some frames after the arrival, so the last step is measured at the
    // first sample equal to 10, not at the end of xs. The assertion keeps first10 - 1 from
    // wrapping below zero.
    size_t first10 = std::find(xs.begin(), xs.end(), 10.0f) - xs.begin();
    ASSERT_GT(first10, 0u);
    EXPECT_NEAR(xs[first10] - xs[first10 - 1], c.lastStep, 1e-4f);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(MoveObjToPosTest, ASpeedThatNeverArrivesEndsAtTheTargetWithOneLine) {
  for (TypeMoving rule : {TypeMoving::typeLerp, TypeMoving::typeMoveToWar, TypeMoving::typeLerpReverse}) {
    for (float speed : {0.0f, -1.0f, 1e-9f}) {
      SCOPED_TRACE(static_cast<int>(rule));
      SCOPED_TRACE(speed);
      calls = 0;
      warnings.clear();
      MoveObjToPos* m = MakeBoard(rule, speed);
      m->transform->SetPosition({1000, 0, 0});
      // The rest position moves along with the board, so the board counts as at rest at 1000 and
      // the toggle heads for 10. From there a speed of 1e-9 changes nothing: floats near 1000 lie
      // about 6e-5 apart, so the tiny step is rounded away.
      m->posThisWhenNotMove = m->posToMove = {1000, 0, 0};
      m->StartMove(false, CountCalls());
      EXPECT_LE(RunToEnd(), 3);
      EXPECT_EQ(calls, 1);
      EXPECT_EQ(m->transform->Position(), Vector3(10, 0, 0));
      EXPECT_EQ(WarningsContaining("ends at its target"), 1);
    }
  }
}

TEST_F(MoveObjToPosTest, OnGameTimeTheSlideAndItsDelayWaitWhilePaused) {
  MoveObjToPos* m = MakeBoard(TypeMoving::typeMoveToWar, 5.0f);
  m->isUnscaleTime = false;
  m->timeDelayOffWhenMoveFinish = 0.5f;
  m->StartMove(false, CountCalls());
  EXPECT_FLOAT_EQ(X(m), 5.0f);
  Time::SetTimeScale(0.0f);
  Frames(10);
  EXPECT_FLOAT_EQ(X(m), 5.0f);
  Time::SetTimeScale(1.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(X(m), 10.0f);
  Time::SetTimeScale(0.0f);
  // The board has arrived and the 0.5 s delay is running. 60 paused frames would outlast it on
  // real time; the 30 frames after the pause, about 0.6 s, are what completes it.
  Frames(60);
  EXPECT_EQ(calls, 0);
  Time::SetTimeScale(1.0f);
  Frames(30);
  EXPECT_EQ(calls, 1);
}

TEST_F(MoveObjToPosTest, ScaleChangeStaysOnForLaterSlides) {
  MoveObjToPos* m = MakeBoard(TypeMoving::typeMoveToWar, 1.0f);
  m->StartMoveAndScale(false, {3, 0, 0}, {0, 0, 0}, 0.0f, 1.0f, 0.25f, CountCalls());
  EXPECT_FLOAT_EQ(m->transform->LocalScale().x, 0.25f);
  RunToEnd();
  EXPECT_FLOAT_EQ(m->transform->LocalScale().x, 0.75f);  // three steps of the way
  EXPECT_EQ(m->posToMove, Vector3(3, 0, 0));
  calls = 0;
  m->StartMove(false, CountCalls());  // not at rest: the toggle goes back
  // The scale starts over instead of going on from 0.75: this is again one step of 0.25 from 0.
  EXPECT_FLOAT_EQ(m->transform->LocalScale().x, 0.25f);
  RunToEnd();
  EXPECT_EQ(m->transform->Position(), Vector3(0, 0, 0));
}

// A battle unit whose death the slide watches.
class Unit : public Behaviour, public ICanAttacked, public IHeart, public IEnemyInTunnel {
 public:
  bool IsCanAttacked() override { return true; }
  void AddHeart(TypeTerrain, float amount) override { heart += amount; }
  float GetHeart() override { return heart; }
  bool GetIsInTunnel() override { return false; }
  float heart = 10.0f;
};

TEST_F(MoveObjToPosTest, AWatchedTargetThatDiesEndsTheSlideWhereItIs) {
  MoveObjToPos* m = MakeBoard(TypeMoving::typeMoveToWar, 1.0f);
  m->typeMoveObj.typeMoveFinish = TypeMoveFnish::thisObjOff;
  Unit* unit = GameObject::Create("Enemy")->AddComponent<Unit>();
  m->SetCheckObjTargetLife(unit->gameObject);
  m->StartMove(true, CountCalls());
  Frames(2);
  EXPECT_FLOAT_EQ(X(m), 3.0f);
  // The board is at 3, well short of 10, so the end in the next frame comes from the unit.
  unit->heart = 0.0f;
  Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(counter->events, 1);
  EXPECT_FLOAT_EQ(X(m), 4.0f);  // the move of that step still happens
  EXPECT_FALSE(m->gameObject->ActiveSelf());
  // The watched object is let go at the end, so a later slide does not start out watching a dead
  // unit.
  EXPECT_FALSE(m->objTargetToCheck);
}

TEST_F(MoveObjToPosTest, ACallbackBoundToAnOwnerIsDroppedOnceTheOwnerIsGone) {
  MoveObjToPos* m = MakeBoard(TypeMoving::typeMoveToWar, 2.0f);
  GameObject* owner = GameObject::Create("Owner");
  m->StartMove(false, {owner, [this](GameObject&) { ++calls; }});
  // The owner goes while the board is at x = 2 of 10. The slide still runs to its end and raises
  // the finish event; just the callback is skipped.
  Engine::Destroy(owner);
  Frames(10);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(counter->events, 1);
}

}  // namespace
