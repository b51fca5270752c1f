#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

// Base of every component that turns a unit, or a part of one, about z toward what it
// aims at. Each call does one frame's worth of turning on game time and answers whether
// the part is aligned (it may fire). Rotations are headings: 0 pointing up.
class RotateToTargetParent : public engine::Behaviour {
 public:
  // Snap angles: an object target is close enough within 8 degrees, a point within 2.
  static constexpr float kSnapObject = 8.0f;
  static constexpr float kSnapPoint = 2.0f;

  // Toward an object. With isCheckWall and a target out of sight (a missing one) nothing
  // turns and the answer is false; a missing target never turns anything.
  bool SmootRotation(engine::GameObject* objRotate, const engine::Handle<engine::GameObject>& objTarget,
                     float speedRotate, bool isCheckWall);
  // Toward a point (x and y used).
  bool SmootRotation(engine::GameObject* objRotate, engine::Vector3 posTarget, float speedRotate);
  // Toward an object, keeping angleOld (degrees) as the heading last reached: the target
  // heading when aligned, the heading turned to otherwise, the current one when refused.
  bool SmootRotation(engine::GameObject* objRotate, const engine::Handle<engine::GameObject>& objTarget,
                     float speedRotate, float& angleOld, bool isCheckWall);

 private:
  static bool TurnToward(engine::Transform* tra, float heading, float snapAngle, float speedRotate, float* angleOld);
};

}  // namespace game
