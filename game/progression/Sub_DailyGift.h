#pragma once

namespace game {

// Access point of the daily gift; the board itself joins it later.
class Sub_DailyGift {
 public:
  static void SetNextTimeReceiveGift();
  static bool IsCanReceiveGiftToDay();
};

}  // namespace game
