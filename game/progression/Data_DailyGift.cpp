#include "game/progression/Data_DailyGift.h"

#include "engine/storage/Settings.h"
#include "game/foundation/time/TimeInGame.h"

namespace game {

void Data_DailyGift::SetNextTimeReceiveGift() {
  IntityTime now = TimeInGame::GetTimeNow();
  // The six fields of the time are one value.
  engine::Settings::Transaction next;
  TimeInGame::SetTimeTargetPlus(kIdTimeTarget, IntityTime(1, -now.hour, -now.minute, -now.second));
  next.Commit();
}

bool Data_DailyGift::IsCanReceiveGift() {
  return TimeInGame::CompareTimeStatic(TimeInGame::GetTimeNow(), TimeInGame::GetIntityTimeStatic(kIdTimeTarget)) >= 0;
}

}  // namespace game
