#pragma once

#include "engine/core/Component.h"

namespace game {

// Sets the game's frame rate when created: 49 frames per second, on which the per-frame
// balance of the battle rests.
class TargetFrameRate : public engine::Behaviour {
 public:
  static constexpr int kFramesPerSecond = 49;
  void Awake() override;
};

}  // namespace game
