#include "game/progression/Sub_BoardGiftStar.h"

#include "game/progression/Data_GiftStar.h"

namespace game {

void Sub_BoardGiftStar::CheckStarSetGiftOK() { Data_GiftStar::CheckStarSetGiftOK(); }

}  // namespace game
