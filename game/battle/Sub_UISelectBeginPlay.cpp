#include "game/battle/Sub_UISelectBeginPlay.h"

namespace game {

engine::Slot<> Sub_UISelectBeginPlay::deleWhenAppear;

}  // namespace game
