#pragma once

#include "engine/core/Component.h"

namespace game {

// The facade of a battle item. Only its presence is used so far: it marks a slow as an
// item's slow.
class Sub_Item : public engine::Behaviour {};

}  // namespace game
