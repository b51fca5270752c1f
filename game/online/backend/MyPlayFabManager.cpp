#include "game/online/backend/MyPlayFabManager.h"

#include "engine/core/Log.h"

namespace game {

bool MyPlayFabManager::IsLoggedOnPlayFab = false;

void MyPlayFabManager::PostScore(const std::string& statisticName, int value, SuccessPostScore) {
  if (!IsLoggedOnPlayFab) {
    engine::Log::Error("PostScore " + statisticName + " = " + std::to_string(value) + ": not logged on");
    return;
  }
  // No backend service is connected yet: a logged-on session cannot exist before it is.
  engine::Log::Error("PostScore " + statisticName + ": no backend service");
}

}  // namespace game
