/*
 * Turns pointer movement into content movement along one axis. A caller reads the pointer with
 * PointerWorld and hands it to Step once a frame. Step keeps nothing itself, so the caller must
 * hold the grab offset and the touch count from one frame to the next.
 */
#include "game/campaign/scroll/SwipeAxis.h"

#include "engine/input/Input.h"

namespace game::SwipeAxis {

using engine::Input;
using engine::Vector3;

namespace {

constexpr float kInsideHardBound = 0.1f;

}  // namespace

Vector3 PointerWorld(const engine::Camera* camera) {
  const engine::Vector2 screen = Input::MousePosition();
  if (!camera) camera = engine::Camera::Main();
  if (camera) return camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  return {screen.x, screen.y, 0.0f};
}

bool Step(engine::Transform& content, engine::Rigidbody2D* body, StypeSwipe axis, const Vector3& pointer,
          const Bounds& bounds, float& grab, int& touchIndex, float force, float ease) {
  const float at = Of(pointer, axis);
  auto axisValue = [&] { return Of(content.Position(), axis); };
  auto setAxis = [&](float v) {
    Vector3 p = content.Position();
    Set(p, axis, v);
    content.SetPosition(p);
  };
  auto inside = [&] { return bounds.hardLow < axisValue() && axisValue() < bounds.hardHigh; };

  // A finger landing or lifting restarts the drag from where the pointer is.
  if (Input::TouchCount() != touchIndex) {
    touchIndex = Input::TouchCount();
    // The grab is pointer minus content: pointer 5 and content 2 store 3, and a pointer moved to 6
    // then puts the content at 3.
    grab = at - axisValue();
  }
  if (Input::GetMouseButton(0)) {
    if (inside()) setAxis(at - grab);
  } else {
    grab = at - axisValue();
    const float c = axisValue();
    const float low = Of(bounds.softLow, axis);
    if (c < low || c > Of(bounds.softHigh, axis)) {
      if (body) body->SetVelocity({0.0f, 0.0f});
      // The whole position is eased, so the other axis is drawn to the marker as well.
      content.SetPosition(Vector3::Lerp(content.Position(), c < low ? bounds.softLow : bounds.softHigh, ease));
    }
  }
  // The drag moves only content strictly inside the bounds, so content that overshot is put back
  // within them, not on the edge, where the pointer could not move it.
  if (axisValue() < bounds.hardLow)
    setAxis(bounds.hardLow + kInsideHardBound);
  else if (axisValue() > bounds.hardHigh)
    setAxis(bounds.hardHigh - kInsideHardBound);
  if (!Input::GetMouseButtonUp(0) || !inside()) return false;
  // Without a body there is no fling, but the release is still reported.
  if (body) {
    if (axis == StypeSwipe::Horizontal)
      body->SetVelocity({Input::GetAxis("Mouse X") * force, 0.0f});
    else
      body->SetVelocity({0.0f, Input::GetAxis("Mouse Y") * force});
  }
  return true;
}

}  // namespace game::SwipeAxis
