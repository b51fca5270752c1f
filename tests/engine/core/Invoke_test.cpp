/*
 * Checks calls put off by time or to the next frame, and destruction after a delay. Delayed and
 * repeating calls run on game time, so the time scale stretches or stops them, whereas a
 * next-frame call runs even while the scale is 0. Lambdas count or record the calls while Frames
 * moves the world on.
 */
#include "TestWorld.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {
struct Caller : Behaviour {};
using InvokeTest = TestWorld;
}  // namespace

TEST_F(InvokeTest, DelayedCallSurvivesSwitchOffAndDiesWithObject) {
  auto* c = GameObject::Create("c")->AddComponent<Caller>();
  int fired = 0;
  c->Invoke("Hide", 0.5f, [&] { ++fired; });
  // Switching the object off does not drop the pending call; destroying it, as done with d below,
  // does.
  c->gameObject->SetActive(false);
  Frames(25);
  EXPECT_EQ(fired, 1);

  auto* d = GameObject::Create("d")->AddComponent<Caller>();
  d->Invoke("Hide", 0.5f, [&] { ++fired; });
  Engine::Destroy(d->gameObject);
  Frames(30);
  EXPECT_EQ(fired, 1);
}

TEST_F(InvokeTest, RepeatingCallFollowsGameTimeAndCancels) {
  auto* c = GameObject::Create("c")->AddComponent<Caller>();
  int fired = 0;
  c->InvokeRepeating("Tick", 1.0f, 1.0f, [&] { ++fired; });
  Frames(49);
  EXPECT_EQ(fired, 1);
  Time::SetTimeScale(2.0f);
  Frames(49);
  // At speed 2 these 49 frames cover the game time of 98, enough for two more calls after the
  // first.
  EXPECT_EQ(fired, 3) << "twice as often at speed 2";
  Time::SetTimeScale(0.0f);
  Frames(100);
  EXPECT_EQ(fired, 3) << "stopped while paused";
  Time::SetTimeScale(1.0f);
  EXPECT_TRUE(c->IsInvoking("Tick"));
  c->CancelInvoke("Tick");
  EXPECT_FALSE(c->IsInvoking("Tick"));
  Frames(100);
  EXPECT_EQ(fired, 3);
}

TEST_F(InvokeTest, NewerCallDoesNotCancelOlderAndNextFrameCallsIgnoreTimeScale) {
  auto* c = GameObject::Create("c")->AddComponent<Caller>();
  std::vector<int> order;
  c->Invoke("Hide", 0.2f, [&] { order.push_back(1); });
  c->Invoke("Hide", 0.1f, [&] { order.push_back(2); });
  Frames(20);
  // Both calls share a name and both run, ordered by due time: the one at 0.1 comes before the one
  // at 0.2.
  EXPECT_EQ(order, (std::vector<int>{2, 1}));

  Time::SetTimeScale(0.0f);
  bool next = false;
  c->InvokeNextFrame([&] { next = true; });
  // The call must wait for the frame and not run inside InvokeNextFrame.
  EXPECT_FALSE(next);
  Frame();
  EXPECT_TRUE(next);
}

TEST_F(InvokeTest, TimedDestroy) {
  GameObject* obj = GameObject::Create("fx");
  Handle<GameObject> h(obj);
  Engine::Destroy(obj, 1.0f);
  Frames(48);
  // Checked a little before and a little after the due time, so the test does not hang on one
  // exact frame.
  EXPECT_TRUE(h);
  Frames(2);
  EXPECT_FALSE(h);
}
