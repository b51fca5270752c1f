#include "game/scenes/FixtureMaps.h"

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Settings.h"
#include "game/battle/loadout/BtnPlay.h"
#include "game/battle/loadout/ObjButtonOnToPlay.h"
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

namespace {

// The battle bar as the board's play button leaves it: the slots the player last chose. A
// store that never chose any tower gets the first battle's towers (1 and 4) and item (1),
// so the battle can be played.
void StoreBarAsPlayed() {
  using SeleceObjBeginGame::ObjButtonOnToPlayCannon;
  using SeleceObjBeginGame::ObjButtonOnToPlayItem;
  auto key = [](const char* base, int slot) { return std::string(base) + std::to_string(slot); };
  bool anyTower = false;
  for (int slot = 0; slot < 5; ++slot)
    anyTower = anyTower || engine::Settings::GetInt(key(ObjButtonOnToPlayCannon::kKeyCannon, slot), -1) >= 1;
  if (!anyTower) {
    engine::Settings::SetInt(key(ObjButtonOnToPlayCannon::kKeyCannon, 0), 1);
    engine::Settings::SetInt(key(ObjButtonOnToPlayCannon::kKeyCannon, 1), 4);
    if (engine::Settings::GetInt(key(ObjButtonOnToPlayItem::kKeyItem, 0), -1) < 1)
      engine::Settings::SetInt(key(ObjButtonOnToPlayItem::kKeyItem, 0), 1);
  }
  BtnPlay::SetIsPlayGame(true);
}

}  // namespace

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
    StoreBarAsPlayed();
    engine::Engine::LoadScene("PlayGame");
  });
  return true;
}

}  // namespace game::FixtureMaps
