#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// A map picture drawn sliced; the map loader puts the sprite named nameMap on it.
class ChangeSpriteMap : public engine::Behaviour {
 public:
  std::string nameMap;

  void Start() override;
};

}  // namespace game
