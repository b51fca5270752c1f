/*
 * Keeps the win counters and claimed flags of the win gifts as integers in the settings store,
 * with no copy in memory. Whether a gift can be claimed is worked out on each call from its flag
 * and the counter of its period, so a changed counter changes the answers at once.
 */
#include "game/progression/dailyplay/DailyPlay_Data.h"

#include <string>

#include "engine/storage/Settings.h"

namespace game {

void DailyPlay_Data::AddNumberWin() {
  engine::Settings::Transaction win;
  engine::Settings::SetInt(kKeyWinDay, GetNumberWinDaily() + 1);
  engine::Settings::SetInt(kKeyWinWeek, GetNumberWinWeek() + 1);
  win.Commit();
}

int DailyPlay_Data::GetNumberWinDaily() { return engine::Settings::GetInt(kKeyWinDay, 0); }
int DailyPlay_Data::GetNumberWinWeek() { return engine::Settings::GetInt(kKeyWinWeek, 0); }

void DailyPlay_Data::SetIsReceivedGift(int id, int value) {
  engine::Settings::SetInt(kKeyReceived + std::to_string(id), value == -1 ? 1 : value);
}

int DailyPlay_Data::CountOfPeriod(int id) { return id < 6 ? GetNumberWinDaily() : GetNumberWinWeek(); }

bool DailyPlay_Data::GetIsReceivedGift(int id) {
  // The stored flag alone is not enough: with the flag of gift 12 set and the week's count back at
  // 0, 0 >= 12 fails and the gift reads as not claimed.
  return engine::Settings::GetInt(kKeyReceived + std::to_string(id), 0) == 1 && CountOfPeriod(id) >= id;
}

bool DailyPlay_Data::IsCanReceiveGift(int id) { return !GetIsReceivedGift(id) && CountOfPeriod(id) >= id; }

DailyPlay_Gift DailyPlay_Data::GetGiftWinIndex(int id) {
  switch (id) {
    case 1:
      return {300, 350};
    case 2:
      return {500, 350};
    case 4:
      return {800, 450};
    case 12:
      return {1200, 920};
    case 30:
      return {2000, 1200};
    default:
      return {};
  }
}

void DailyPlay_Data::ResetNumberWinDaily() {
  engine::Settings::Transaction reset;
  for (int id : kGiftIds) SetIsReceivedGift(id, 0);
  engine::Settings::SetInt(kKeyWinDay, 0);
  reset.Commit();
}

void DailyPlay_Data::ResetNumberWinWeek() { engine::Settings::SetInt(kKeyWinWeek, 0); }

}  // namespace game
