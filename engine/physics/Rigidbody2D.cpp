/*
 * Refuses values that would turn the velocity into NaN, then moves the transform by it on each
 * fixed step.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void Rigidbody2D::SetVelocity(Vector2 v) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
    Log::Error("Rigidbody2D velocity must be finite; kept the old one");
    return;
  }
  velocity_ = v;
}

void Rigidbody2D::SetLinearDamping(float damping) {
  if (std::isnan(damping)) {
    Log::Error("Rigidbody2D damping must be a number; kept the old one");
    return;
  }
  linearDamping_ = damping > 0.0f ? damping : 0.0f;
}

void Rigidbody2D::FixedUpdate() {
  const float h = static_cast<float>(Engine::kFixedStep);
  // The factor stays between 0 and 1 for any damping, so strong damping stops the body but never
  // reverses it.
  velocity_ *= 1.0f / (1.0f + h * linearDamping_);
  Vector3 p = transform->Position();
  p.x += h * velocity_.x;
  p.y += h * velocity_.y;
  transform->SetPosition(p);
  position_ = {p.x, p.y};
}

}  // namespace engine
