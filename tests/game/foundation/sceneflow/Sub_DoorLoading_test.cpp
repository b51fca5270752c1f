/*
 * Checks the loading door from its first opening through closes, scene loads and duplicates,
 * counting frames at 49 to the second. A close ends by the animation or, failing that, by a forced
 * finish after five seconds, and whichever comes first runs the callback. The door object is kept
 * across scene loads, and the scene that was loaded decides how it opens again. Most tests call
 * OpenFirst before they close, so that the start delay is already behind them.
 */
#include "game/foundation/sceneflow/Sub_DoorLoading.h"

#include "FlowWorld.h"
#include "engine/core/Time.h"
#include "game/battle/Btn_Pause.h"
#include "game/battle/Btn_X2Speed.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/scenes/SceneKit.h"

namespace {

using engine::Engine;
using engine::GameObject;
using game::Sub_DoorLoading;
using game::TypeCloseDoor;

// A second of game time in frames, rounded up.
int FramesFor(float seconds) { return static_cast<int>(seconds * 49.0f) + 1; }

class SubDoorLoadingTest : public FlowWorld {
 protected:
  // The scenes are registered before the door is built, and each holds one marker object, so
  // nothing else in them can touch the door. A failed assertion here keeps the test body from
  // running with a null door.
  void SetUp() override {
    FlowWorld::SetUp();
    for (const char* name : {"StartGame", "ChooseMap", "PlayGame"})
      Engine::RegisterScene(name, [name] { GameObject::Create(std::string("Scene") + name); });
    game::SceneKit::BuildDoor();
    door = Sub_DoorLoading::instan.Get();
    ASSERT_NE(door, nullptr);
  }
  engine::Animator& Ani() { return *door->aniDoor; }
  game::DoorLoadScene::DoorLoading& Receiver() { return *door->doorLoadingScript; }
  GameObject* DoorObject() { return door->aniDoor->gameObject; }
  // The opening after the start delay, to the end of its animation.
  void OpenFirst() {
    // The extra 0.6 s covers the open animation. The assertion returns from this helper alone; the
    // calling test carries on after a failure.
    Frames(FramesFor(door->timeDelayWhenStart + 0.6f));
    ASSERT_TRUE(Sub_DoorLoading::IsOpenFinish());
  }

  Sub_DoorLoading* door = nullptr;
};

TEST_F(SubDoorLoadingTest, TheDoorIsClosedAtStartAndOpensAfterItsStartDelay) {
  EXPECT_TRUE(DoorObject()->ActiveSelf());
  EXPECT_TRUE(door->gameObject->IsKept());
  // Stops two frames short of the rounded-up delay; the three frames that follow then end one past
  // it, so the test does not depend on the exact frame of the change.
  Frames(FramesFor(door->timeDelayWhenStart) - 2);
  EXPECT_FALSE(Sub_DoorLoading::IsOpenFinish());
  EXPECT_FALSE(Ani().IsInState(Sub_DoorLoading::kStateOpen));
  Frames(3);
  EXPECT_TRUE(Ani().IsInState(Sub_DoorLoading::kStateOpen));
  Frames(FramesFor(0.5f));
  EXPECT_TRUE(Sub_DoorLoading::IsOpenFinish());
  EXPECT_FALSE(DoorObject()->ActiveSelf()) << "an open door is hidden";
}

TEST_F(SubDoorLoadingTest, ACloseShowsItsWordAndRunsItsCallbackOnceAtTheAnimationEnd) {
  OpenFirst();
  int calls = 0;
  std::string wordAtCall;
  // The word is read inside the callback because it has to be on the door by the time the caller
  // switches scenes.
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::selectMap, [&] {
    ++calls;
    wordAtCall = Receiver().texDoor->GetTex();
  });
  EXPECT_FALSE(Sub_DoorLoading::IsOpenFinish()) << "false during every close";
  EXPECT_TRUE(DoorObject()->ActiveSelf());
  EXPECT_TRUE(Ani().IsInState(Sub_DoorLoading::kStateClose));
  Frames(FramesFor(0.5f) + 1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(wordAtCall, "SELECT MAP");
  engine::Time::SetTimeScale(2.0f);  // as a new scene might set it
  // FramesFor(5.0f) is 246 frames, and the doubled time scale makes that about ten seconds of game
  // time. A forced finish still pending would have run by then and set the scale back to 1.
  Frames(FramesFor(5.0f));
  EXPECT_EQ(calls, 1) << "the forced finish is dropped";
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 2.0f);
}

TEST_F(SubDoorLoadingTest, AStuckCloseFinishesAfterFiveSecondsOfGameTime) {
  OpenFirst();
  int calls = 0;
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, [&] { ++calls; });
  Ani().SetEnabled(false);  // no animation events any more
  // 246 - 3 = 243 frames is about 4.96 s, just under the limit; the next three cross it.
  Frames(FramesFor(5.0f) - 3);
  EXPECT_EQ(calls, 0);
  Frames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Receiver().texDoor->GetTex(), "LOADING...");
  Frames(FramesFor(5.0f));
  EXPECT_EQ(calls, 1);
}

