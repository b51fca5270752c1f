#pragma once

namespace game {

// What one win gift gives; -1 each for an id of no gift.
struct DailyPlay_Gift {
  int zulon = -1;
  int exp = -1;
  DailyPlay_Gift() = default;
  DailyPlay_Gift(int zulon_, int exp_) : zulon(zulon_), exp(exp_) {}
};

// The win counters of the daily and weekly win gifts and the gifts' claimed flags. The gift
// ids are their win counts: 1, 2 and 4 over the day, 12 and 30 over the week.
class DailyPlay_Data {
 public:
  static constexpr int kGiftIds[] = {1, 2, 4, 12, 30};

  // One more win today and this week; the victory of every battle counts once.
  static void AddNumberWin();
  static int GetNumberWinDaily();
  static int GetNumberWinWeek();
  // Stores the flag of the gift; -1 stores 1.
  static void SetIsReceivedGift(int id, int value);
  // Claimed, and the count of its period still reaches it.
  static bool GetIsReceivedGift(int id);
  // Not claimed, and the count of its period reaches it.
  static bool IsCanReceiveGift(int id);
  static DailyPlay_Gift GetGiftWinIndex(int id);
  // Every claimed flag (the weekly ones too) and the day's count back to 0.
  static void ResetNumberWinDaily();
  // The week's count back to 0.
  static void ResetNumberWinWeek();
  // The count a gift is measured on: the day's below 6, else the week's.
  static int CountOfPeriod(int id);

  static constexpr const char* kKeyWinDay = "NumberWinThisDay";
  static constexpr const char* kKeyWinWeek = "NumberWinThisWeek";
  static constexpr const char* kKeyReceived = "IsReceiveGiftDailyPlay";
};

}  // namespace game
