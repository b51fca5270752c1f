/*
 * Turns platform events into a per-frame snapshot of mouse, touch, key and text input. Fed events
 * are queued; once per frame the hook on the engine's input phase clears the last frame's edges,
 * applies the events that are due to the raw state, and derives the view that game code reads.
 * Feeding and reading share one static InputState, and both go through EnsureInstalled, which
 * attaches the hook and wipes the state for a new engine. An event that would change the same
 * thing twice in a frame stays queued together with those behind it.
 */
#include "engine/input/Input.h"

#include <array>
#include <cmath>
#include <memory>

#include "engine/codecs/Utf8.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

constexpr int kMouseButtons = 3;
// Sizes the key arrays, so End must stay the last enumerator: KeyIndex refuses a key added after
// it.
constexpr int kKeyCount = static_cast<int>(KeyCode::End) + 1;
// More fingers than any screen reports; beyond this a touch is refused.
constexpr size_t kMaxTouches = 10;
// Text typed in one frame beyond this is dropped.
constexpr size_t kMaxTextPerFrame = 4096;

// A finger from its touch-down until the frame after it ends. platformId is the host's number and
// only serves to match events; game code sees fingerId.
struct TouchRecord {
  int64_t platformId = 0;
  int fingerId = 0;
  Vector2 position;
  Vector2 frameStart;
  bool began = false;
  bool ended = false;
  bool canceled = false;
};

// The event is due once the frame count reaches `frame`; 0 therefore means the next latch.
struct QueuedEvent {
  InputEvent event;
  int64_t frame = 0;
};

struct InputState {
  std::vector<QueuedEvent> queue;
  bool overflowLogged = false;
  bool releaseAll = false;

  std::array<bool, kMouseButtons> mouseHeld{};
  std::array<bool, kMouseButtons> mouseDown{};
  std::array<bool, kMouseButtons> mouseUp{};
  Vector2 mousePos;
  Vector2 mouseFrameStart;
  std::vector<TouchRecord> touches;
  std::array<bool, kKeyCount> keyHeld{};
  std::array<bool, kKeyCount> keyDown{};
  std::array<bool, kKeyCount> keyUp{};

  // The frame's view.
  bool pointerHeld = false;
  // Survives BeginFrame on purpose: BuildView compares it with the new hold to find the pointer's
  // down and up edges.
  bool pointerHeldBefore = false;
  bool pointerDown = false;
  bool pointerUp = false;
  Vector2 pointerPos;
  std::vector<Touch> touchView;
  Vector2 axis;
  Vector2 scroll;
  float pinch = 0.0f;
  std::string text;
};

struct Module {
  InputState state;
  // Lives inside the engine's hook; expires when that engine is gone.
  std::weak_ptr<int> hookToken;
};

Module& TheModule() {
  static Module m;
  return m;
}

// False for NaN and for infinities, which would otherwise spread into movement deltas and the
// summed scroll.
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Gives the array index of a key, or -1 for None and for values outside the enum, so None never
// reads as pressed.
int KeyIndex(KeyCode k) {
  int i = static_cast<int>(k);
  return (i > 0 && i < kKeyCount) ? i : -1;
}

// Also finds touches that ended this frame, since those stay in the list until the next
// BeginFrame. The pointer is into the vector, so it must not be kept across a push_back.
TouchRecord* FindTouch(InputState& s, int64_t platformId) {
  for (auto& t : s.touches)
    if (t.platformId == platformId) return &t;
  return nullptr;
}

// With fingers 0 and 2 in use the next touch gets 1. A touch that ended this frame still occupies
// its number.
int LowestFreeFinger(const InputState& s) {
  // At most kMaxTouches are in use, so one of the first kMaxTouches + 1 numbers is free.
  for (int id = 0; id <= static_cast<int>(kMaxTouches); ++id) {
    bool used = false;
    for (const auto& t : s.touches) used = used || t.fingerId == id;
    if (!used) return id;
  }
  return static_cast<int>(kMaxTouches);
}

// A piece is added whole or not at all: with 4090 bytes already there, a piece of 10 is dropped
// and the 4090 stay. The '\b' and '\n' marks do not pass through here; Apply writes them straight
// from the key events.
void AppendText(InputState& s, std::string_view utf8) {
  std::u32string cps = Utf8::Decode(utf8);
  std::string clean;
  for (char32_t c : cps) {
    if (c < 0x20 || c == 0x7F) continue;  // control characters are keys, not text
    Utf8::Append(clean, c);
  }
  if (s.text.size() + clean.size() > kMaxTextPerFrame) {
    Log::Warning("Input: too much text typed in one frame; the rest is dropped");
    return;
  }
  s.text += clean;
}

