#pragma once

#include "engine/core/Component.h"

namespace game {

// The battle hero's facade. Only its presence is used so far: it marks the hero's
// collider, which build spots let pass where a tower's blocks.
class Sub_Hero : public engine::Behaviour {};

}  // namespace game
