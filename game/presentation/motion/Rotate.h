#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace game {

// Spins about the vertical axis at 100 degrees per second of game time.
class Rotate : public engine::Behaviour {
 public:
  engine::Vector3 angle;

  static constexpr float kDegreesPerSecond = 100.0f;

  void Start() override;
  void Update() override;
};

}  // namespace game
