/*
 * Creates the map of the current battle on Awake and keeps a handle to it, from which ViewCorner
 * later reads a marker position. A missing template is logged and leaves the battle without a map.
 */
#include "game/battlefield/map/CallMapToPlay.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/battlefield/map/MapTemplate.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace game {

std::string CallMapToPlay::PathOfMap(int n, bool isMapBranch) const {
  if (isMapBranch) {
    engine::Log::Info("LoadMapBranch: " + std::to_string(n));
    for (const MapBranch& b : lisObjMapBranch) {
      // A branch map needs both an entry in lisObjMapBranch and a template; lacking either, the
      // normal map of the same number is used.
      if (b.mapIndex != n) continue;
      std::string branch = "map/mapnormalbranch/Map" + std::to_string(n);
      if (engine::Engine::HasTemplate(branch)) return branch;
      break;
    }
  }
  std::string normal = "map/mapnormal/Map" + std::to_string(n);
  return engine::Engine::HasTemplate(normal) ? normal : "";
}

engine::Handle<CallMapToPlay> CallMapToPlay::instan;

void CallMapToPlay::OnDestroy() {
  // Clears the handle only if it still points here, so a newer instance is not forgotten.
  if (instan.Get() == this) instan.Reset();
}

void CallMapToPlay::Awake() {
  instan = this;
  int n = Sub_DataMapPlay::GetLevelMapPlay();
  std::string path = PathOfMap(n, Data_MapExpStar::GetIsMapBranch());
  if (path.empty()) {
    engine::Log::Error("No map template \"map/mapnormal/Map" + std::to_string(n) + "\" for map " + std::to_string(n) +
                       ": the battle has no map");
    return;
  }
  objMap = engine::Engine::Instantiate(path);
}

engine::Vector2 CallMapToPlay::ViewCorner(engine::Vector2 fallback) const {
  const engine::GameObject* map = objMap.Get();
  if (!map) return fallback;
  // Searches direct children only, and the result is relative to the map.
  for (engine::Transform* child : map->transform->Children())
    if (child->gameObject->Name() == MapTemplate::kViewCornerName) {
      const engine::Vector3 p = child->LocalPosition();
      return {p.x, p.y};
    }
  return fallback;
}

}  // namespace game
