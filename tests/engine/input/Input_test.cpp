/*
 * Queues scripted pointer, touch, wheel, key and text events and checks what the input queries
 * report after each frame. Events take effect when the next frame is stepped, or on a chosen later
 * frame. Presses, releases, movement and wheel deltas then last for that one frame, so many tests
 * step an extra frame to see them disappear. Mouse and touch mirror each other: a finger drives
 * mouse button 0, and the mouse shows up as a touch.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/input/InputScript.h"

using namespace engine;

namespace {

struct PointerFrame {
  bool down, held, up;
};

class InputTest : public TestWorld {
 protected:
  // Reads mouse button 0, which the first finger drives as well, so one check serves both devices.
  PointerFrame Pointer() const {
    return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
  }
  void ExpectPointer(PointerFrame want, const char* when) const {
    PointerFrame got = Pointer();
    EXPECT_EQ(got.down, want.down) << when;
    EXPECT_EQ(got.held, want.held) << when;
    EXPECT_EQ(got.up, want.up) << when;
  }
  InputScript in;
};

// Mouse and finger must both give press, hold and release for exactly one frame each.
TEST_F(InputTest, PressHoldReleaseLastOneFrameEach) {
  for (bool finger : {false, true}) {
    SCOPED_TRACE(finger ? "finger" : "mouse");
    Vector2 p{100, 200};
    // The finger id, 7 here, must be the same in the release for it to end this touch.
    finger ? in.TouchDown(7, p) : in.PointerDown(p);
    Frame();
    ExpectPointer({true, true, false}, "press frame");
    EXPECT_EQ(Input::MousePosition(), p);
    Frame();
    ExpectPointer({false, true, false}, "hold frame");
    finger ? in.TouchUp(7, p) : in.PointerUp(p);
    Frame();
    ExpectPointer({false, false, true}, "release frame");
    Frame();
    ExpectPointer({false, false, false}, "after");
  }
}

TEST_F(InputTest, QuickTapWithinOneFrameIsNotLost) {
  // Queues the press and the release together; the release is held back one frame so that both can
  // be seen.
  in.Click({10, 10});
  Frame();
  ExpectPointer({true, true, false}, "press frame");
  Frame();
  ExpectPointer({false, false, true}, "release frame");
}

TEST_F(InputTest, ScriptedFramesAhead) {
  int64_t now = Time::FrameCount();
  in.At(now + 3).PointerDown({5, 5}).At(now + 5).PointerUp({5, 5});
  std::vector<PointerFrame> seen;
  for (int i = 0; i < 6; ++i) {
    Frame();
    seen.push_back(Pointer());
  }
  // Entry i holds frame now + 1 + i, so the press at now + 3 is entry 2 and the release at now + 5
  // is entry 4.
  EXPECT_TRUE(seen[2].down);
  EXPECT_FALSE(seen[1].held);
  EXPECT_TRUE(seen[3].held && !seen[3].down);
  EXPECT_TRUE(seen[4].up);
  EXPECT_FALSE(seen[5].held || seen[5].up);
}

TEST_F(InputTest, TouchPhasesAndCount) {
  in.TouchDown(1, {0, 0});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  in.TouchMove(1, {30, 40});
  in.TouchDown(2, {200, 0});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 2);  // the count changes while the first finger is down
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, 40));
  // A finger's movement is reported in plain position units, without the factor applied to the
  // mouse.
  EXPECT_EQ(Input::GetAxis("Mouse X"), 30.0f);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  // The script's id 2 is reported as 1: the second finger gets its own small number, not the id it
  // came with.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));  // the pointer was already held
  in.TouchUp(1, {30, 40});
  in.TouchCancel(2);
  Frame();
  // Ended and cancelled touches stay listed for one more frame, so their last phase can be read.
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, MouseStandsInForTheFirstTouch) {
  in.PointerDown({10, 10});
  Frame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  in.PointerMove({20, 10});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, 0));
  // Mouse movement is scaled by the sensitivity, unlike that of a finger.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 10 * Input::kMouseAxisSensitivity);
  in.PointerUp({20, 10});
  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

TEST_F(InputTest, PinchAndWheel) {
  in.TouchDown(1, {100, 100}).TouchDown(2, {200, 100});
  Frame();
  // On the first frame there is no earlier distance to compare with.
  EXPECT_EQ(Input::PinchDelta(), 0.0f);
  // The distance grows from 100 to 220 - 80 = 140, a change of 40. Bringing one finger back to 100
  // leaves 120, a change of -20.
  in.TouchMove(1, {80, 100}).TouchMove(2, {220, 100});
  Frame();
  EXPECT_FLOAT_EQ(Input::PinchDelta(), 40.0f);  // apart
  in.TouchMove(1, {100, 100});
  Frame();
  EXPECT_FLOAT_EQ(Input::PinchDelta(), -20.0f);  // together
  Frame();
  EXPECT_EQ(Input::PinchDelta(), 0.0f);

  // Wheel events within one frame add up: 2 + 1 = 3.
  in.Wheel(2.0f).Wheel(1.0f);
  Frame();
  EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 3));
  Frame();
  EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 0));
}

TEST_F(InputTest, BackKeyReleasedForOneFrame) {
  in.KeyPress(KeyCode::Escape);
  Frame();
  // The press and release were queued together, and the release again waits for the next frame.
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  Frame();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(InputTest, TextEntryKeepsOrderAndDropsControlCharacters) {
  // The \x01 is dropped, while each Backspace enters the text as \b in its place between the typed
  // pieces.
  in.Text("ab\x01").KeyDown(KeyCode::Backspace).KeyDown(KeyCode::Backspace).Text("ñ");
  Frame();
  EXPECT_EQ(Input::InputString(), "ab\b\bñ");  // the second Backspace down is a repeat
  Frame();
  EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputTest, ReleaseAllEndsWhatIsHeld) {
  in.PointerDown({1, 1}).KeyDown(KeyCode::Space);
  Frame();
  // Called between frames, so the releases show up in the next one.
  InputBackend::ReleaseAll();
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(InputTest, BadInputIsRefusedSafely) {
  // A position that is not a number and an unknown button 9 are both dropped, so no press is seen.
  in.PointerDown({std::nanf(""), 0}).PointerDown({1, 1}, 9);
  Frame();
  ExpectPointer({false, false, false}, "after bad events");
  EXPECT_EQ(Input::GetAxis("Nope"), 0.0f);
  // Began is also the phase of a touch that does not exist, so the phase alone does not prove a
  // finger is down; check TouchCount first.
  EXPECT_EQ(Input::GetTouch(3).phase, TouchPhase::Began);  // a default touch
}

}  // namespace
