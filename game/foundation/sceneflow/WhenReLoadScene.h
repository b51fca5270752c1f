#pragma once

#include "engine/core/Component.h"

namespace game {

// Clears the static hooks of other screens when its scene is unloaded, so that nothing
// of the old scene is called in the next one.
class WhenReLoadScene : public engine::Behaviour {
 public:
  void OnDestroy() override;
};

}  // namespace game
