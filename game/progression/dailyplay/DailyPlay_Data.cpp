#include "game/progression/dailyplay/DailyPlay_Data.h"

#include "engine/storage/Settings.h"

namespace game {

void DailyPlay_Data::AddNumberWin() {
  engine::Settings::SetInt(kKeyWinDay, GetNumberWinDaily() + 1);
  engine::Settings::SetInt(kKeyWinWeek, GetNumberWinWeek() + 1);
}

int DailyPlay_Data::GetNumberWinDaily() { return engine::Settings::GetInt(kKeyWinDay, 0); }
int DailyPlay_Data::GetNumberWinWeek() { return engine::Settings::GetInt(kKeyWinWeek, 0); }

}  // namespace game
