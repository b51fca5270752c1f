/*
 * Checks a camera shake that moves the camera's local position a little for a number of steps and
 * then returns it to rest. Requests go through static calls to the first live VibrateCamera, which
 * keeps the rest position and the step count; the requested length and the running flag are static
 * as well. The tests cover overlapping requests, the pause, stopping, and the loss of the
 * component.
 */
#include "game/presentation/effects/shake/VibrateCamera.h"

#include "KitWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

using namespace engine;
using namespace game;

namespace {

class VibrateCameraTest : public KitWorld {
 protected:
  void SetUp() override {
    KitWorld::SetUp();
    // These statics outlive a test, so each test starts from set values; a shake left running by
    // one would otherwise change the next.
    VibrateCamera::timeVibrate = 10;
    VibrateCamera::timeVibrateOld = 0;
    VibrateCamera::isVibrate = false;
    cam = GameObject::Create("Main Camera")->transform;
    cam->SetLocalPosition(rest);
    GameObject* go = GameObject::Create("VibrateCamera");
    go->SetActive(false);  // created once its scene values are set
    shake = go->AddComponent<VibrateCamera>();
    shake->transCameraVibrate = cam;
    go->SetActive(true);
  }

  // Steps until the running shake ends.
  int StepsToEnd() {
    int frames = 0;
    // The limit lies far above the longest shake of 195 steps and ends the loop if a shake never
    // does.
    while (VibrateCamera::IsVibrating() && frames < 1000) {
      Frame();
      ++frames;
    }
    return frames;
  }