TEST_F(SubDoorLoadingTest, AnotherCloseRestartsWithItsOwnCallbackAndForcedFinish) {
  OpenFirst();
  int first = 0, second = 0;
  // With the animator off, the timer is the one way left for a close to end, so the counts show
  // which timer fired.
  Ani().SetEnabled(false);
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, [&] { ++first; });
  Frames(FramesFor(3.0f));
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::play, [&] { ++second; });
  // 148 frames passed before the second close and 123 follow, about 5.5 s since the first, whose
  // own timer would have run out. The second stands at 2.5 s, and the last 128 frames take it past
  // 5 s.
  Frames(FramesFor(2.5f));
  EXPECT_EQ(first + second, 0) << "the first forced finish was cancelled";
  Frames(FramesFor(2.6f));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(Receiver().texDoor->GetTex(), "PLAY");
}

TEST_F(SubDoorLoadingTest, ACloseResumesAPausedBattleAtSpeedOne) {
  OpenFirst();
  auto* pause = GameObject::Create("Btn_Pause")->AddComponent<game::Btn_Pause>();
  // Double speed is set before the pause, so a close that merely restored the earlier speed would
  // give 2 and not the expected 1.
  GameObject::Create("Btn_X2Speed")->AddComponent<game::Btn_X2Speed>()->X2Speed();
  pause->PauseGame("OnBoardBuyItem");
  ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading);
  EXPECT_FALSE(pause->IsPaused()) << "whatever lock held the pause";
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  // The finish sets 1 again when something changed it meanwhile.
  Frames(2);
  engine::Time::SetTimeScale(0.5f);
  // 59 frames at time scale 0.5 are about 0.6 s of game time, enough for the close animation to
  // end.
  Frames(FramesFor(1.2f));
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(SubDoorLoadingTest, AfterALoadTheDoorOpensByScene) {
  struct Row {
    const char* scene;
    // Frames after the load before the open animation plays (2 s is 98 frames).
    int framesBeforeAnimation;
    const char* state;
    bool indicator;
  };
  const Row rows[] = {{"ChooseMap", 1, Sub_DoorLoading::kStateOpen, false},
                      {"StartGame", 1, Sub_DoorLoading::kStateOpenStartGame, false},
                      {"PlayGame", 98, Sub_DoorLoading::kStateOpen, true}};
  OpenFirst();
  // A board opened once in the run hooks the scene loads.
  game::ControlClickPobup::AddPobupDisplayingCheckClick(game::TypePobup::Shop);
  for (const Row& r : rows) {
    // The callback holds a reference to the row; that is sound because the rows array outlives the
    // loop and the callback runs within this pass.
    Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, [&r] { Engine::LoadScene(r.scene); });
    // The close ends and the scene is loaded at the end of that frame.
    for (int i = 0; i < 60 && Engine::ActiveSceneName() != r.scene; ++i) Frames(1);
    ASSERT_EQ(Engine::ActiveSceneName(), r.scene);
    EXPECT_TRUE(game::ControlClickPobup::lisPobDisplaying().empty());
    EXPECT_EQ(door->objRunLoading->ActiveSelf(), r.indicator) << r.scene;
    // Stops one frame before the animation is due: 0 frames for a row of 1, 97 for PlayGame. The
    // single frame after the check must then start it.
    Frames(r.framesBeforeAnimation - 1);
    EXPECT_TRUE(Ani().IsInState(Sub_DoorLoading::kStateClose)) << r.scene << " still waits";
    Frames(1);
    EXPECT_TRUE(Ani().IsInState(r.state)) << r.scene;
    EXPECT_FALSE(Sub_DoorLoading::IsOpenFinish());
    // Waiting for the open door also prepares the next row, since the same door serves all three
    // scenes.
    Frames(FramesFor(0.8f));
    EXPECT_TRUE(Sub_DoorLoading::IsOpenFinish()) << r.scene;
  }
}

TEST_F(SubDoorLoadingTest, ALaterDoorGoesAwayAfterHalfTheStartDelay) {
  game::SceneKit::BuildDoor();
  Frames(1);
  EXPECT_EQ(Sub_DoorLoading::instan.Get(), door);
  // Both doors still exist after a frame, though instan stays with the first. The roots are
  // counted because instan alone would not show the later one.
  int doors = 0;
  for (GameObject* root : World().Roots()) doors += root->GetComponent<Sub_DoorLoading>() ? 1 : 0;
  EXPECT_EQ(doors, 2);
  Frames(FramesFor(door->timeDelayWhenStart * 0.5f));
  doors = 0;
  for (GameObject* root : World().Roots()) doors += root->GetComponent<Sub_DoorLoading>() ? 1 : 0;
  EXPECT_EQ(doors, 1);
  // The first door must still open on time after the later one has gone.
  OpenFirst();
}

// Derives from FlowWorld directly, so no door is built.
class NoDoorTest : public FlowWorld {};

TEST_F(NoDoorTest, WithoutADoorBothOperationsRunTheirCallbackAtOnce) {
  int calls = 0;
  // No frame is run in this test: without a door there is nothing to wait for, and a callback put
  // off to a later frame would leave the count at 0.
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  Sub_DoorLoading::OpenDoorStatic([&] { ++calls; });
  EXPECT_EQ(calls, 2);
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading);  // an empty callback is skipped
  EXPECT_FALSE(Sub_DoorLoading::IsOpenFinish());
}

}  // namespace
