#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

// A 2D body that keeps moving at its velocity, slowed by linear damping, with no gravity
// and no collisions (drag inertia on the map screen). It advances on each fixed step the
// way Box2D integrates a body: first v *= 1 / (1 + step * damping), then position += step * v.
// Each step reads the object's world position first, so a transform written by game code
// between steps is where the body goes on from; the result is written straight back, x
// and y only (z stays).
class Rigidbody2D final : public Component {
 public:
  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 v);
  float LinearDamping() const { return linearDamping_; }
  // Negative damping is taken as 0.
  void SetLinearDamping(float damping);
  // The world position the last step left the body at.
  Vector2 Position() const { return position_; }

  void FixedUpdate() override;

 private:
  Vector2 velocity_;
  Vector2 position_;
  float linearDamping_ = 0.0f;
};

}  // namespace engine