  const Vector3 rest{1.0f, 2.0f, -10.0f};
  Transform* cam = nullptr;
  VibrateCamera* shake = nullptr;
};

TEST_F(VibrateCameraTest, ADefaultShakeRunsItsStepsNearRestAndEndsAtRest) {
  EXPECT_EQ(VibrateCamera::instan.Get(), shake);
  EXPECT_EQ(shake->posCamera, rest);
  VibrateCamera::ActionVibrateStatic();
  EXPECT_TRUE(VibrateCamera::IsVibrating());
  // The call itself takes step 1, so ten frames remain: nine for steps 2 to 10 and one that ends
  // the shake at rest.
  EXPECT_EQ(shake->count, 1);
  float largest = 0.0f;
  int frames = 0;
  while (VibrateCamera::IsVibrating() && frames < 100) {
    const Vector3 off = cam->LocalPosition() - rest;
    largest = std::max({largest, std::fabs(off.x), std::fabs(off.y)});
    EXPECT_EQ(off.z, 0.0f);
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 10);
  EXPECT_GT(largest, 0.0f);
  EXPECT_LE(largest, 0.03f);
  EXPECT_EQ(cam->LocalPosition(), rest);
}

TEST_F(VibrateCameraTest, ALongerRequestRestartsFromRest) {
  VibrateCamera::ActionVibrateStatic(10);
  Frames(4);  // 5 steps done, 5 left
  // The restart must not take the shaken position as the new rest, or the camera would end off its
  // place by up to 0.03 on an axis.
  VibrateCamera::ActionVibrateStatic(20);
  EXPECT_EQ(VibrateCamera::timeVibrateOld, 20);
  EXPECT_EQ(shake->posCamera, rest);
  EXPECT_EQ(shake->count, 1);
  EXPECT_EQ(StepsToEnd(), 20);
  EXPECT_EQ(cam->LocalPosition(), rest);
}

TEST_F(VibrateCameraTest, AShortRequestDuringALongShakeEndsItAtTheShortCount) {
  VibrateCamera::ActionVibrateStatic(80);
  Frames(2);
  ASSERT_EQ(shake->count, 3);
  // The shorter request lowers the limit but neither restarts the count nor replaces the stored
  // 80. At step 3 of 10 there are seven steps and the ending frame to go, which makes 8.
  VibrateCamera::ActionVibrateStatic(10);
  EXPECT_EQ(VibrateCamera::timeVibrateOld, 80);
  EXPECT_EQ(shake->count, 3);
  EXPECT_EQ(StepsToEnd(), 8);
  EXPECT_EQ(shake->count, 10);
  EXPECT_EQ(cam->LocalPosition(), rest);
}

TEST_F(VibrateCameraTest, StepsAreCappedAtTheLongestShake) {
  for (int asked : {195, 196, 300}) {
    SCOPED_TRACE(asked);
    VibrateCamera::ActionVibrateStatic(asked);
    EXPECT_EQ(VibrateCamera::timeVibrate, 195);
    EXPECT_EQ(StepsToEnd(), 195);
  }
}

TEST_F(VibrateCameraTest, TheShakeStandsStillWhileThePauseHolds) {
  VibrateCamera::ActionVibrateStatic(5);
  // Only step 1 has been taken when the pause begins, so all 5 frames are still due after it.
  Time::SetTimeScale(0.0f);
  Frames(20);
  EXPECT_EQ(shake->count, 1);
  EXPECT_TRUE(VibrateCamera::IsVibrating());
  Time::SetTimeScale(1.0f);
  EXPECT_EQ(StepsToEnd(), 5);
}

TEST_F(VibrateCameraTest, StopPutsTheCameraAtRestAndWithoutAShakeChangesNothingElse) {
  VibrateCamera::ActionVibrateStatic(30);
  Frames(3);
  VibrateCamera::StopVibrateStatic();
  EXPECT_FALSE(VibrateCamera::IsVibrating());
  EXPECT_EQ(cam->LocalPosition(), rest);
  Frames(5);
  EXPECT_EQ(cam->LocalPosition(), rest);

  // No shake running: back to the last rest position, nothing more.
  const int count = shake->count;
  cam->SetLocalPosition({7, 7, -10});
  VibrateCamera::StopVibrateStatic();
  EXPECT_EQ(cam->LocalPosition(), rest);
  EXPECT_EQ(shake->count, count);
  EXPECT_FALSE(VibrateCamera::IsVibrating());
}

TEST_F(VibrateCameraTest, AShakeCutOffWithItsObjectLeavesTheCameraAtRest) {
  VibrateCamera::ActionVibrateStatic(30);
  Frames(3);
  // Switching off ends the shake at once, without a frame. The camera is a separate object and
  // would otherwise keep its last offset.
  shake->gameObject->SetActive(false);
  EXPECT_FALSE(VibrateCamera::IsVibrating());
  EXPECT_EQ(cam->LocalPosition(), rest);
  shake->gameObject->SetActive(true);
  VibrateCamera::ActionVibrateStatic(30);
  Frames(3);
  Engine::Destroy(shake->gameObject);
  Frame();
  EXPECT_FALSE(VibrateCamera::IsVibrating());
  EXPECT_EQ(cam->LocalPosition(), rest);
}

TEST_F(VibrateCameraTest, WithoutAShakeComponentTheStaticCallsDoNothing) {
  Engine::Destroy(shake->gameObject);
  Frame();
  VibrateCamera::timeVibrate = 10;
  VibrateCamera::ActionVibrateStatic(40);
  VibrateCamera::ActionVibrateStatic();
  VibrateCamera::StopVibrateStatic();
  EXPECT_EQ(VibrateCamera::timeVibrate, 10);
  EXPECT_FALSE(VibrateCamera::IsVibrating());
}

TEST_F(VibrateCameraTest, TheFirstLiveComponentIsTheOneUsed) {
  GameObject* go = GameObject::Create("Second");
  auto* second = go->AddComponent<VibrateCamera>();
  second->tVibrate = 50;
  EXPECT_EQ(VibrateCamera::instan.Get(), shake);
  VibrateCamera::ActionVibrateStatic();
  EXPECT_EQ(VibrateCamera::timeVibrateOld, 10);
}

}  // namespace
