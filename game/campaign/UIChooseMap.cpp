/*
 * Registers the screen if none is registered yet, then counts the visit and opens the scene door.
 */
#include "game/campaign/UIChooseMap.h"

#include "game/foundation/startup/LoadSceneStart.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"

namespace game {

engine::Handle<UIChooseMap> UIChooseMap::instan;

void UIChooseMap::Awake() {
  if (!instan) instan = this;
  LoadSceneStart::OkFirstInstallApp();
  Sub_DoorLoading::OpenDoorStatic(nullptr);
}

}  // namespace game
