/*
 * Defines the single relocation flag shared by all towers, initially false.
 */
#include "game/towers/relocation/CheckCannonChangPos.h"

namespace game {

bool CheckCannonChangPos::isChangingPositionCannon = false;

}  // namespace game
