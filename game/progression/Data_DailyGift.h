#pragma once

#include "game/foundation/time/IntityTime.h"

namespace game {

// The gift of one ladder day: Zulon (already raised by the VIP benefit), Exp, or one item
// (its id; 0 when the day gives none).
struct IntityDailyGift {
  int zulon = 0;
  int exp = 0;
  int indexItem = 0;

  IntityDailyGift() = default;
  // The Zulon is raised by the current VIP level's daily-gift benefit.
  IntityDailyGift(int zulon, int exp, int indexItem);
};

// The 30-day gift ladder: the day to claim next ("DailyGiftReceive", 0 to 29) and the moment
// from which the next claim is allowed, a device-clock timer.
class Data_DailyGift {
 public:
  static constexpr int kNumberDay = 30;

  // Due at the coming local midnight.
  static void SetNextTimeReceiveGift();
  // Time left until the due moment; all zero once it has passed.
  static IntityTime GetTimeRemain();
  // Now is at or after the due time; a timer never set lets the gift be claimed.
  static bool IsCanReceiveGift();
  // The stored day; one outside 0 to 29 reads as day 0, with one log line.
  static int GetIndexGift();
  // The next day, back to 0 after the last.
  static void AddIndexGift();
  static IntityDailyGift GetIntityDailyGift();
  // A new record at each call, so the VIP raise is the current one; empty outside 0 to 29.
  static IntityDailyGift GetIntityDailyGift(int day);

  static constexpr const char* kIdTimeTarget = "IdTimeTargetDailyGift";
  static constexpr const char* kKeyDay = "DailyGiftReceive";
};

}  // namespace game
