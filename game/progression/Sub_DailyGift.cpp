#include "game/progression/Sub_DailyGift.h"

#include "game/progression/Data_DailyGift.h"

namespace game {

void Sub_DailyGift::SetNextTimeReceiveGift() { Data_DailyGift::SetNextTimeReceiveGift(); }
bool Sub_DailyGift::IsCanReceiveGiftToDay() { return Data_DailyGift::IsCanReceiveGift(); }

}  // namespace game
