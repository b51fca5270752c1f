#pragma once

#include "engine/core/Event.h"

namespace game {

// The pre-battle loadout board. Only its appear hook is here so far.
class Sub_UISelectBeginPlay {
 public:
  static engine::Slot<> deleWhenAppear;
};

}  // namespace game
