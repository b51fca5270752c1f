/*
 * Drives an Animator frame by frame and checks which state plays and on which frame its events
 * reach components. Each test builds an AnimatorController from states, events and transitions,
 * hands it to the animator with SetController, then calls Frames to advance. Events go by name
 * through AnimationEvents to the Receiver components on the same object, which log each call with
 * its frame number. The expected numbers rest on a step of 1/49 second per frame. Later tests
 * build the controller from JSON or load it as an asset.
 */
#include "engine/animation/Animator.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TestWorld.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Records the frame of every event it receives.
class Receiver : public Behaviour {
 public:
  void KeyAction() { Note("KeyAction"); }
  void KeyAction2() { Note("KeyAction2"); }
  void OffThis() {
    Note("OffThis");
    gameObject->SetActive(false);
  }
  std::vector<std::pair<std::string, int64_t>> calls;
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& c : calls) n += c.first == name ? 1 : 0;
    return n;
  }
  // Gives the absolute frame number of the first call, or -1 if there was none, so tests that
  // start later must add their own starting frame.
  int64_t FirstFrame(const std::string& name) const {
    for (const auto& c : calls) {
      if (c.first == name) return c.second;
    }
    return -1;
  }

 protected:
  // Every handler reports here. The mirror goes up for any name, while calls keeps the names
  // apart.
  void Note(const std::string& name) {
    calls.emplace_back(name, Time::FrameCount());
    if (mirror) ++*mirror;
  }

 public:
  // Counts calls where the test can read them after this component is gone.
  int* mirror = nullptr;
};

// Destroys another component from inside an animation event.
class Killer : public Behaviour {
 public:
  // Runs while the animator is still delivering events, so the victim disappears in the middle of
  // that work.
  void Kill() { Engine::Destroy(victim.Get()); }
  Handle<Component> victim;
};

// KeyAction is not virtual, so this one only hides the base version. Which of the two an event
// runs depends on the registration for the component's type.
class LoudReceiver : public Receiver {
 public:
  void KeyAction() { Note("Loud"); }
};

class AnimatorTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // Each registration ties an event name to a handler of one component type. KeyAction is
    // registered for both Receiver and LoudReceiver, which lets a test check that a derived
    // component is called once and through its own handler.
    AnimationEvents::Register<Receiver>("KeyAction", &Receiver::KeyAction);
    AnimationEvents::Register<Receiver>("KeyAction2", &Receiver::KeyAction2);
    AnimationEvents::Register<Receiver>("OffThis", &Receiver::OffThis);
    AnimationEvents::Register<LoudReceiver>("KeyAction", &LoudReceiver::KeyAction);
    AnimationEvents::Register<Killer>("Kill", &Killer::Kill);
    obj = GameObject::Create("Door");
    receiver = obj->AddComponent<Receiver>();
    animator = obj->AddComponent<Animator>();
  }
  GameObject* obj = nullptr;
  Receiver* receiver = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EventsFireOnTheFrameTheirGameTimeIsReached) {
  // An event fires on the first frame whose state time reaches it. For 0.5 s, 24/49 is 0.490 and
  // 25/49 is 0.510, hence frame 25; at double speed 12 frames give 0.490 and 13 give 0.531. The
  // 10/49 case falls exactly on a frame and must not slip to the eleventh.
  struct Case {
    float time;
    float timeScale;
    int64_t frame;  // -1: never within 100 frames
  } cases[] = {
      {0.0f, 1.0f, 1},           {0.5f, 1.0f, 25}, {0.5f, 2.0f, 13},
      {0.5f, 0.0f, -1},          {1.0f, 1.0f, 49}, {AnimationEventDef::kAtEnd, 1.0f, 98},
      {10.0f / 49.0f, 1.0f, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "event at " << c.time << " scale " << c.timeScale);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Close", 2.0f);
    controller->AddEvent("Close", c.time, "KeyAction");
    Time::SetTimeScale(c.timeScale);
    receiver->calls.clear();
    // Earlier cases have already moved the frame counter on, so the expected frame is counted from
    // here.
    int64_t start = Time::FrameCount();
    // Setting a controller starts its default state from time zero, which lets one animator serve
    // all the cases.
    animator->SetController(controller);
    Frames(100);
    EXPECT_EQ(receiver->Count("KeyAction"), c.frame < 0 ? 0 : 1);
    EXPECT_EQ(receiver->FirstFrame("KeyAction"), c.frame < 0 ? -1 : start + c.frame);
  }
}

