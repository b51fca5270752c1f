#pragma once

#include "engine/core/Component.h"

namespace game {

// Switches vertical sync off when it starts, so the display does not pace the frames.
class VSyncCount : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
