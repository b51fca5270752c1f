#pragma once

#include "engine/core/Event.h"

namespace game {

// A campaign map button. Only its static hook is here so far.
class MapToSelect {
 public:
  static engine::Slot<> deleOffSprPlayMapBranch;
};

}  // namespace game
