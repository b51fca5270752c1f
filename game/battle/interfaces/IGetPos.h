#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"

namespace game {

enum class TypeGetPos : int {
  posCurrent = 0,   // where the unit is now
  posMoveNext = 1,  // the next point of its path, for aiming ahead
};

// The point at which a shot fired from objGetPos (may be null) should aim.
class IGetPos {
 public:
  virtual ~IGetPos() = default;
  virtual engine::Vector3 GetPos(TypeGetPos typePos, engine::GameObject* objGetPos) = 0;
};

}  // namespace game
