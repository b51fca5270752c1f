/*
 * Turns vertical sync off through the engine on Start.
 */
#include "game/foundation/startup/VSyncCount.h"

#include "engine/core/Application.h"

namespace game {

void VSyncCount::Start() { engine::Application::SetVSync(false); }

}  // namespace game
