#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace game {

// The enemy walker's base. Only the shared lists are here so far.
class Enemy_Move_Parent {
 public:
  static std::vector<engine::Vector3> lisPosDelay;
};

}  // namespace game
