#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace game {

// Extra check points of a placeable object's footprint, set on its template.
class LisPosToCheckCanPut : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::Transform>> lisTraPosToCheck;
};

// Marks a build spot object; it has no behaviour.
class LandID : public engine::Behaviour {};

}  // namespace game
