#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

// The keys the game and the input fields read. The host maps its platform keys onto
// these; Escape is also the back key of a phone.
enum class KeyCode {
  None,
  Backspace,
  Tab,
  Return,
  KeypadEnter,
  Escape,
  Space,
  Delete,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  Home,
  End
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  // A small number given when the finger went down: the lowest one not in use.
  int fingerId = 0;
  // Screen pixels, origin bottom-left, y up.
  Vector2 position;
  // Movement since the previous frame, in pixels (zero in the Began frame).
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// The input state of the current frame, read by game code.
//
// Everything here is latched once per frame at the engine's input phase: the events the
// backend received since the previous frame are applied in order, so "down this frame" and
// "up this frame" are true for exactly one frame. When one button, key or finger changes
// twice before a frame (a very quick tap), the later change and every event after it are
// kept for the next frame, so a press is always seen for at least one frame and never lost.
//
// Positions are screen pixels with the origin at the bottom-left corner and y pointing up,
// as game engines report them.
//
// The primary pointer is mouse button 0 or the touches: it is held while the left mouse
// button or any finger is down, and its position is the first touch's (the oldest finger
// down) when there are touches, else the mouse's. Without real touches, a held (or just
// released) left mouse button shows as one touch with finger id 0, so touch code works
// with a mouse.
class Input {
 public:
  // Each frame's axis value for the mouse is its movement in pixels times this.
  static constexpr float kMouseAxisSensitivity = 0.1f;

  // Button 0 is the primary pointer (mouse or first touch); 1 and 2 are the right and
  // middle mouse buttons. Other numbers read as never pressed.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // The primary pointer's position (the last known one while nothing is pressed).
  static Vector2 MousePosition();

  static int TouchCount();
  // In the order the fingers went down. Out of range gives a default touch and a log line.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& Touches();

  // "Mouse X" and "Mouse Y": the first touch's movement this frame in pixels, or the
  // mouse's movement this frame times kMouseAxisSensitivity. Unknown names give 0.
  static float GetAxis(std::string_view axisName);
  // Wheel movement this frame (y positive away from the user), in wheel steps.
  static Vector2 MouseScrollDelta();
  // Change this frame of the distance between the first two touches, in pixels: positive
  // when the fingers move apart, negative when they pinch together; 0 unless two or more
  // real fingers are down and neither of the first two has ended or been cancelled.
  static float PinchDelta();

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // Text typed this frame (UTF-8), in typing order. Backspace presses (repeats included)
  // appear as '\b' and Return/Enter presses as '\n', so editing keeps its order with text.
  static const std::string& InputString();
};

// One event from the platform. Plain values only, so any host can build it.
struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerUp,
    PointerMove,
    Wheel,
    KeyDown,
    KeyUp,
    Text,
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel
  };
  Kind kind = Kind::PointerMove;
  // Mouse button for pointer events; the platform's finger id for touch events.
  int64_t id = 0;
  // Pixels, origin bottom-left, y up (pointer and touch events); the wheel steps for Wheel.
  Vector2 position;
  KeyCode key = KeyCode::None;
  std::string text;
};

// The feed side, called by the platform host (and by InputScript in tests).
//
// How the SDL host should call it, one call per SDL event, during its event poll:
//   SDL_MOUSEBUTTONDOWN/UP  -> PointerDown/PointerUp(button, pos): button 0 left, 1 right, 2 middle
//   SDL_MOUSEMOTION         -> PointerMove(pos)
//   SDL_MOUSEWHEEL          -> Wheel(x, y) with SDL's wheel steps (y > 0 away from the user)
//   SDL_KEYDOWN/UP          -> KeyDown/KeyUp(key) for the keys of KeyCode (repeats: KeyDown again)
//                              Android's back key arrives from SDL as AC_BACK: map it to Escape
//   SDL_TEXTINPUT           -> Text(utf8)
//   SDL_FINGERDOWN/MOTION/UP -> TouchDown/TouchMove/TouchUp(fingerId, pos); pos = normalised
//                              coordinates times the window size in pixels
//   focus lost / app paused -> ReleaseAll()
// Touch events SDL synthesises from the mouse (and mouse events synthesised from touches,
// SDL_TOUCH_MOUSEID) should be skipped: the module does that mapping itself.
//
// Positions are in the engine's screen convention: pixels, origin bottom-left, y up. SDL
// reports y from the top: convert with FromTopLeft.
// Events are queued and applied at the next frame's input phase, in order.
class InputBackend {
 public:
  static Vector2 FromTopLeft(float x, float y, int windowHeight) {
    return {x, static_cast<float>(windowHeight) - 1.0f - y};
  }

  static void PointerDown(int button, Vector2 position);
  static void PointerUp(int button, Vector2 position);
  static void PointerMove(Vector2 position);
  static void Wheel(float x, float y);
  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);
  static void Text(std::string_view utf8);
  static void TouchDown(int64_t fingerId, Vector2 position);
  static void TouchMove(int64_t fingerId, Vector2 position);
  static void TouchUp(int64_t fingerId, Vector2 position);
  static void TouchCancel(int64_t fingerId);
  // Releases every held button and key and cancels every touch at the next frame, so
  // nothing stays stuck when the window loses focus.
  static void ReleaseAll();

  // Any event; with frame > 0 it waits for the frame whose Time::FrameCount() is `frame`
  // (tests use this to script frames ahead).
  static void Feed(InputEvent event, int64_t frame = 0);

  // Installs the input phase hook on the current engine if it is not there yet. A new
  // engine starts with a clear input state. Other modules that read input in the input
  // phase call this first so that they run after the latch.
  static void EnsureInstalled();
  // Drops queued events and clears the state (tests).
  static void Reset();

  // Bounds the queue so a flood of events cannot grow memory without limit.
  static constexpr size_t kMaxQueuedEvents = 4096;
};

}  // namespace engine
