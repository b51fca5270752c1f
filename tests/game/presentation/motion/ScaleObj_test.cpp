/*
 * Drives ScaleObj, RotateThisObj and MoveInLineAB frame by frame and compares scale, angle and
 * position with worked values. Scaling takes its first step inside the call that starts it, and
 * the callback comes when the target is written. The time scale is shared by all objects, so the
 * tests here that change it set it back to 1.
 */
#include "game/presentation/motion/ScaleObj.h"

#include "KitWorld.h"
#include "engine/core/Time.h"
#include "game/presentation/motion/MoveInLineAB.h"
#include "game/presentation/motion/RotateThisObj.h"

using namespace engine;
using namespace game;

namespace {

class ScaleObjTest : public KitWorld {
 protected:
  ScaleObj* MakeScaler(float from, float target, float speed) {
    GameObject* go = GameObject::Create("Info");
    // z differs from x and y so that a test can see that scaling leaves it alone.
    go->transform->SetLocalScale({from, from, 3});
    auto* s = go->AddComponent<ScaleObj>();
    s->scaleDefault = 1.0f;
    s->scaleTarget = target;
    s->speedScale = speed;
    return s;
  }
};

TEST_F(ScaleObjTest, StepsOnGameTimeAndCallsBackAtTheTarget) {
  ScaleObj* s = MakeScaler(1.0f, 2.0f, 0.25f);
  int calls = 0;
  s->ScaleToTarget([&] { ++calls; });
  EXPECT_FLOAT_EQ(s->transform->LocalScale().x, 1.25f);
  Time::SetTimeScale(0.0f);
  Frames(5);
  EXPECT_FLOAT_EQ(s->transform->LocalScale().x, 1.25f);
  Time::SetTimeScale(1.0f);
  Frames(1);
  // A constant step gives 1.5 here; a lerp of 0.25 would give 1.25 + 0.25 * 0.75 = 1.4375.
  EXPECT_FLOAT_EQ(s->transform->LocalScale().x, 1.5f);
  EXPECT_EQ(calls, 0);
  Frames(1);  // within 2 x speed: the target is written
  EXPECT_EQ(s->transform->LocalScale(), Vector3(2, 2, 3));
  EXPECT_EQ(calls, 1);
  // Already close: written at once, callback in the same call.
  s->scaleTarget = 2.3f;
  // From 2 to 2.3 just 0.3 is left, less than 2 x 0.25 = 0.5, so no frame is needed.
  s->ScaleToTarget([&] { ++calls; });
  EXPECT_EQ(calls, 2);
}

TEST_F(ScaleObjTest, InactiveObjectIgnoresScaleToTargetButScaleToDefaultShowsIt) {
  ScaleObj* s = MakeScaler(0.5f, 2.0f, 0.25f);
  s->gameObject->SetActive(false);
  int calls = 0;
  s->ScaleToTarget([&] { ++calls; });
  Frames(10);
  EXPECT_EQ(calls, 0);
  s->ScaleToDefault([&] { ++calls; });
  EXPECT_TRUE(s->gameObject->ActiveSelf());
  Frames(5);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(s->transform->LocalScale().x, 1.0f);
}

TEST_F(ScaleObjTest, PulseEndsWhenItsFirstCallbackHidesTheObject) {
  ScaleObj* s = MakeScaler(1.0f, 2.0f, 0.25f);
  int back = 0;
  s->ScaleToTargetAutoReturnDefault(
      0.1f, [&] { s->gameObject->SetActive(false); }, [&] { ++back; });
  Frames(20);
  EXPECT_EQ(back, 0);
  // Showing the object again must not bring back the return of the first pulse: back ends at 1,
  // from the second pulse alone, which also runs without a first callback.
  s->gameObject->SetActive(true);
  s->ScaleToTargetAutoReturnDefault(0.1f, nullptr, [&] { ++back; });
  Frames(30);
  EXPECT_EQ(back, 1);
  EXPECT_FLOAT_EQ(s->transform->LocalScale().x, 1.0f);
}

TEST_F(ScaleObjTest, ASpeedThatNeverArrivesWritesTheTargetWithOneLine) {
  for (bool constant : {true, false}) {
    SCOPED_TRACE(constant);
    warnings.clear();
    // A constant step of -0.5 would lead away from 5 and a lerp of 0 would stay at 1, so neither
    // gets there by stepping.
    ScaleObj* s = MakeScaler(1.0f, 5.0f, constant ? -0.5f : 0.0f);
    s->isMoveToWard = constant;
    int calls = 0;
    s->ScaleToTarget([&] { ++calls; });
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(s->transform->LocalScale().x, 5.0f);
    EXPECT_EQ(WarningsContaining("never reaches"), 1);
  }
}

TEST_F(ScaleObjTest, SpinnerFollowsTheTimeScale) {
  struct Case {
    bool unscaled;
    float timeScale;
    float degreesPerFrame;
  };
  // At time scale 0.2 no turn at all is expected, not 0.2 degrees a frame, while 2 doubles it to
  // 20 degrees in 10 frames. The unscaled spinner turns 10 degrees at that same scale of 2.
  for (const Case c :
       {Case{false, 0.2f, 0.0f}, Case{false, 2.0f, 2.0f}, Case{true, 2.0f, 1.0f}, Case{false, 1.0f, 1.0f}}) {
    SCOPED_TRACE(c.timeScale);
    auto* r = GameObject::Create("Spin")->AddComponent<RotateThisObj>();
    r->speedRotate = 1.0f;
    r->isUnTimeScale = c.unscaled;
    Time::SetTimeScale(c.timeScale);
    Frames(10);
    EXPECT_NEAR(r->transform->LocalEulerAngles().z, 10.0f * c.degreesPerFrame, 1e-3f);
    Engine::Destroy(r->gameObject);
  }
  Time::SetTimeScale(1.0f);
}

TEST_F(ScaleObjTest, LineWalkerGoesToMarkerAFirstThenPausesAndHeadsForB) {
  GameObject* a = GameObject::Create("A");
  a->transform->SetPosition({0, 0, 0});
  GameObject* b = GameObject::Create("B");
  b->transform->SetPosition({1, 0, 0});
  GameObject* go = GameObject::Create("Walker");
  go->transform->SetPosition({0.5f, 0, 0});
  auto* w = go->AddComponent<MoveInLineAB>();
  w->traPosA = a->transform;
  w->traPosB = b->transform;
  w->speedMove = 0.1f;
  w->timeIdle = 0.2f;
  Frames(5);  // 0.5 units at 0.1 a frame
  EXPECT_NEAR(go->transform->Position().x, 0.0f, 1e-5f);
  Frames(5);  // the pause
  EXPECT_NEAR(go->transform->Position().x, 0.0f, 1e-5f);
  // The 0.2 s pause lasts about 10 frames and 5 have passed, so about 5 of these 10 frames walk,
  // to x near 0.5.
  Frames(10);
  EXPECT_GT(go->transform->Position().x, 0.3f);
}

}  // namespace
