#pragma once

namespace game {

// The stored due time of the daily gift, a device-clock timer; the gift ladder and its
// claim build on this.
class Data_DailyGift {
 public:
  // Due at the coming local midnight.
  static void SetNextTimeReceiveGift();

  static constexpr const char* kIdTimeTarget = "IdTimeTargetDailyGift";
};

}  // namespace game
