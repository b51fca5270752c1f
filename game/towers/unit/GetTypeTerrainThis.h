#pragma once

#include "engine/core/Component.h"
#include "game/battlefield/TypeTerrain.h"

namespace game {

// Set on a tower's template: the terrains the tower reaches once it has its special level.
class GetTypeTerrainThis : public engine::Behaviour {
 public:
  TypeTerrain typeTerrainThis;
};

}  // namespace game
