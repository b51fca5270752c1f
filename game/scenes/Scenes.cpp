#include "game/scenes/Scenes.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "game/foundation/DataController.h"
#include "game/foundation/DownloadAssetBundle.h"
#include "game/foundation/LoadSceneStart.h"
#include "game/foundation/TargetFrameRate.h"
#include "game/foundation/VSyncCount.h"

namespace game {

using engine::Engine;
using engine::GameObject;

namespace {

GameObject* Child(GameObject* parent, const std::string& name, bool active) {
  GameObject* obj = GameObject::Create(name);
  obj->transform->SetParent(parent->transform, false);
  obj->SetActive(active);
  return obj;
}

// The start-up scene: the start-up questions and engine settings, and the persistent
// services, each of which keeps the first copy of the run. The loader hands over to
// "StartGame" one frame after it starts.
void BuildStartup() {
  GameObject* start = GameObject::Create("LoadSceneStart");
  start->AddComponent<TargetFrameRate>();
  start->AddComponent<VSyncCount>();
  start->AddComponent<LoadSceneStart>();

  GameObject* data = GameObject::Create("DataController");
  data->AddComponent<DataController>();

  GameObject* loaderObj = GameObject::Create("DownloadAssetBundle");
  GameObject* canvas = Child(loaderObj, "DLC_canvas", true);
  GameObject* panel = Child(canvas, "DownloadingPanel", true);
  GameObject* dialogue = Child(canvas, "InternetConnectDialogue", false);
  auto* loader = loaderObj->AddComponent<DownloadAssetBundle>();
  loader->SetSlotCount(1);
  loader->DLC_canvas = canvas;
  loader->downloadingPanel = panel;
  loader->internetConnectDialogue = dialogue;
  loader->bgDefault = "map/BgDefault";
}

}  // namespace

int RegisterMapTemplates() {
  int count = 0;
  for (const std::string& file : engine::Assets::ListFolder("map/MapNormal", engine::AssetType::Json)) {
    std::string name = file.substr(file.find_last_of('/') + 1);
    // Only "Map" followed by a map number names a campaign map.
    if (name.size() <= 3 || name.compare(0, 3, "Map") != 0 ||
        name.find_first_not_of("0123456789", 3) != std::string::npos || name[3] == '0')
      continue;
    Engine::RegisterTemplate("Map/MapNormal/" + name, [name](GameObject& root) { root.SetName(name); });
    ++count;
  }
  return count;
}

void RegisterScenes() {
  RegisterMapTemplates();
  Engine::RegisterScene(kStartupScene, BuildStartup);
  // Each scene holds what the built subsystems put in it so far.
  Engine::RegisterScene("StartGame", [] { GameObject::Create("StartGame"); });
  Engine::RegisterScene("ChooseMap", [] { GameObject::Create("ChooseMap"); });
  Engine::RegisterScene("PlayGame", [] { GameObject::Create("PlayGame"); });
}

}  // namespace game
