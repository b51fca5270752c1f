#pragma once

#include <cstdint>
#include <string>

#include "engine/input/Input.h"

namespace engine {

// Scripted input for tests: each call queues one platform event. Events go to the next
// frame's input phase, or, after At(frame), to the frame whose Time::FrameCount() is
// `frame`. Within a frame they apply in call order, and a second change of the same button,
// key or finger moves to the following frame (see Input), so Press then Release gives a
// press frame and a release frame.
//
//   InputScript in;
//   in.PointerDown({100, 200});   // next frame: GetMouseButtonDown(0)
//   Frames(1);
//   in.PointerUp({100, 200});     // the frame after: GetMouseButtonUp(0)
class InputScript {
 public:
  // Later calls target that absolute frame; 0 means the next frame again.
  InputScript& At(int64_t frame) {
    frame_ = frame;
    return *this;
  }

  InputScript& PointerDown(Vector2 position, int button = 0);
  InputScript& PointerMove(Vector2 position);
  InputScript& PointerUp(Vector2 position, int button = 0);
  // Down, then up on the frame after.
  InputScript& Click(Vector2 position, int button = 0) {
    return PointerDown(position, button).PointerUp(position, button);
  }
  InputScript& Wheel(float y, float x = 0.0f);
  InputScript& KeyDown(KeyCode key);
  InputScript& KeyUp(KeyCode key);
  // Down, then up on the frame after.
  InputScript& KeyPress(KeyCode key) { return KeyDown(key).KeyUp(key); }
  InputScript& Text(const std::string& utf8);
  InputScript& TouchDown(int64_t fingerId, Vector2 position);
  InputScript& TouchMove(int64_t fingerId, Vector2 position);
  InputScript& TouchUp(int64_t fingerId, Vector2 position);
  InputScript& TouchCancel(int64_t fingerId);

 private:
  InputScript& Send(InputEvent::Kind kind, int64_t id, Vector2 position, KeyCode key = KeyCode::None,
                    std::string text = {});
  int64_t frame_ = 0;
};

}  // namespace engine
