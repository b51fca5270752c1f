#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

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
  // The placer of the running battle; the last one to wake.
  static engine::Handle<CallMapToPlay> instan;

  void Awake() override;
  void OnDestroy() override;
  // The resource path of the template to place for map n, or "" when there is none.
  std::string PathOfMap(int n, bool isMapBranch) const;
  // The corner of the placed map's view rectangle, relative to the map's placement, or
  // fallback when no map was placed or its template names none.
  engine::Vector2 ViewCorner(engine::Vector2 fallback) const;
};

}  // namespace game
