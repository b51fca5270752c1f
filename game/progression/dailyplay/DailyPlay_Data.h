#pragma once

namespace game {

// The win counters of the daily and weekly win gifts.
class DailyPlay_Data {
 public:
  // One more win today and this week; the victory of every battle counts once.
  static void AddNumberWin();
  static int GetNumberWinDaily();
  static int GetNumberWinWeek();

  static constexpr const char* kKeyWinDay = "NumberWinThisDay";
  static constexpr const char* kKeyWinWeek = "NumberWinThisWeek";
};

}  // namespace game
