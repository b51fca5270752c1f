/*
 * Registers itself in Ins on Awake through the engine's keep-first helper.
 */
#include "game/foundation/store/DataController.h"

#include "engine/core/Engine.h"

namespace game {

engine::Handle<DataController> DataController::Ins;

void DataController::Awake() {
  if (!engine::Engine::KeepFirstInstance(Ins, this)) return;
}

}  // namespace game
