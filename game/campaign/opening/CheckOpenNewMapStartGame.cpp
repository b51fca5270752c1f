/*
 * Passes the title's start straight on to the stored progress's map-opening check.
 */
#include "game/campaign/opening/CheckOpenNewMapStartGame.h"

#include "game/foundation/store/Data_MapExpStar.h"

namespace game {

void CheckOpenNewMapStartGame::Start() { Data_MapExpStar::CheckOpenNewMap(); }

}  // namespace game