TEST_F(AnimatorTest, LoopingStateFiresOnEveryPassAndNonLoopingHolds) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Spin", 0.5f, true).events = {{0.25f, "KeyAction"}, {AnimationEventDef::kAtEnd, "KeyAction2"}};
  controller->AddState("Once", 0.5f).events = {{AnimationEventDef::kAtEnd, "KeyAction2"}};
  animator->SetController(controller);
  // The fourth pass ends exactly on frame 98, and its end event must still be counted.
  Frames(98);  // 2 s: four passes
  EXPECT_EQ(receiver->Count("KeyAction"), 4);
  EXPECT_EQ(receiver->Count("KeyAction2"), 4);
  // Normalized time is not wrapped at the end of a pass: 2 s over a length of 0.5 s gives 4.
  EXPECT_NEAR(animator->NormalizedTime(), 4.0f, 1e-4f);

  animator->Play("Once");
  receiver->calls.clear();
  Frames(98);
  EXPECT_EQ(receiver->Count("KeyAction2"), 1);
  EXPECT_EQ(animator->CurrentStateName(), "Once");
  // The time runs on past the end although the state is held, and the end event must not fire
  // again because of it.
  EXPECT_GT(animator->NormalizedTime(), 1.0f);
}

// A looping state far shorter than a frame fires a capped number of passes each frame,
// however short it is (a pass index beyond 64-bit range must not break the count).
TEST_F(AnimatorTest, VeryShortLoopingStateFiresTheSameCappedPassesWhateverItsLength) {
  std::vector<int> perFrame;
  // One frame holds about 20,000 passes of the first length and about 2e23 of the second, which is
  // more than a 64-bit integer can hold.
  for (float length : {1e-6f, 1e-25f}) {
    SCOPED_TRACE(length);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Buzz", length, true).events = {{0.0f, "KeyAction"}};
    animator->SetController(controller);
    receiver->calls.clear();
    Frames(1);
    perFrame.push_back(receiver->Count("KeyAction"));
    Frames(1);
    // The cap applies to each frame anew, so a second frame adds the same number again.
    EXPECT_EQ(receiver->Count("KeyAction"), 2 * perFrame.back());
  }
  EXPECT_GT(perFrame[0], 1);
  EXPECT_EQ(perFrame[1], perFrame[0]);
}

TEST_F(AnimatorTest, TriggerAndBoolTransitions) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Idle", 1.0f, true);
  controller->AddState("Attack", 0.5f).events = {{0.0f, "KeyAction"}};
  controller->AddState("Tap", 1.0f, true);
  controller->AddState("Lost", 1.0f);
  controller->AddTransition("Idle", "Attack", {AnimatorCondition::Trigger("isAttack")});
  // Has no condition: the state is left once it has played through.
  controller->AddTransition("Attack", "Idle").hasExitTime = true;
  controller->AddTransition("Idle", "Tap", {AnimatorCondition::Bool("isClick", true)});
  controller->AddTransition("Tap", "Idle", {AnimatorCondition::Bool("isClick", false)});
  controller->AddTransition(AnimatorTransitionDef::kAnyState, "Lost", {AnimatorCondition::Trigger("isLost")});
  animator->SetController(controller);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");

  animator->SetTrigger("isAttack");
  EXPECT_TRUE(animator->GetTrigger("isAttack"));
  Frames(1);
  // The trigger is taken and the new state advances within the same frame, so its event at time
  // zero has fired too.
  EXPECT_EQ(animator->CurrentStateName(), "Attack");
  EXPECT_FALSE(animator->GetTrigger("isAttack"));  // used up
  EXPECT_EQ(receiver->Count("KeyAction"), 1);
  Frames(24);  // 0.5 s reached on this frame's advance
  EXPECT_EQ(animator->CurrentStateName(), "Attack");
  // Transitions are tested before the time advances. The 25th frame of Attack brings it to 25/49
  // s, past its 0.5 s length, and the exit is seen on the frame after.
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");

  animator->SetBool("isClick", true);
  EXPECT_TRUE(animator->GetBool("isClick"));
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Tap");
  Frames(10);
  EXPECT_EQ(animator->CurrentStateName(), "Tap");  // a bool stays set
  animator->SetBool("isClick", false);
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");

  animator->SetTrigger("isAttack");
  // A trigger withdrawn before the next frame leaves no trace, since transitions are tested during
  // a frame and not when it is set.
  animator->ResetTrigger("isAttack");
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");

  animator->SetTrigger("isLost");
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Lost");
  animator->SetTrigger("isLost");  // any state never re-enters the state that plays
  Frames(5);
  // One step on the frame that entered Lost and five since. A re-entry would have put the time
  // back to zero.
  EXPECT_NEAR(animator->StateTime(), 6.0f / 49.0f, 1e-5f);

  // Unknown names are logged and change nothing.
  animator->SetBool("isNothing", true);
  EXPECT_FALSE(animator->GetBool("isNothing"));
  animator->Play("Nowhere");
  EXPECT_EQ(animator->CurrentStateName(), "Lost");
  animator->Play("Attack");
  EXPECT_EQ(animator->CurrentStateName(), "Attack");
  // Play switches at once, without waiting for a frame, and starts the state at zero.
  EXPECT_FLOAT_EQ(animator->StateTime(), 0.0f);
}

