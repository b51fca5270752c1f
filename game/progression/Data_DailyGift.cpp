/*
 * Keeps the daily-gift ladder: a stored day selects a row of kLadder, and a stored target time
 * decides when the next claim is allowed. The two are independent, so a claim has to check
 * IsCanReceiveGift, read the gift, and then call both AddIndexGift and SetNextTimeReceiveGift.
 * Reading the gift after AddIndexGift would give the following day's row.
 */
#include "game/progression/Data_DailyGift.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/foundation/time/TimeInGame.h"
#include "game/progression/VipManager.h"

namespace game {

namespace {
// Zulon, Exp, item of each ladder day; Zulon before the VIP raise.
constexpr int kLadder[Data_DailyGift::kNumberDay][3] = {
    {86, 0, 0},   {0, 0, 5},    {200, 0, 0},  {0, 0, 6},    {0, 500, 0},  {800, 0, 0},   {300, 0, 0},  {0, 0, 8},
    {0, 500, 0},  {300, 0, 0},  {0, 0, 2},    {1000, 0, 0}, {0, 0, 4},    {0, 800, 0},   {0, 0, 2},    {0, 0, 1},
    {450, 0, 0},  {0, 1500, 0}, {300, 0, 0},  {0, 0, 2},    {300, 0, 0},  {0, 1500, 0},  {300, 0, 0},  {0, 0, 6},
    {0, 500, 0},  {0, 0, 3},    {0, 800, 0},  {0, 0, 7},    {0, 2000, 0}, {9999, 0, 0}};
}  // namespace

IntityDailyGift::IntityDailyGift(int zulon_, int exp_, int indexItem_) : exp(exp_), indexItem(indexItem_) {
  const float v = VipManager::GetValueBenefitStatic(TypeBenefit::RewardDaily);
  // The benefit is a percentage and the cast drops the fraction: 86 at 10 percent is 94.6 and
  // gives 94.
  zulon = static_cast<int>(v * static_cast<float>(zulon_) / 100.0f + static_cast<float>(zulon_));
}

void Data_DailyGift::SetNextTimeReceiveGift() {
  IntityTime now = TimeInGame::GetTimeNow();
  // The six fields of the time are one value.
  engine::Settings::Transaction next;
  // One day minus the time already passed today lands on midnight: at 15:20:30 the target is 8 h
  // 39 min 30 s away.
  TimeInGame::SetTimeTargetPlus(kIdTimeTarget, IntityTime(1, -now.hour, -now.minute, -now.second));
  next.Commit();
}

IntityTime Data_DailyGift::GetTimeRemain() { return TimeInGame::GetIntityTimeRemainFromNowStatic(kIdTimeTarget); }

bool Data_DailyGift::IsCanReceiveGift() {
  return TimeInGame::CompareTimeStatic(TimeInGame::GetTimeNow(), TimeInGame::GetIntityTimeStatic(kIdTimeTarget)) >= 0;
}

int Data_DailyGift::GetIndexGift() {
  const int day = engine::Settings::GetInt(kKeyDay, 0);
  if (day >= 0 && day < kNumberDay) return day;
  engine::Log::Warning("The stored daily-gift day " + std::to_string(day) + " is outside 0 to 29; day 0 is used");
  return 0;
}

void Data_DailyGift::AddIndexGift() {
  const int day = GetIndexGift();
  // Day 28 goes to 29, and 29 wraps to 0.
  engine::Settings::SetInt(kKeyDay, day >= kNumberDay - 1 ? 0 : day + 1);
}

IntityDailyGift Data_DailyGift::GetIntityDailyGift() { return GetIntityDailyGift(GetIndexGift()); }

IntityDailyGift Data_DailyGift::GetIntityDailyGift(int day) {
  // The default record is all zeros, so a day such as 30 gives nothing and never reads past the
  // table.
  if (day < 0 || day >= kNumberDay) return IntityDailyGift();
  const int* g = kLadder[day];
  return IntityDailyGift(g[0], g[1], g[2]);
}

}  // namespace game
