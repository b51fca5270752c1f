#pragma once

#include "engine/core/Component.h"

namespace game {

// Set while a tower is being moved to another build spot; the battle camera does not pan
// meanwhile.
class CheckCannonChangPos : public engine::Behaviour {
 public:
  static bool isChangingPositionCannon;
};

}  // namespace game
