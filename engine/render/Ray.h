#pragma once

#include "engine/math/Vector.h"

namespace engine {

// A half-line in 3D: an origin and a unit direction.
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::Forward();

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
