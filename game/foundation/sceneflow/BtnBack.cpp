/*
 * Leaves the map screen for "StartGame", handing the scene load to the door as its close callback;
 * in other scenes ChooseThis returns at once.
 */
#include "game/foundation/sceneflow/BtnBack.h"

#include "engine/core/Engine.h"
#include "game/foundation/sceneflow/Sub_DoorLoading.h"

namespace game {

engine::Handle<BtnBack> BtnBack::instan;

void BtnBack::Start() { instan = this; }

void BtnBack::ChooseThis() {
  if (engine::Engine::ActiveSceneName() != "ChooseMap") return;
  Sub_DoorLoading::CloseDoorStatic(TypeCloseDoor::loading, [] { engine::Engine::LoadScene("StartGame"); });
}

}  // namespace game
