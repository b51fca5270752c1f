#pragma once

namespace game {

// The stored due time of the daily gift, a device-clock timer; the gift ladder and its
// claim build on this.
class Data_DailyGift {
 public:
  // Due at the coming local midnight.
  static void SetNextTimeReceiveGift();
  // Now is at or after the due time; a timer never set lets the gift be claimed.
  static bool IsCanReceiveGift();

  static constexpr const char* kIdTimeTarget = "IdTimeTargetDailyGift";
};

}  // namespace game
