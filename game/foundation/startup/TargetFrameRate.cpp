/*
 * Passes the fixed frame rate to the engine on Awake.
 */
#include "game/foundation/startup/TargetFrameRate.h"

#include "engine/core/Application.h"

namespace game {

void TargetFrameRate::Awake() { engine::Application::SetTargetFrameRate(kFramesPerSecond); }

}  // namespace game
