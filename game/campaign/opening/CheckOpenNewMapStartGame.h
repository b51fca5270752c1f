#pragma once

#include "engine/core/Component.h"

namespace game {

// On the title: runs the opening check each time the title is entered, so a map earned
// by a restore or a decoded payload is open before the map screen.
class CheckOpenNewMapStartGame : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace game