enum class Outcome { Applied, Ignored, Deferred };

// Applies one event to the raw state. Deferred means the event changes something that
// already changed this frame, so it (and everything after it) waits for the next frame.
Outcome Apply(InputState& s, const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::PointerDown:
    case K::PointerUp: {
      if (e.id < 0 || e.id >= kMouseButtons) return Outcome::Ignored;
      size_t b = static_cast<size_t>(e.id);
      bool down = e.kind == K::PointerDown;
      // A release without a press, or a second press of a held button, changes nothing. This also
      // swallows the late button-up that may follow a ReleaseAll.
      if (s.mouseHeld[b] == down) return Outcome::Ignored;
      // For down and up fed in one frame, the up finds mouseDown set and waits; BeginFrame clears
      // that flag, so the up applies one frame later.
      if (down ? s.mouseUp[b] : s.mouseDown[b]) return Outcome::Deferred;
      s.mouseHeld[b] = down;
      (down ? s.mouseDown : s.mouseUp)[b] = true;
      s.mousePos = e.position;
      s.pointerPos = e.position;
      return Outcome::Applied;
    }
    case K::PointerMove:
      s.mousePos = e.position;
      s.pointerPos = e.position;
      return Outcome::Applied;
    case K::Wheel:
      // Wheel events carry steps in `position`. They add up within the frame and leave the pointer
      // where it is.
      s.scroll += e.position;
      return Outcome::Applied;
    case K::KeyDown:
    case K::KeyUp: {
      int k = KeyIndex(e.key);
      if (k < 0) return Outcome::Ignored;
      size_t i = static_cast<size_t>(k);
      bool down = e.kind == K::KeyDown;
      // Must come before the deferral test: a repeat sets no edge, so GetKeyDown stays true for
      // the first press alone and repeats never hold up the queue.
      if (down && s.keyHeld[i]) {
        // A repeat: only editing keys mean something when repeated.
        if (e.key == KeyCode::Backspace) s.text += '\b';
        if (e.key == KeyCode::Return || e.key == KeyCode::KeypadEnter) s.text += '\n';
        return Outcome::Applied;
      }
      if (!down && !s.keyHeld[i]) return Outcome::Ignored;
      if (down ? s.keyUp[i] : s.keyDown[i]) return Outcome::Deferred;
      s.keyHeld[i] = down;
      (down ? s.keyDown : s.keyUp)[i] = true;
      if (down && e.key == KeyCode::Backspace) s.text += '\b';
      if (down && (e.key == KeyCode::Return || e.key == KeyCode::KeypadEnter)) s.text += '\n';
      return Outcome::Applied;
    }
    case K::Text:
      AppendText(s, e.text);
      return Outcome::Applied;
    case K::TouchDown: {
      // The same finger id landing again in the frame it lifted has to wait until BeginFrame
      // removes the old record. A second down for a finger still on the screen is ignored.
      if (TouchRecord* t = FindTouch(s, e.id)) return (t->ended || t->canceled) ? Outcome::Deferred : Outcome::Ignored;
      if (s.touches.size() >= kMaxTouches) {
        Log::Warning("Input: more than 10 touches at once; the extra touch is ignored");
        return Outcome::Ignored;
      }
      TouchRecord r;
      r.platformId = e.id;
      r.fingerId = LowestFreeFinger(s);
      r.position = r.frameStart = e.position;
      r.began = true;
      s.touches.push_back(r);
      return Outcome::Applied;
    }
    case K::TouchMove: {
      TouchRecord* t = FindTouch(s, e.id);
      if (!t) return Outcome::Ignored;
      if (t->ended || t->canceled) return Outcome::Deferred;
      // frameStart stays as it was, so several moves in a frame merge: x going 10, 14, 19 gives a
      // delta of 9.
      t->position = e.position;
      return Outcome::Applied;
    }
    case K::TouchUp:
    case K::TouchCancel: {
      TouchRecord* t = FindTouch(s, e.id);
      if (!t || t->ended || t->canceled) return Outcome::Ignored;
      // Holds the end back a frame so that the touch is seen in its Began phase first.
      if (t->began) return Outcome::Deferred;
      if (e.kind == K::TouchUp) {
        t->ended = true;
        t->position = e.position;
      } else {
        // The position is left alone, because TouchCancel feeds a zero position that means
        // nothing.
        t->canceled = true;
      }
      return Outcome::Applied;
    }
  }
  return Outcome::Ignored;
}

