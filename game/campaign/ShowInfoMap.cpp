/*
 * Replaces the map preview on the board: the old one is destroyed, the campaign template is
 * instantiated under tra_PosMapAppear and its MapCheckScene, if present, is told to take preview
 * form. The static entry does nothing while no board is registered.
 */
#include "game/campaign/ShowInfoMap.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/battlefield/LoadMapFromResource.h"
#include "game/battlefield/map/MapCheckScene.h"

namespace game {

engine::Handle<ShowInfoMap> ShowInfoMap::instan;

void ShowInfoMap::Awake() {
  if (!instan) instan = this;
}

void ShowInfoMap::ShowInforMapStatic(int map) {
  if (ShowInfoMap* board = instan.Get()) board->ShowInforMap(map);
}

void ShowInfoMap::ShowInforMap(int n) {
  engine::Transform* parent = tra_PosMapAppear.Get();
  if (!parent) return;
  // Removal comes before the path check, so a map without a template leaves no stale preview.
  if (parent->ChildCount() > 0) engine::Engine::Destroy(parent->GetChild(0)->gameObject);
  std::string path = LoadMapFromResource::GetMapNormal(n);
  if (path.empty()) {
    engine::Log::Warning("No campaign template to preview for map " + std::to_string(n));
    return;
  }
  engine::GameObject* preview = engine::Engine::InstantiateUnder(path, parent);
  if (!preview) return;
  // The destroyed preview still counts as a child until the end of the frame.
  preview->transform->SetAsFirstSibling();
  if (auto* check = preview->GetComponent<MapCheckScene>()) check->OnLandInSceneChooseMap();
}

}  // namespace game
