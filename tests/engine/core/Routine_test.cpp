/*
 * Drives coroutine routines frame by frame and checks when they resume, what ends them and what a
 * refused start returns. The routines live on one component and report through two shared fields:
 * a step counter and a list of the frames on which waits ended. Starting a routine runs it up to
 * its first wait inside the call; after that it moves on only while the test world steps frames.
 * The expected numbers therefore depend on how many frames have run since the start.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "../codecs/ErrorLines.h"
#include "TestWorld.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

class Runner : public Behaviour {
 public:
  int steps = 0;
  // Frame number at which each wait ended. Several routines append to the same list, so its size
  // tells how many of them got past their wait.
  std::vector<int64_t> resumedAt;

  Routine Count() {
    for (;;) {
      // Counts before waiting, so the start itself gives the first step and each later frame one
      // more.
      ++steps;
      co_await NextFrame{};
    }
  }
  Routine WaitGame(float s) {
    co_await WaitForSeconds(s);
    resumedAt.push_back(Time::FrameCount());
  }
  Routine WaitReal(float s) {
    co_await WaitForSecondsRealtime(s);
    resumedAt.push_back(Time::FrameCount());
  }
  Routine Child() {
    co_await WaitForSeconds(0.1f);
    ++steps;
  }
  Routine Parent() {
    // Resumes only once the child has run to its end, so steps is already raised when the frame is
    // recorded.
    co_await Child();
    resumedAt.push_back(Time::FrameCount());
  }
  Routine StopsItsObject() {
    co_await NextFrame{};
    gameObject->SetActive(false);
    ++steps;  // the current step finishes; nothing after the next wait runs
    co_await NextFrame{};
    ++steps;
  }
  // Takes a pointer so the test can change the flag while the routine is suspended; the flag must
  // outlive the wait.
  Routine Until(const bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    resumedAt.push_back(Time::FrameCount());
  }
  // Passed by value: the coroutine frame keeps its own reference, so the operation lives for as
  // long as the routine waits on it.
  Routine Async(std::shared_ptr<SimpleAsyncOperation> op) {
    co_await WaitFor(op);
    resumedAt.push_back(Time::FrameCount());
  }
};

using RoutineTest = TestWorld;

}  // namespace

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOncePerFrame) {
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  r->StartRoutine(r->Count());
  EXPECT_EQ(r->steps, 1);
  Frames(3);
  EXPECT_EQ(r->steps, 4);
}

TEST_F(RoutineTest, EndsOnSwitchOffAndDestroyButNotOnDisabledBehaviour) {
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  RoutineHandle h = r->StartRoutine(r->Count());
  r->SetEnabled(false);
  Frames(2);
  // One step at the start plus one for each of the two frames.
  EXPECT_EQ(r->steps, 3) << "a disabled behaviour keeps its routines";
  EXPECT_TRUE(h.IsRunning());

  r->gameObject->SetActive(false);
  EXPECT_FALSE(h.IsRunning());
  r->gameObject->SetActive(true);
  Frames(2);
  EXPECT_EQ(r->steps, 3) << "switching the object on again does not revive the routine";

  h = r->StartRoutine(r->Count());
  Engine::Destroy(r->gameObject);
  Frame();
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
  GameObject* obj = GameObject::Create("r");
  auto* r = obj->AddComponent<Runner>();
  obj->SetActive(false);
  RoutineHandle h = r->StartRoutine(r->Count());
  EXPECT_FALSE(h.IsSet());
  EXPECT_EQ(r->steps, 0);
}

TEST_F(RoutineTest, GameTimeWaitsEndOnTheRightFrame) {
  // The cases bound the frame length: one second is not over after 48 frames but is after 49, so a
  // frame lasts a little over 0.02 s. Two frames give about 0.041 s, which is short of 0.05 s, so
  // that wait ends on the third.
  struct Case {
    float seconds;
    int64_t frame;  // frame on which it resumes, started at frame 0
  };
  // Waits shorter than a frame end on the next frame; one second is 49 frames.
  for (Case c : {Case{0.0f, 1}, Case{0.0001f, 1}, Case{0.01f, 1}, Case{0.05f, 3}, Case{1.0f, 49}}) {
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    // Frames keep counting across the cases, so each result is taken relative to its own start.
    int64_t start = Time::FrameCount();
    r->StartRoutine(r->WaitGame(c.seconds));
    // Must exceed the longest expected wait, 49 frames.
    Frames(60);
    ASSERT_EQ(r->resumedAt.size(), 1u) << c.seconds;
    EXPECT_EQ(r->resumedAt[0] - start, c.frame) << c.seconds;
  }
}

TEST_F(RoutineTest, GameWaitFreezesAtTimeScaleZeroRealWaitDoesNot) {
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  Time::SetTimeScale(0.0f);
  r->StartRoutine(r->WaitGame(0.1f));
  r->StartRoutine(r->WaitReal(0.1f));
  Frames(100);
  ASSERT_EQ(r->resumedAt.size(), 1u) << "only the real-time wait ended";
  EXPECT_EQ(r->resumedAt[0], 5);
  Time::SetTimeScale(2.0f);
  // Each frame now adds about 0.041 s of game time: two give 0.082 s, three pass 0.1 s.
  Frames(3);
  EXPECT_EQ(r->resumedAt.size(), 2u) << "at double speed 0.1 s of game time takes 3 frames";
}

TEST_F(RoutineTest, NestedRoutineAndConditionAndAsyncOperation) {
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  r->StartRoutine(r->Parent());
  bool flag = false;
  r->StartRoutine(r->Until(&flag));
  auto op = std::make_shared<SimpleAsyncOperation>();
  r->StartRoutine(r->Async(op));
  Frames(10);
  // Ten frames are enough for the child's 0.1 s, so the parent has recorded its end; the other two
  // routines still wait.
  EXPECT_EQ(r->steps, 1);
  EXPECT_EQ(r->resumedAt.size(), 1u);
  flag = true;
  op->done = true;
  Frame();
  EXPECT_EQ(r->resumedAt.size(), 3u);
}

TEST_F(RoutineTest, RoutineSwitchingOffItsOwnObjectStopsSafely) {
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  RoutineHandle h = r->StartRoutine(r->StopsItsObject());
  Frames(3);
  // The switch-off comes on the first frame, and the step after it still counts. The second
  // increment lies behind another wait and is never reached.
  EXPECT_EQ(r->steps, 1);
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, StopByHandleAndByName) {
  auto* r = GameObject::Create("r")->AddComponent<Runner>();
  RoutineHandle a = r->StartRoutine("loop", r->Count());
  RoutineHandle b = r->StartRoutine("loop", r->Count());
  RoutineHandle c = r->StartRoutine(r->Count());
  r->StopRoutine(c);
  EXPECT_FALSE(c.IsRunning());
  // One name may cover several routines, and stopping by name ends them all.
  r->StopRoutine("loop");
  EXPECT_FALSE(a.IsRunning());
  EXPECT_FALSE(b.IsRunning());
  int steps = r->steps;
  Frames(2);
  EXPECT_EQ(r->steps, steps);
}

TEST_F(RoutineTest, NonFiniteWaitEndsAtTheNextFrame) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  for (float seconds : {nan, inf, -inf}) {
    for (bool real : {false, true}) {
      // Collects errors anew for each case, so exactly one line is expected per bad wait.
      ErrorLines errors;
      auto* r = GameObject::Create("r")->AddComponent<Runner>();
      int64_t start = Time::FrameCount();
      r->StartRoutine(real ? r->WaitReal(seconds) : r->WaitGame(seconds));
      Frames(3);
      ASSERT_EQ(r->resumedAt.size(), 1u) << seconds << " real " << real;
      EXPECT_EQ(r->resumedAt[0] - start, 1) << seconds;
      EXPECT_EQ(errors.lines.size(), 1u) << seconds;
    }
  }
}
