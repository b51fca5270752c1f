#include "game/progression/giftmap/GiftPlay.h"

#include "game/foundation/store/Data_MapExpStar.h"
#include "game/foundation/time/TimeInGame.h"

namespace game {

std::string GiftPlay::IdTime() { return kIdGiftTime + std::to_string(Data_MapExpStar::typeLevelPlay()); }

void GiftPlay::SetTimeTargetNextGift() { TimeInGame::SetTimeTargetPlus(IdTime(), IntityTime(kHoursToNextGift, 0, 0)); }

}  // namespace game