// Clears what lasts a single frame and keeps what is held. Ended and cancelled touches go only
// now, which gives readers one frame to see their last phase.
void BeginFrame(InputState& s) {
  s.mouseDown.fill(false);
  s.mouseUp.fill(false);
  s.keyDown.fill(false);
  s.keyUp.fill(false);
  std::erase_if(s.touches, [](const TouchRecord& t) { return t.ended || t.canceled; });
  for (auto& t : s.touches) {
    t.began = false;
    t.frameStart = t.position;
  }
  s.mouseFrameStart = s.mousePos;
  s.scroll = Vector2::Zero();
  s.text.clear();
}

// Applies due events in order and keeps the rest in the same order. An event for a later frame
// does not block those behind it: with entries for frames 5 and 0 in the queue, frame 3 applies
// the second and keeps the first. A deferred event does block, since letting later ones pass would
// reorder a press and its release.
void ApplyQueue(InputState& s, int64_t frame) {
  std::vector<QueuedEvent> kept;
  bool blocked = false;
  for (auto& q : s.queue) {
    bool due = q.frame <= frame;
    if (!due || blocked) {
      kept.push_back(std::move(q));
      continue;
    }
    if (Apply(s, q.event) == Outcome::Deferred) {
      blocked = true;
      kept.push_back(std::move(q));
    }
  }
  s.queue = std::move(kept);
}

// Sets the up edge only for what was held, so idle buttons and keys report no release. A touch
// that already ended keeps that end instead of turning into a cancel.
void ApplyReleaseAll(InputState& s) {
  if (!s.releaseAll) return;
  s.releaseAll = false;
  for (size_t b = 0; b < s.mouseHeld.size(); ++b) {
    if (s.mouseHeld[b]) s.mouseUp[b] = true;
    s.mouseHeld[b] = false;
  }
  for (size_t k = 0; k < s.keyHeld.size(); ++k) {
    if (s.keyHeld[k]) s.keyUp[k] = true;
    s.keyHeld[k] = false;
  }
  for (auto& t : s.touches)
    if (!t.ended) t.canceled = true;
}

