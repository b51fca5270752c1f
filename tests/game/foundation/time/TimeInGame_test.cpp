/*
 * Checks the calendar arithmetic, the stored target times and the text forms of TimeInGame against
 * fixed dates. Most cases sit in tables of records that go through one static call and are
 * compared as text. Debug output is collected in the fixture's string, so a test can also demand
 * that a call logs a line or stays silent. The stored-target test alone depends on the current
 * time, and it drives a manual clock forward by hand.
 */
#include "game/foundation/time/TimeInGame.h"

#include <memory>
#include <string>

#include "GameWorld.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/storage/Settings.h"

using game::IntityTime;
using game::TimeInGame;

namespace {

// Debug line written when the target of a subtraction lies before the start. The test looks it up
// as a substring, so the text has to match the logged one exactly, accents included.
const char* const kLogTargetPassed = "Thời gian Target nhỏ hơn thời gian hiện tại -> trả về thời gian ZERO";

// Writes all six fields without padding, so that a failed comparison prints a readable moment such
// as 2021-3-2 10:0:0. Two records give the same text only when every field agrees.
std::string Text(const IntityTime& t) {
  return std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.date) + " " +
         std::to_string(t.hour) + ":" + std::to_string(t.minute) + ":" + std::to_string(t.second);
}

class TimeInGameTest : public GameWorld {
 protected:
  // Capturing starts after the base set-up, so debug_ holds only what is logged from then on, and
  // the tests can expect it to be empty at first.
  void SetUp() override {
    GameWorld::SetUp();
    engine::Log::CaptureDebug(&debug_);
  }
  // The log holds a pointer to debug_, a member of this fixture, so it is detached before the
  // fixture goes away. The clock is taken out as well, or the next test would run on this test's
  // frozen time.
  void TearDown() override {
    engine::Log::CaptureDebug(nullptr);
    engine::Clock::Set(nullptr);
    GameWorld::TearDown();
  }
  // The device's local clock at a given moment (UTC+7, as a player in Vietnam).
  std::shared_ptr<engine::ManualClock> SetLocalNow(int y, int mo, int d, int h, int mi, int s) {
    // The clock is built from a UTC moment plus an offset of 7 hours, so the wanted local time is
    // first read as UTC and then moved back by the same 7 hours. For 23:59:50 local the clock
    // stands at 16:59:50 UTC, and adding the offset gives 23:59:50 again.
    auto clock = std::make_shared<engine::ManualClock>(engine::DateTime{y, mo, d, h, mi, s}, 7 * 3600);
    clock->AdvanceSeconds(-7 * 3600);
    engine::Clock::Set(clock);
    return clock;
  }
  std::string debug_;
};

TEST_F(TimeInGameTest, MonthLengthsFollowTheGregorianCalendar) {
  struct Case {
    int year, month, days;
  };
  // 2100 and 1900 divide by 100 but not by 400 and have no leap day, while 2000 divides by 400 and
  // has one.
  const Case cases[] = {{2024, 2, 29}, {2023, 2, 28}, {2100, 2, 28},  {2000, 2, 29}, {1900, 2, 28},
                        {2021, 1, 31}, {2021, 4, 30}, {2021, 12, 31}, {2021, 11, 30}};
  for (const Case& c : cases)
    EXPECT_EQ(TimeInGame::GetNumberDayInMonth(c.year, c.month), c.days) << c.year << "/" << c.month;
  // This has to come before the call with month 13, which writes to the same string. A month out
  // of range is answered with 30 days and a log line, not with an exception.
  EXPECT_TRUE(debug_.empty());
  EXPECT_EQ(TimeInGame::GetNumberDayInMonth(2021, 13), 30);
  EXPECT_NE(debug_.find("Thang truyền vào hàm 'GetNumberDayInMonth' bị sai, month: 13"), std::string::npos);
}

