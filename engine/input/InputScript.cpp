/*
 * Builds input events from chained test calls and feeds them to InputBackend, each tagged with the
 * frame chosen through At. The methods only fill in an event and pass it to Send, so queueing,
 * limits and deferral work as for Feed.
 */
#include "engine/input/InputScript.h"

namespace engine {

// Reads frame_ at the moment of the call, so a later At does not move events already sent.
InputScript& InputScript::Send(InputEvent::Kind kind, int64_t id, Vector2 position, KeyCode key, std::string text) {
  InputEvent e;
  e.kind = kind;
  e.id = id;
  e.position = position;
  e.key = key;
  e.text = std::move(text);
  InputBackend::Feed(std::move(e), frame_);
  return *this;
}

InputScript& InputScript::PointerDown(Vector2 position, int button) {
  return Send(InputEvent::Kind::PointerDown, button, position);
}

InputScript& InputScript::PointerMove(Vector2 position) { return Send(InputEvent::Kind::PointerMove, 0, position); }

InputScript& InputScript::PointerUp(Vector2 position, int button) {
  return Send(InputEvent::Kind::PointerUp, button, position);
}

// Takes y first, unlike the vector it fills: Wheel(1) sends {0, 1}.
InputScript& InputScript::Wheel(float y, float x) { return Send(InputEvent::Kind::Wheel, 0, {x, y}); }

InputScript& InputScript::KeyDown(KeyCode key) { return Send(InputEvent::Kind::KeyDown, 0, {}, key); }

InputScript& InputScript::KeyUp(KeyCode key) { return Send(InputEvent::Kind::KeyUp, 0, {}, key); }

InputScript& InputScript::Text(const std::string& utf8) {
  return Send(InputEvent::Kind::Text, 0, {}, KeyCode::None, utf8);
}

InputScript& InputScript::TouchDown(int64_t fingerId, Vector2 position) {
  return Send(InputEvent::Kind::TouchDown, fingerId, position);
}

InputScript& InputScript::TouchMove(int64_t fingerId, Vector2 position) {
  return Send(InputEvent::Kind::TouchMove, fingerId, position);
}

InputScript& InputScript::TouchUp(int64_t fingerId, Vector2 position) {
  return Send(InputEvent::Kind::TouchUp, fingerId, position);
}

// The zero position is a filler; a cancelled touch keeps its last place.
InputScript& InputScript::TouchCancel(int64_t fingerId) { return Send(InputEvent::Kind::TouchCancel, fingerId, {}); }

}  // namespace engine
