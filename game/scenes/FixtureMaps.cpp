#include "game/scenes/FixtureMaps.h"

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "game/battle/rewards/Data_Win5Star.h"
#include "game/battlefield/map/MapTemplate.h"
#include "game/battlefield/map/Sub_DataMapPlay.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace game::FixtureMaps {

int RegisterFixtureMaps() {
  int count = 0;
  for (const std::string& file : engine::Assets::ListFolder(kFolder, engine::AssetType::Json)) {
    const std::string name = file.substr(file.find_last_of('/') + 1);
    std::shared_ptr<const MapTemplate> map = MapTemplate::Load(kFolder + "/" + name);
    if (!map) continue;
    engine::Engine::RegisterTemplate("map/MapNormal/" + name, [map, name](engine::GameObject& root) {
      root.SetName(name);
      MapTemplate::Build(*map, root);
    });
    ++count;
  }
  return count;
}

bool CheckBattleMap(int map, std::string* fault) {
  RegisterFixtureMaps();
  if (engine::Engine::HasTemplate("map/MapNormal/Map" + std::to_string(map))) return true;
  if (fault) *fault = "there is no map " + std::to_string(map);
  return false;
}

bool StartBattleOnMap(engine::Engine& engine, int map, std::string* fault) {
  if (!CheckBattleMap(map, fault)) return false;
  // The start-up hands over to the title once its services stand; the battle follows at
  // once, as if the player had tapped through.
  auto listener = std::make_shared<int>(-1);
  *listener = engine.sceneLoaded.Add([&engine, listener, map](const std::string& scene) {
    if (scene != "StartGame") return;
    engine.sceneLoaded.Remove(*listener);
    Data_MapExpStar::SetMapCurrent(map);
    Sub_DataMapPlay::SetDataMapPlay(map);
    // No loadout board on this way in: the victory's five-star gifts are kept here.
    Data_Win5Star::SetUpWinIf5StarWhenNotKept(map);
    engine::Engine::LoadScene("PlayGame");
  });
  return true;
}

}  // namespace game::FixtureMaps
