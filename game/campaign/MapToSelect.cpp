/*
 * Defines the one static hook, shared by everything that uses it.
 */
#include "game/campaign/MapToSelect.h"

namespace game {

engine::Slot<> MapToSelect::deleOffSprPlayMapBranch;

}  // namespace game
