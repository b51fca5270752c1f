#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

// The map-1 ship's picture, flown by its animator's state: in "Appear" it comes down from
// above its place and touches down with the landing's camera shake, in "Stay" it hovers a
// little, and in "Leave" its engines run up until the take-off's shake and it climbs away.
class SpaceShipFlight : public engine::Behaviour {
 public:
  // How high above its place the ship starts and ends, in world units.
  static constexpr float kHeight = 7.0f;
  // Seconds into "Appear" and "Leave" of the two camera shakes.
  static constexpr float kTouchDown = 1.2f;
  static constexpr float kLiftOff = 0.4f;
  static constexpr float kLeaveLength = 2.0f;

  engine::Handle<engine::Animator> animator;
  // A child of the ship's place; its local position and scale are driven.
  engine::Handle<engine::Transform> picture;

  void LateUpdate() override;
  // The picture's height above its place now.
  float Height() const { return height_; }

 private:
  float height_ = 0.0f;
};

}  // namespace game