TEST_F(AnimatorTest, SwitchedOffAnimatorFiresNothingAndReplaysItsOpeningOnEnable) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter("isOff", AnimatorParameterKind::Bool, false);
  controller->AddState("Open", 0.5f).events = {{0.0f, "KeyAction2"}, {0.4f, "KeyAction"}};
  controller->AddState("Other", 0.5f);
  animator->SetController(controller);
  Frames(1);
  EXPECT_EQ(receiver->Count("KeyAction2"), 1);

  // Switching off the component and switching off its object must behave alike.
  for (bool objectOff : {false, true}) {
    SCOPED_TRACE(objectOff ? "object off" : "animator off");
    receiver->calls.clear();
    animator->Play("Open");
    animator->SetBool("isOff", true);
    Frames(5);
    if (objectOff) {
      obj->SetActive(false);
    } else {
      animator->SetEnabled(false);
    }
    float frozen = animator->StateTime();
    Frames(100);
    EXPECT_EQ(receiver->Count("KeyAction"), 0);
    EXPECT_FLOAT_EQ(animator->StateTime(), frozen);
    // A state chosen while the animator is off does not last: enabling goes back to the default
    // state at time zero and gives parameters their default values, so isOff reads false again.
    animator->Play("Other");
    if (objectOff) {
      obj->SetActive(true);
    } else {
      animator->SetEnabled(true);
    }
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.0f);
    EXPECT_FALSE(animator->GetBool("isOff"));
    // The event at 0.4 s needs 20 frames, since 19/49 is 0.388 and 20/49 is 0.408. Time left over
    // from before the switch would make it fire earlier.
    Frames(20);
    EXPECT_EQ(receiver->Count("KeyAction2"), 2);  // the replay before, and this one
    EXPECT_EQ(receiver->Count("KeyAction"), 1);
  }
}

TEST_F(AnimatorTest, EventsReachEveryRegisteredComponentAndSkipDestroyedOnes) {
  auto* killer = obj->AddComponent<Killer>();
  auto* loud = obj->AddComponent<LoudReceiver>();
  auto* second = obj->AddComponent<Receiver>();
  int secondCalls = 0;
  // The component's own call list goes away with it, so its calls are counted in a local variable
  // that outlives it.
  second->mirror = &secondCalls;
  killer->victim = second;
  auto controller = std::make_shared<AnimatorController>();
  // At 1/49 s a frame these times fall on frames 5, 10 and 15. Nothing here registers a handler
  // for Vibrate, and the events after it must still arrive. Kill and the second KeyAction share a
  // time, so their listed order decides that the victim is gone first.
  controller->AddState("A", 1.0f).events = {
      {0.1f, "KeyAction"}, {0.2f, "Vibrate"}, {0.3f, "Kill"}, {0.3f, "KeyAction"}};
  animator->SetController(controller);
  Frames(6);
  EXPECT_EQ(receiver->Count("KeyAction"), 1);
  EXPECT_EQ(secondCalls, 1);
  EXPECT_EQ(loud->Count("Loud"), 1);  // its own operation, once
  EXPECT_EQ(loud->Count("KeyAction"), 0);

  // The second receiver is destroyed by the event just before the next KeyAction.
  Frames(20);
  EXPECT_EQ(receiver->Count("KeyAction"), 2);
  EXPECT_EQ(loud->Count("Loud"), 2);
  EXPECT_EQ(secondCalls, 1);
}

TEST_F(AnimatorTest, AnEventThatHidesTheObjectStopsTheRest) {
  auto controller = std::make_shared<AnimatorController>();
  // Both events are due on the same frame, so the second would fire if the animator did not look
  // again after each event whether its object is active.
  controller->AddState("A", 1.0f).events = {{0.1f, "OffThis"}, {0.1f, "KeyAction"}};
  animator->SetController(controller);
  Frames(10);
  EXPECT_EQ(receiver->Count("OffThis"), 1);
  EXPECT_EQ(receiver->Count("KeyAction"), 0);
  EXPECT_FALSE(obj->ActiveSelf());
}

// An event time may be a number of seconds or the words "start" and "end". A transition from "*"
// can leave any state, and isFinish is true by default, so setting isAppear is enough to take it.
constexpr const char* kDoorJson = R"({
  "defaultState": "Ani_LoadOpen1",
  "parameters": [ {"name": "isAppear", "type": "trigger"}, {"name": "isFinish", "type": "bool", "default": true} ],
  "states": [
    {"name": "Ani_LoadOpen1", "length": 0.5, "events": [ {"time": "end", "function": "KeyAction2"} ]},
    {"name": "Ani_LoadClose", "length": 1.0, "events": [ {"time": "start", "function": "KeyAction"},
                                                         {"time": 0.25, "function": "KeyAction"} ]},
    {"name": "Idle", "length": 2.0, "loop": true}
  ],
  "transitions": [
    {"from": "Ani_LoadOpen1", "to": "Idle", "exitTime": 1.0},
    {"from": "*", "to": "Ani_LoadClose", "conditions": [ {"trigger": "isAppear"}, {"bool": "isFinish", "value": true} ]}
  ]
})";

