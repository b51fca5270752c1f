#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics2D.h"

namespace game::Cannon {

// What the tower weapons ask of the field between a shooter and what it aims at: the
// first wall that stops fire, the struck wall's flash, whether a unit flies, and the point
// a shot aims at.
class CannonLineOfFire {
 public:
  // The first collider on the fire-stopping wall layer between the two points.
  static engine::RaycastHit2D WallBetween(engine::Vector3 from, engine::Vector3 to);
  // The struck wall flashes (a collider without a wall part takes the hit silently).
  static void OnWall(const engine::RaycastHit2D& hit);
  // Through the unit's terrain answer; false for a missing unit or one without it.
  static bool IsFly(engine::GameObject* obj);
  // The unit's aim point asked on behalf of asker, or its position when it has none.
  static engine::Vector3 AimPoint(engine::GameObject* target, engine::GameObject* asker);
  // Degrees for a sprite drawn pointing up to face from -> to.
  static float Heading(engine::Vector3 from, engine::Vector3 to);
  static float Distance2D(engine::Vector3 a, engine::Vector3 b);
};

}  // namespace game::Cannon
