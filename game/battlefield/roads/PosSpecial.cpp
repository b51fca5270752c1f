/*
 * Reads the scene name once, at start; in "ChooseMap" the flag keeps the value it had.
 */
#include "game/battlefield/roads/PosSpecial.h"

#include "engine/core/Engine.h"

namespace game {

void PosSpecial::Start() {
  if (engine::Engine::ActiveSceneName() != "ChooseMap") isPlayGame = true;
}

}  // namespace game