TEST_F(AnimatorTest, ControllerFromJson) {
  auto controller = AnimatorController::FromJson(nlohmann::ordered_json::parse(kDoorJson));
  ASSERT_NE(controller, nullptr);
  ASSERT_EQ(controller->states.size(), 3u);
  // The word "end" has become the state's own length by the time loading is done.
  EXPECT_FLOAT_EQ(controller->states[0].events[0].time, 0.5f);
  EXPECT_TRUE(controller->states[2].loop);
  animator->SetController(controller);
  EXPECT_EQ(animator->CurrentStateName(), "Ani_LoadOpen1");
  EXPECT_TRUE(animator->GetBool("isFinish"));
  Frames(25);
  EXPECT_EQ(receiver->FirstFrame("KeyAction2"), 25);
  // The exit time counts lengths of the state, not seconds: 1.0 means 0.5 s here, which frame 25
  // reaches and frame 26 acts on. One full second would have taken until frame 50.
  Frames(1);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  animator->SetTrigger("isAppear");
  // The event at 0.25 s needs 13 frames, as 12/49 is 0.245 and 13/49 is 0.265. The other one fires
  // on the first.
  Frames(13);
  EXPECT_EQ(animator->CurrentStateName(), "Ani_LoadClose");
  EXPECT_EQ(receiver->Count("KeyAction"), 2);
}

TEST_F(AnimatorTest, BadControllerDataIsRefusedOrRepaired) {
  // Refused as a whole: a top level that is no object, states that are no list, a state without a
  // name, an unknown time word and an unknown parameter type.
  for (const char* bad : {R"([1, 2])", R"({"states": 3})", R"({"states": [ {"length": 1} ]})",
                          R"({"states": [ {"name": "A", "events": [ {"time": "middle", "function": "F"} ]} ]})",
                          R"({"parameters": [ {"name": "p", "type": "float"} ], "states": []})"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(AnimatorController::FromJson(nlohmann::ordered_json::parse(bad)), nullptr);
  }
  // Smaller errors are mended instead. An unknown default falls back to the first state, a
  // negative length becomes 0 and ends the looping, an event time of 9 is cut to that length, and
  // the transition to a state that does not exist is dropped.
  auto repaired = AnimatorController::FromJson(nlohmann::ordered_json::parse(R"({
    "defaultState": "Missing",
    "states": [ {"name": "A", "length": -3, "loop": true, "events": [ {"time": 9, "function": "KeyAction"} ]} ],
    "transitions": [ {"from": "A", "to": "Nowhere"}, {"from": "A", "to": "A", "conditions": [ {"trigger": "t"} ]} ]
  })"));
  ASSERT_NE(repaired, nullptr);
  EXPECT_EQ(repaired->DefaultStateIndex(), 0);
  EXPECT_FLOAT_EQ(repaired->states[0].length, 0.0f);
  EXPECT_FALSE(repaired->states[0].loop);
  EXPECT_FLOAT_EQ(repaired->states[0].events[0].time, 0.0f);
  EXPECT_EQ(repaired->transitions.size(), 1u);
  ASSERT_NE(repaired->Parameter("t"), nullptr);  // declared by its condition
  animator->SetController(repaired);
  Frames(3);
  // A state of zero length still fires its event, and just once over three frames.
  EXPECT_EQ(receiver->Count("KeyAction"), 1);

  // An empty controller plays nothing.
  animator->SetController(std::make_shared<AnimatorController>());
  Frames(3);
  EXPECT_EQ(animator->CurrentStateName(), "");
}

TEST_F(AnimatorTest, ControllerLoadsFromAnAsset) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / ("td_anim_" + std::to_string(::getpid()));
  fs::create_directories(root / "Animation");
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // load.
  std::ofstream(root / "Animation" / "Door.json") << kDoorJson;
  std::string oldRoot = Assets::Root();
  Assets::SetRoot(root.string());
  auto controller = AnimatorController::Load("animation/door");
  EXPECT_EQ(AnimatorController::Load("animation/none"), nullptr);
  // The asset root is shared by the whole process. It is put back before the ASSERT below, which
  // would leave the test early if it failed.
  Assets::SetRoot(oldRoot);
  fs::remove_all(root);
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->defaultState, "Ani_LoadOpen1");
}

}  // namespace