// Derives what readers see from the raw state. While there are real touches, touchView has the
// same order and length as s.touches, and the axis and pinch steps below depend on that.
void BuildView(InputState& s) {
  s.touchView.clear();
  bool anyFingerHeld = false;
  for (const auto& t : s.touches) {
    Touch v;
    v.fingerId = t.fingerId;
    v.position = t.position;
    v.deltaPosition = t.began ? Vector2::Zero() : t.position - t.frameStart;
    if (t.began) {
      v.phase = TouchPhase::Began;
    } else if (t.ended) {
      v.phase = TouchPhase::Ended;
    } else if (t.canceled) {
      v.phase = TouchPhase::Canceled;
    } else {
      v.phase = (v.deltaPosition.x != 0.0f || v.deltaPosition.y != 0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    // A finger that has just lifted is still listed in the view but no longer holds the pointer.
    anyFingerHeld = anyFingerHeld || !(t.ended || t.canceled);
    s.touchView.push_back(v);
  }
  Vector2 mouseDelta = s.mousePos - s.mouseFrameStart;
  if (s.touches.empty() && (s.mouseHeld[0] || s.mouseUp[0])) {
    // The mouse stands in for the first finger.
    Touch v;
    v.fingerId = 0;
    v.position = s.mousePos;
    v.deltaPosition = s.mouseDown[0] ? Vector2::Zero() : mouseDelta;
    if (s.mouseDown[0]) {
      v.phase = TouchPhase::Began;
    } else if (s.mouseUp[0]) {
      v.phase = TouchPhase::Ended;
    } else {
      v.phase = (mouseDelta.x != 0.0f || mouseDelta.y != 0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    s.touchView.push_back(v);
  }

  s.pointerHeld = s.mouseHeld[0] || anyFingerHeld;
  // Edges come from the combined hold, not from single fingers: a second finger landing while the
  // first is down gives no new pointerDown, and lifting one of the two gives no pointerUp.
  // pointerHeldBefore may be updated only after both edges are computed.
  s.pointerDown = s.pointerHeld && !s.pointerHeldBefore;
  s.pointerUp = !s.pointerHeld && s.pointerHeldBefore;
  s.pointerHeldBefore = s.pointerHeld;
  // The front record is the oldest finger, as new ones are appended and removal keeps the order.
  // With no touches left, the last position stays.
  if (!s.touches.empty()) s.pointerPos = s.touches.front().position;

  if (!s.touches.empty()) {
    s.axis = s.touchView.front().deltaPosition;
  } else {
    s.axis = mouseDelta * Input::kMouseAxisSensitivity;
  }

  s.pinch = 0.0f;
  if (s.touches.size() >= 2) {
    const Touch& a = s.touchView[0];
    const Touch& b = s.touchView[1];
    auto live = [](const Touch& t) { return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled; };
    if (live(a) && live(b)) {
      float now = Vector2::Distance(a.position, b.position);
      // Subtracting each delta gives last frame's positions. Fingers 100 pixels apart that are now
      // 130 apart give +30; a finger that has just landed has a zero delta and counts as not
      // having moved.
      float before = Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
      s.pinch = now - before;
    }
  }
}

// The order matters: old edges are cleared before events set new ones, the release acts on
// whatever the queue left held, and the view is built from the final state.
void Latch() {
  InputState& s = TheModule().state;
  BeginFrame(s);
  ApplyQueue(s, Time::FrameCount());
  ApplyReleaseAll(s);
  BuildView(s);
}

// Without a current engine, readers get a constant empty state, so everything reads as unpressed
// and zero.
const InputState& View() {
  static const InputState empty;
  if (!Engine::HasCurrent()) return empty;
  InputBackend::EnsureInstalled();
  return TheModule().state;
}

void Push(InputEvent e, int64_t frame) {
  // Has to run before the queue is touched, because installing on a new engine replaces the whole
  // state and would wipe the event.
  InputBackend::EnsureInstalled();
  InputState& s = TheModule().state;
  // The warning appears once per overflow; the flag is rearmed by the next event that fits.
  if (s.queue.size() >= InputBackend::kMaxQueuedEvents) {
    if (!s.overflowLogged) Log::Warning("Input: event queue full; new events are dropped until the next frame");
    s.overflowLogged = true;
    return;
  }
  s.overflowLogged = false;
  s.queue.push_back({std::move(e), frame});
}

void PushPosition(InputEvent::Kind kind, int64_t id, Vector2 position) {
  if (!Finite(position)) {
    Log::Warning("Input: an event with a position that is not a number was dropped");
    return;
  }
  InputEvent e;
  e.kind = kind;
  e.id = id;
  e.position = position;
  Push(std::move(e), 0);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Reading

bool Input::GetMouseButtonDown(int button) {
  const InputState& s = View();
  // Button 0 includes touches through the combined pointer, whereas 1 and 2 read the raw mouse
  // arrays.
  if (button == 0) return s.pointerDown;
  return button > 0 && button < kMouseButtons && s.mouseDown[static_cast<size_t>(button)];
}

bool Input::GetMouseButton(int button) {
  const InputState& s = View();
  if (button == 0) return s.pointerHeld;
  return button > 0 && button < kMouseButtons && s.mouseHeld[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) {
  const InputState& s = View();
  if (button == 0) return s.pointerUp;
  return button > 0 && button < kMouseButtons && s.mouseUp[static_cast<size_t>(button)];
}

Vector2 Input::MousePosition() { return View().pointerPos; }

int Input::TouchCount() { return static_cast<int>(View().touchView.size()); }

// The fallback touch has finger id 0 and phase Began, so it looks like a real one; check the index
// against TouchCount first.
Touch Input::GetTouch(int index) {
  const auto& v = View().touchView;
  if (index < 0 || index >= static_cast<int>(v.size())) {
    Log::Warning("Input: GetTouch(" + std::to_string(index) + ") with " + std::to_string(v.size()) + " touches");
    return Touch{};
  }
  return v[static_cast<size_t>(index)];
}

// Refers to the live view, which the next latch rebuilds; copy it to keep it longer than the
// frame.
const std::vector<Touch>& Input::Touches() { return View().touchView; }

float Input::GetAxis(std::string_view axisName) {
  const InputState& s = View();
  if (axisName == "Mouse X") return s.axis.x;
  if (axisName == "Mouse Y") return s.axis.y;
  Log::Warning("Input: unknown axis \"" + std::string(axisName) + "\" reads as 0");
  return 0.0f;
}

Vector2 Input::MouseScrollDelta() { return View().scroll; }

float Input::PinchDelta() { return View().pinch; }

bool Input::GetKeyDown(KeyCode key) {
  int k = KeyIndex(key);
  return k >= 0 && View().keyDown[static_cast<size_t>(k)];
}

bool Input::GetKey(KeyCode key) {
  int k = KeyIndex(key);
  return k >= 0 && View().keyHeld[static_cast<size_t>(k)];
}

bool Input::GetKeyUp(KeyCode key) {
  int k = KeyIndex(key);
  return k >= 0 && View().keyUp[static_cast<size_t>(k)];
}

const std::string& Input::InputString() { return View().text; }

// ---------------------------------------------------------------------------------------
// Feeding

void InputBackend::PointerDown(int button, Vector2 position) {
  PushPosition(InputEvent::Kind::PointerDown, button, position);
}

void InputBackend::PointerUp(int button, Vector2 position) {
  PushPosition(InputEvent::Kind::PointerUp, button, position);
}

void InputBackend::PointerMove(Vector2 position) { PushPosition(InputEvent::Kind::PointerMove, 0, position); }

void InputBackend::Wheel(float x, float y) { PushPosition(InputEvent::Kind::Wheel, 0, {x, y}); }

void InputBackend::KeyDown(KeyCode key) {
  InputEvent e;
  e.kind = InputEvent::Kind::KeyDown;
  e.key = key;
  Push(std::move(e), 0);
}

void InputBackend::KeyUp(KeyCode key) {
  InputEvent e;
  e.kind = InputEvent::Kind::KeyUp;
  e.key = key;
  Push(std::move(e), 0);
}

void InputBackend::Text(std::string_view utf8) {
  InputEvent e;
  e.kind = InputEvent::Kind::Text;
  // Bounds the size of one queued event; AppendText applies the limit for the frame as a whole.
  e.text = std::string(utf8.substr(0, kMaxTextPerFrame));
  Push(std::move(e), 0);
}

void InputBackend::TouchDown(int64_t fingerId, Vector2 position) {
  PushPosition(InputEvent::Kind::TouchDown, fingerId, position);
}

void InputBackend::TouchMove(int64_t fingerId, Vector2 position) {
  PushPosition(InputEvent::Kind::TouchMove, fingerId, position);
}

void InputBackend::TouchUp(int64_t fingerId, Vector2 position) {
  PushPosition(InputEvent::Kind::TouchUp, fingerId, position);
}

void InputBackend::TouchCancel(int64_t fingerId) { PushPosition(InputEvent::Kind::TouchCancel, fingerId, {}); }

void InputBackend::ReleaseAll() {
  EnsureInstalled();
  InputState& s = TheModule().state;
  // Drops waiting events, scripted ones for later frames included, so that a queued press cannot
  // land after the release. The release itself waits for the latch, where readers get proper up
  // edges.
  s.queue.clear();
  s.releaseAll = true;
}

void InputBackend::Feed(InputEvent event, int64_t frame) {
  if (!Finite(event.position)) {
    Log::Warning("Input: an event with a position that is not a number was dropped");
    return;
  }
  if (event.kind == InputEvent::Kind::Text && event.text.size() > kMaxTextPerFrame) event.text.resize(kMaxTextPerFrame);
  Push(std::move(event), frame);
}

// Cheap to call repeatedly: it does nothing while the token is alive. The hook's lambda owns the
// only lasting shared_ptr, so destroying the engine's hooks expires hookToken and the next call
// installs afresh.
void InputBackend::EnsureInstalled() {
  Module& m = TheModule();
  if (!Engine::HasCurrent() || !m.hookToken.expired()) return;
  // A new engine: whatever an earlier one left behind does not carry over.
  m.state = InputState{};
  auto token = std::make_shared<int>(0);
  m.hookToken = token;
  Engine::AddPhaseHook(Engine::Phase::Input, [token] {
    (void)token;
    Latch();
  });
}

// Leaves hookToken alone. Clearing it would make EnsureInstalled add a second hook, and the second
// latch of a frame would erase the first one's edges.
void InputBackend::Reset() { TheModule().state = InputState{}; }

}  // namespace engine
