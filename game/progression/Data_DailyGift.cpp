#include "game/progression/Data_DailyGift.h"

#include "game/foundation/time/TimeInGame.h"

namespace game {

void Data_DailyGift::SetNextTimeReceiveGift() {
  IntityTime now = TimeInGame::GetTimeNow();
  TimeInGame::SetTimeTargetPlus(kIdTimeTarget, IntityTime(1, -now.hour, -now.minute, -now.second));
}

}  // namespace game
