/*
 * Forwards each message as it stands to the engine's debug log.
 */
#include "game/foundation/startup/MyDebug.h"

#include "engine/core/Log.h"

namespace game {

void MyDebug::Log(std::string_view message) { engine::Log::Debug(message); }

}  // namespace game
