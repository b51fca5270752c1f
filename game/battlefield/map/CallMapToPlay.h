#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// Places the template of the map to play when the battle scene is built.
class CallMapToPlay : public engine::Behaviour {
 public:
  struct MapBranch {
    int mapIndex = 0;
  };
  // The map numbers that have a side-map template (scene data).
  std::vector<MapBranch> lisObjMapBranch;
  engine::Handle<engine::GameObject> objMap;

  void Awake() override;
  // The resource path of the template to place for map n, or "" when there is none.
  std::string PathOfMap(int n, bool isMapBranch) const;
};

}  // namespace game
