#include "game/online/FirebaseControll.h"

namespace game {

void FirebaseControll::LogEvent(std::string_view /*name*/) {}

}  // namespace game
