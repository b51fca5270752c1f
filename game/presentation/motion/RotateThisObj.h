#pragma once

#include "engine/core/Component.h"

namespace game {

// Spins in the screen plane a fixed angle per frame, tied to the time scale.
class RotateThisObj : public engine::Behaviour {
 public:
  bool isUnTimeScale = false;
  // Stops while the battle is paused or slowed for placing.
  bool isStopWhenTimeScaleSmall1f = true;
  // Degrees per frame.
  float speedRotate = 0.1f;

  void Update() override;
};

}  // namespace game
