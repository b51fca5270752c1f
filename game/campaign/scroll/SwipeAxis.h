#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

namespace game {

enum class StypeSwipe { Horizontal = 0, Vertical = 1 };

}  // namespace game

namespace game::SwipeAxis {

// The bounds of one drag: hard ones never crossed, soft ones eased back into.
struct Bounds {
  float hardLow = 0.0f, hardHigh = 0.0f;
  engine::Vector3 softLow, softHigh;
};

inline float Of(const engine::Vector3& p, StypeSwipe axis) { return axis == StypeSwipe::Horizontal ? p.x : p.y; }
inline void Set(engine::Vector3& p, StypeSwipe axis, float v) { (axis == StypeSwipe::Horizontal ? p.x : p.y) = v; }

// The pointer's world point through the camera (the main one when none is given).
engine::Vector3 PointerWorld(const engine::Camera* camera);

// One frame of the shared drag along the axis: follow the held pointer inside the hard
// bounds, ease back into the soft ones while the pointer is up (factor `ease` of the
// distance left), clamp 0.1 inside the hard ones, and on a release inside them fling
// through the body with the pointer's last movement times `force`. True on that release.
bool Step(engine::Transform& content, engine::Rigidbody2D* body, StypeSwipe axis, const engine::Vector3& pointer,
          const Bounds& bounds, float& grab, int& touchIndex, float force, float ease);

}  // namespace game::SwipeAxis
