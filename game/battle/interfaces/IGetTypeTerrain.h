#pragma once

#include "game/battlefield/TypeTerrain.h"

namespace game {

// The terrains a unit occupies or an attack reaches.
class IGetTypeTerrain {
 public:
  virtual ~IGetTypeTerrain() = default;
  virtual TypeTerrain GetTypeTerrain() = 0;
};

}  // namespace game