TEST_F(TimeInGameTest, AddingADurationCarriesAcrossMonthYearAndLeapDayEnds) {
  struct Case {
    IntityTime base, duration, result;
  };
  // The shorter constructors fill from the lowest field up: one number is seconds, three are
  // hours, minutes and seconds, four begin with days and five with months. 31 January plus 30 days
  // gives day 61; less 31 for January and 28 for February that is 2 March. 10:00 plus 68 hours is
  // 78 hours, so 3 days and 6:00. In the last row 146097 days are 400 Gregorian years, and five
  // times that takes 2021 to 4021.
  const Case cases[] = {
      {{2021, 1, 31, 10, 0, 0}, IntityTime(1, 0, 0, 0), {2021, 2, 1, 10, 0, 0}},
      {{2021, 1, 31, 10, 0, 0}, IntityTime(30, 0, 0, 0), {2021, 3, 2, 10, 0, 0}},
      {{2021, 3, 10, 10, 0, 0}, IntityTime(68, 0, 0), {2021, 3, 13, 6, 0, 0}},
      {{2021, 12, 31, 23, 59, 30}, IntityTime(45), {2022, 1, 1, 0, 0, 15}},
      // The next midnight: now plus (1 day, minus the hour, minute and second).
      {{2021, 3, 10, 15, 20, 5}, IntityTime(1, -15, -20, -5), {2021, 3, 11, 0, 0, 0}},
      {{2021, 12, 31, 23, 59, 59}, IntityTime(1, -23, -59, -59), {2022, 1, 1, 0, 0, 0}},
      {{2024, 2, 28, 12, 0, 0}, IntityTime(1, 0, 0, 0), {2024, 2, 29, 12, 0, 0}},
      {{2024, 2, 29, 12, 0, 0}, IntityTime(1, 0, 0, 0), {2024, 3, 1, 12, 0, 0}},
      {{2100, 2, 28, 12, 0, 0}, IntityTime(1, 0, 0, 0), {2100, 3, 1, 12, 0, 0}},
      {{2000, 2, 28, 23, 0, 0}, IntityTime(1, 0, 0), {2000, 2, 29, 0, 0, 0}},
      // The premium term, across a year end.
      {{2021, 9, 1, 8, 0, 0}, IntityTime(201, 0, 0, 0), {2022, 3, 21, 8, 0, 0}},
      // Months move the month alone.
      {{2021, 11, 5, 0, 0, 0}, IntityTime(3, 0, 0, 0, 0), {2022, 2, 5, 0, 0, 0}},
      // A very long span ends on the same calendar day 400 years later.
      {{2021, 3, 1, 0, 0, 0}, IntityTime(146097 * 5, 0, 0, 0), {4021, 3, 1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(TimeInGame::GetResultTimePlus(c.base, c.duration)), Text(c.result)) << Text(c.base);
  }
  // No sum may log anything. A carry that asked for the length of a month outside 1 to 12 would
  // show up here, as month 13 does in the test above.
  EXPECT_TRUE(debug_.empty()) << debug_;
}

TEST_F(TimeInGameTest, TimeFromBToABorrowsDownFromTheLowestField) {
  // The table lists the earlier moment b first, but GetResultTimeAMinusB takes the later one
  // first.
  struct Case {
    IntityTime b, a, result;
  };
  // A negative day count borrows the length of the month that was crossed. From 27 February to 2
  // March 2021 that is 2 - 27 + 28 = 3 days, and from 28 February to 1 March it is 2 days in 2024
  // but 1 in 2100.
  const Case cases[] = {
      {{2021, 1, 31, 3, 0, 0}, {2021, 2, 1, 5, 0, 0}, {0, 0, 1, 2, 0, 0}},
      {{2021, 2, 27, 9, 0, 0}, {2021, 3, 2, 10, 0, 0}, {0, 0, 3, 1, 0, 0}},
      {{2020, 12, 20, 0, 0, 0}, {2021, 1, 5, 0, 0, 0}, {0, 0, 16, 0, 0, 0}},
      {{2024, 2, 28, 0, 0, 0}, {2024, 3, 1, 0, 0, 0}, {0, 0, 2, 0, 0, 0}},
      {{2100, 2, 28, 0, 0, 0}, {2100, 3, 1, 0, 0, 0}, {0, 0, 1, 0, 0, 0}},
      {{2021, 12, 31, 23, 59, 59}, {2022, 1, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 1}},
      {{2021, 3, 1, 0, 0, 0}, {2021, 3, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(TimeInGame::GetResultTimeAMinusB(c.a, c.b)), Text(c.result)) << Text(c.a);
  EXPECT_TRUE(debug_.empty()) << "equal records give zero without the log line";

  // Here a lies one second before b. The result is clamped to all zero instead of going negative,
  // and only the log line tells it from the case of two equal records.
  IntityTime passed = TimeInGame::GetResultTimeAMinusB({2021, 3, 1, 0, 0, 0}, {2021, 3, 1, 0, 0, 1});
  EXPECT_EQ(passed, IntityTime());
  EXPECT_NE(debug_.find(kLogTargetPassed), std::string::npos);
}

TEST_F(TimeInGameTest, TargetsAreStoredUnderTheirIdAndRunOutOncePassed) {
  auto clock = SetLocalNow(2021, 3, 10, 23, 59, 50);
  EXPECT_EQ(TimeInGame::GetIntityTime("idGiftTime8h1"), IntityTime()) << "never stored reads all zero";
  // The target is now plus the duration, stored as one setting for each field, with the field name
  // put before the id. 23:59:50 plus 9 hours is 8:59:50 on the 11th, hence the 8 and the 11 read
  // below.
  TimeInGame::SetTimeTargetPlus("idGiftTime8h1", IntityTime(9, 0, 0));
  EXPECT_EQ(engine::Settings::GetInt("houridGiftTime8h1"), 8);
  EXPECT_EQ(engine::Settings::GetInt("dateidGiftTime8h1"), 11);
  // Building a record from a string loads the target stored under that id.
  EXPECT_EQ(Text(IntityTime(std::string("idGiftTime8h1"))), Text({2021, 3, 11, 8, 59, 50}));
  EXPECT_EQ(Text(TimeInGame::GetIntityTimeRemainFromNowStatic("idGiftTime8h1")), Text({0, 0, 0, 9, 0, 0}));

  // One second short of the target leaves exactly 1 second. At the target itself the rest is zero,
  // and it stays zero an hour later, so a caller can't tell a target that has run out from an id
  // that was never set.
  clock->AdvanceSeconds(9 * 3600 - 1);
  EXPECT_EQ(Text(TimeInGame::GetIntityTimeRemainFromNowStatic("idGiftTime8h1")), Text({0, 0, 0, 0, 0, 1}));
  clock->AdvanceSeconds(1);
  EXPECT_EQ(TimeInGame::GetIntityTimeRemainFromNowStatic("idGiftTime8h1"), IntityTime());
  clock->AdvanceSeconds(3600);
  EXPECT_EQ(TimeInGame::GetIntityTimeRemainFromNowStatic("idGiftTime8h1"), IntityTime()) << "all zero once passed";
  EXPECT_EQ(TimeInGame::GetIntityTimeRemainFromNowStatic("neverSet"), IntityTime());

  // "Now" is the clock, never a stored id.
  EXPECT_EQ(Text(TimeInGame::GetIntityTime("Now")), Text({2021, 3, 11, 9, 59, 50}));
  EXPECT_EQ(TimeInGame::GetIntityTimeStatic("Now"), IntityTime());
  EXPECT_EQ(Text(TimeInGame::GetTimeNowThisDay()), Text({2021, 3, 11, 0, 0, 0}));
  EXPECT_EQ(TimeInGame::GetStrTimeToday(), "11/3/2021");
}

TEST_F(TimeInGameTest, ComparisonAndTextForms) {
  // The higher field decides: May beats April although its day, hour, minute and second are all
  // lower.
  EXPECT_EQ(TimeInGame::Compare({2021, 5, 1, 0, 0, 0}, {2021, 4, 30, 23, 59, 59}), 1);
  EXPECT_EQ(TimeInGame::Compare({2021, 4, 30, 23, 59, 59}, {2021, 5, 1, 0, 0, 0}), -1);
  EXPECT_EQ(TimeInGame::Compare({2021, 5, 1, 0, 0, 0}, {2021, 5, 1, 0, 0, 0}), 0);
  EXPECT_TRUE(TimeInGame::IsTimeZero(IntityTime()));
  EXPECT_FALSE(TimeInGame::IsTimeZero(IntityTime(1)));

  struct Case {
    IntityTime t;
    const char* text;
  };
  // Leading fields that are zero are left out, but after the first one written all lower fields
  // follow, zeros included. So 2 days, 3 hours and 7 seconds read "2 3:0:7", 9 seconds read "9",
  // and an all-zero record gives an empty text.
  const Case cases[] = {
      {{0, 0, 2, 3, 0, 7}, "2 3:0:7"},
      {IntityTime(9), "9"},
      {IntityTime(), ""},
      {{2021, 3, 5, 1, 2, 3}, "2021/3/5 1:2:3"},
      {{0, 1, 2, 0, 0, 0}, "1/2 0:0:0"},
      {IntityTime(4, 0, 5), "4:0:5"},
      {IntityTime(12, 30), "12:30"},
  };
  for (const Case& c : cases) EXPECT_EQ(TimeInGame::TextIntityTime(c.t), c.text);

  TimeInGame::DebugLogIntityTime({2021, 3, 5, 1, 2, 3});
  EXPECT_NE(debug_.find("IntityTime -> Year: 2021 Month: 3 Date: 5 Hourse: 1 Minus: 2 Second: 3"), std::string::npos);
}

}  // namespace
