/*
 * Keeps the first DataController to wake alive across scene loads and destroys the game object of
 * later ones.
 */
#include "game/foundation/DataController.h"

#include "engine/core/Engine.h"

namespace game {

engine::Handle<DataController> DataController::Ins;

void DataController::Awake() {
  if (Ins && Ins.Get() != this) {
    engine::Engine::Destroy(gameObject);
    return;
  }
  Ins = this;
  engine::Engine::DontDestroyOnLoad(gameObject);
}

}  // namespace game
