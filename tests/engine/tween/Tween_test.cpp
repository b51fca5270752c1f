/*
 * Checks the easing curves by themselves, then runs tweens on a GameObject frame by frame. A test
 * starts a tween, steps the world with Frames and compares the transform with a value worked out
 * from the number of frames. The other half is about endings: completion, cancelling, destroyed
 * objects or owners, and completion state that starts new tweens while it is being dropped.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <memory>

#include "TestWorld.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Expected positions are counted in this step, so it has to equal the time that Frames advances
// per frame.
constexpr float kFrame = 1.0f / 49.0f;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutBack}) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_NEAR(Eased(e, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Eased(e, 1.0f), 1.0f, 1e-6f);
    // Times outside 0 to 1 are clamped, so a late frame cannot carry a curve past its end.
    EXPECT_NEAR(Eased(e, -3.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(Eased(e, 7.0f), 1.0f, 1e-6f);
  }
  // Middle values tell the curves apart, since they share their ends. InOutQuad at 0.25 is 2 *
  // 0.25 * 0.25 = 0.125, and OutBack is already above 1 halfway because it overshoots before
  // settling.
  struct Mid {
    Ease ease;
    float t;
    float value;
  } mids[] = {{Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
              {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::OutBack, 0.5f, 1.0876975f}};
  for (const Mid& m : mids) EXPECT_NEAR(Eased(m.ease, m.t), m.value, 1e-5f);
}

class TweenTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    obj = GameObject::Create("Panel");
  }
  GameObject* obj = nullptr;
};

// Values after n frames of 1/49 s; the frame a tween is made in counts.
TEST_F(TweenTest, ScaleFollowsItsEaseFrameByFrame) {
  // Starting from zero and going to one makes the scale equal to the eased fraction itself.
  obj->transform->SetLocalScale(Vector3::Zero());
  int completed = 0;
  Tween::Scale(obj, Vector3::One(), 0.3f).SetEase(Ease::InQuad).OnComplete([&] { ++completed; });
  for (int n = 1; n <= 20; ++n) {
    Frames(1);
    float t = std::min(1.0f, n * kFrame / 0.3f);
    ASSERT_NEAR(obj->transform->LocalScale().x, t * t, 1e-5f) << "frame " << n;
    // 0.3 s is 14.7 frames, so frame 15 is the first one past the end. The tween stops there, and
    // the completion count has to stay at 1 for the remaining frames.
    EXPECT_EQ(Tween::IsTweening(obj), n < 15) << "frame " << n;
    EXPECT_EQ(completed, n < 15 ? 0 : 1) << "frame " << n;
  }
  EXPECT_EQ(obj->transform->LocalScale(), Vector3::One());
}

TEST_F(TweenTest, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
  struct Case {
    bool realTime;
    float timeScale;
    int frames;
    float expected;
  } cases[] = {
      {false, 1.0f, 10, 10 * kFrame}, {false, 0.0f, 10, 0.0f},       {false, 2.0f, 10, 20 * kFrame},
      {true, 0.0f, 10, 10 * kFrame},  {true, 2.0f, 10, 10 * kFrame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "real " << c.realTime << " scale " << c.timeScale);
    obj->transform->SetPosition(Vector3::Zero());
    Time::SetTimeScale(c.timeScale);
    // One unit in one second without an ease set: the x position is the elapsed time, so double
    // game time gives 20 frames' worth after 10.
    auto ref = Tween::Move(obj, Vector3(1, 0, 0), 1.0f).SetRealTime(c.realTime);
    Frames(c.frames);
    EXPECT_NEAR(obj->transform->Position().x, c.expected, 1e-5f);
    // At most about 0.41 s of the second has passed, so the tween would go on moving the object in
    // the next case.
    ref.Cancel();
  }
}

TEST_F(TweenTest, LocalAndWorldMovesUnderAParent) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform->SetPosition(Vector3(10, 0, 0));
  obj->transform->SetParent(parent->transform, false);
  Tween::MoveLocal(obj, Vector3(0, 2, 0), 0.1f);
  // 0.1 s is 4.9 frames, so five frames finish the move.
  Frames(5);
  EXPECT_NEAR(obj->transform->LocalPosition().y, 2.0f, 1e-5f);
  EXPECT_NEAR(obj->transform->Position().x, 10.0f, 1e-5f);
  Tween::Move(obj, Vector3(0, 0, 0), 0.1f);
  Frames(5);
  // The target is a world position: with the parent at 10, reaching world x 0 takes a local x of
  // -10.
  EXPECT_NEAR(obj->transform->LocalPosition().x, -10.0f, 1e-4f);
}

// A press pulse: to 0.9 and back in two passes of 0.03 s on real time.
TEST_F(TweenTest, PingPongGoesThereAndBackThenCompletesOnce) {
  // With game time stopped, the pulse moves only because it runs on real time.
  Time::SetTimeScale(0.0f);
  int completed = 0;
  Tween::Scale(obj, Vector3(0.9f, 0.9f, 0.9f), 0.06f).SetLoop(TweenLoop::PingPong, 2).SetRealTime().OnComplete([&] {
    ++completed;
  });
  // Passes end at 0.06 s (frame 3) and 0.12 s (frame 6).
  for (int n = 1; n <= 7; ++n) {
    Frames(1);
    float t = n * kFrame;
    // Time past the end of a pass counts towards the next. Frame 4 is at 0.0816 s, 0.0216 s into
    // the way back, so toward is about 0.64 and the scale about 0.936.
    float toward = t < 0.06f ? t / 0.06f : (t < 0.12f ? 1.0f - (t - 0.06f) / 0.06f : 0.0f);
    ASSERT_NEAR(obj->transform->LocalScale().x, 1.0f - 0.1f * toward, 1e-5f) << "frame " << n;
    EXPECT_EQ(completed, n < 6 ? 0 : 1) << "frame " << n;
  }
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(Tween::IsTweening(obj));
}

TEST_F(TweenTest, RestartLoopJumpsBackAndForeverNeverCompletes) {
  obj->transform->SetPosition(Vector3::Zero());
  int completed = 0;
  Tween::Move(obj, Vector3(1, 0, 0), 10 * kFrame).SetLoop(TweenLoop::Restart, TweenRef::kForever).OnComplete([&] {
    ++completed;
  });
  Frames(13);
  // A pass lasts ten frames, so after 13 the object is three tenths into the second pass.
  EXPECT_NEAR(obj->transform->Position().x, 0.3f, 1e-4f);
  Frames(500);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(Tween::IsTweening(obj));
}

TEST_F(TweenTest, CancelAndDestroyEndWithoutCompletion) {
  int completed = 0;
  auto a = Tween::Scale(obj, Vector3(2, 2, 2), 0.5f).OnComplete([&] { ++completed; });
  Tween::Move(obj, Vector3(3, 0, 0), 0.5f).OnComplete([&] { ++completed; });
  EXPECT_EQ(Tween::ActiveCount(), 2);
  // Cancelling through the reference ends that one tween; the move on the same object runs on
  // until Cancel is called with the object.
  a.Cancel();
  EXPECT_FALSE(a.IsActive());
  Frames(5);
  Tween::Cancel(obj);
  EXPECT_FALSE(Tween::IsTweening(obj));

  GameObject* other = GameObject::Create("Other");
  auto b = Tween::Scale(other, Vector3(2, 2, 2), 0.5f).OnComplete([&] { ++completed; });
  Frames(5);
  Engine::Destroy(other);
  // The reference is inactive right after Destroy, without a frame in between.
  EXPECT_FALSE(b.IsActive());
  // 50 frames is well past the 0.5 s of these tweens, so a completion that was still pending would
  // have run.
  Frames(50);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, CompletionWithDestroyedOwnerIsDropped) {
  GameObject* owner = GameObject::Create("Owner");
  int completed = 0;
  // The second argument ties the completion call to an owner. With the owner gone the call is
  // dropped, but the tween still reaches its target.
  Tween::Scale(obj, Vector3(2, 2, 2), 0.1f).OnComplete([&] { ++completed; }, owner);
  Engine::Destroy(owner);
  Frames(10);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(obj->transform->LocalScale(), Vector3(2, 2, 2));
}

// A completion call's captured state that starts a tween when it goes.
struct TweensOnDestruction {
  Handle<GameObject> target;
  int* started = nullptr;
  ~TweensOnDestruction() {
    if (target && Tween::Move(target.Get(), Vector3(1, 0, 0), 1.0f).IsActive()) ++*started;
  }
};

TEST_F(TweenTest, DroppedCompletionStateMayStartTweens) {
  GameObject* other = GameObject::Create("Other");
  int started = 0;
  auto make = [&] {
    for (int i = 0; i < 20; ++i) {
      // After each pass of the loop the completion call holds the last reference, so the
      // destructor runs at the moment the tween lets go of that call.
      auto state = std::make_shared<TweensOnDestruction>();
      state->target = other;
      state->started = &started;
      Tween::Scale(obj, Vector3(2, 2, 2), 1.0f).OnComplete([state] { (void)state; });
    }
  };
  make();
  // Each dropped call adds a tween on the other object, so the walk has to cope with the
  // collection growing under it.
  Tween::Cancel(obj);  // drops twenty completion calls while walking the tweens
  EXPECT_EQ(started, 20);
  make();
  Engine::Destroy(obj);
  Frames(2);  // the tweens of the destroyed object are swept in the frame
  EXPECT_EQ(started, 40);
  // Both batches of twenty run for 1 s and only two frames have passed, so none has ended.
  EXPECT_EQ(Tween::ActiveCount(), 40);
}

TEST_F(TweenTest, ZeroTimeAndMissingObject) {
  Tween::Scale(obj, Vector3(3, 3, 3), 0.0f);
  // A tween of zero time is applied in the next frame and not inside the call, so it still counts
  // as running here.
  EXPECT_TRUE(Tween::IsTweening(obj));
  Frames(1);
  EXPECT_EQ(obj->transform->LocalScale(), Vector3(3, 3, 3));
  EXPECT_FALSE(Tween::IsTweening(obj));
  // A missing object gives an inactive reference whose setters can still be chained, so callers
  // need no check of their own.
  EXPECT_FALSE(Tween::Scale(nullptr, Vector3::One(), 1.0f).SetEase(Ease::OutBack).IsActive());
}

}  // namespace
