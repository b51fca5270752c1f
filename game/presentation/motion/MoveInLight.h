#pragma once

#include "engine/core/Component.h"

namespace game {

// Drifts along the object's own up direction.
class MoveInLight : public engine::Behaviour {
 public:
  // World units per second of game time.
  float speedMove = 1.0f;

  void Update() override;
};

}  // namespace game
