/*
 * Checks that two recorded wins bring both the day's count, read through the class, and the week's
 * count, read from Settings, to 2.
 */
#include "game/progression/dailyplay/DailyPlay_Data.h"

#include "TestWorld.h"

using game::DailyPlay_Data;

namespace {

class DailyPlayDataTest : public TestWorld {};

TEST_F(DailyPlayDataTest, AWinCountsForTheDayAndTheWeek) {
  EXPECT_EQ(DailyPlay_Data::GetNumberWinDaily(), 0);
  DailyPlay_Data::AddNumberWin();
  DailyPlay_Data::AddNumberWin();
  EXPECT_EQ(DailyPlay_Data::GetNumberWinDaily(), 2);
  EXPECT_EQ(engine::Settings::GetInt("NumberWinThisWeek"), 2);
}

}  // namespace
