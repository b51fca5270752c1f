/*
 * Does calendar arithmetic on six-field times and keeps target times in Settings, one integer key
 * per field. A timer is stored as an absolute target, now plus a duration, and a later query loads
 * it and subtracts a fresh reading of now, so nothing has to tick in between. Addition carries
 * from the seconds up to the years; subtraction borrows along the same path and answers zero once
 * the target lies behind now. Both compute in int64_t and narrow to int at the end.
 */
#include "game/foundation/time/TimeInGame.h"

#include <algorithm>
#include <cstdint>

#include "engine/codecs/DateText.h"
#include "engine/platform/Clock.h"
#include "engine/storage/Settings.h"
#include "game/foundation/startup/MyDebug.h"
#include "game/foundation/time/TimeFromToGoogle.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

using engine::Settings;

namespace {

// Days in 400 Gregorian years: the calendar repeats after that many, so long spans skip
// whole cycles instead of walking month by month.
constexpr int64_t kDaysPer400Years = 146097;

// Clamps instead of wrapping: a year of 3000000000 ends as 2147483647, not as a negative number.
int ToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

int DaysIn(int64_t year, int month) { return game::TimeInGame::GetNumberDayInMonth(ToInt(year), month); }

// Rounds toward minus infinity, where plain division rounds toward zero. FloorDiv(-1, 60) first
// gets 0, then -1 because there is a remainder and the signs differ; taking that carry out leaves
// 59 instead of a negative second.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Key prefixes in the order of IntityTime's constructor arguments. Load and store pick them by
// index, so a new spelling or order here would lose or mix up records already stored.
const char* const kFields[] = {"year", "month", "date", "hour", "minute", "second"};

}  // namespace

IntityTime TimeInGame::GetTimeNow() {
  // The network date once one is known, so that moving the device clock moves no timer.
  engine::DateTime now = TimeFromToGoogle::Now();
  // All six fields come from one reading, so a minute or midnight passing meanwhile cannot mix two
  // times.
  return IntityTime(now.year, now.month, now.day, now.hour, now.minute, now.second);
}

IntityTime TimeInGame::GetTimeNowThisDay() {
  IntityTime now = GetTimeNow();
  return IntityTime(now.year, now.month, now.date, 0, 0, 0);
}

IntityTime TimeInGame::GetIntityTime(const std::string& id) {
  if (id == kIdNow) return GetTimeNow();
  return GetIntityTimeStatic(id);
}

// A missing key reads as 0, so an id never stored gives year 0, which every comparison with now
// treats as long past.
IntityTime TimeInGame::GetIntityTimeStatic(const std::string& id) {
  return IntityTime(Settings::GetInt(kFields[0] + id, 0), Settings::GetInt(kFields[1] + id, 0),
                    Settings::GetInt(kFields[2] + id, 0), Settings::GetInt(kFields[3] + id, 0),
                    Settings::GetInt(kFields[4] + id, 0), Settings::GetInt(kFields[5] + id, 0));
}

// Fields are stored as given, with no normalising and no range check.
void TimeInGame::SetIntityTime(const std::string& id, const IntityTime& t) {
  Settings::SetInt(kFields[0] + id, t.year);
  Settings::SetInt(kFields[1] + id, t.month);
  Settings::SetInt(kFields[2] + id, t.date);
  Settings::SetInt(kFields[3] + id, t.hour);
  Settings::SetInt(kFields[4] + id, t.minute);
  Settings::SetInt(kFields[5] + id, t.second);
}

void TimeInGame::SetIntityTime(const std::string& id, int year, int month, int date, int hour, int minute, int second) {
  SetIntityTime(id, IntityTime(year, month, date, hour, minute, second));
}

void TimeInGame::SetTimeTargetPlus(const std::string& id, const IntityTime& duration) {
  SetIntityTime(id, GetResultTimePlus(GetTimeNow(), duration));
}

// The base is read as a calendar date, not as a second duration: a base month of 0 becomes
// December of the year before. Time of day goes first because its carry feeds the day, and days
// are walked before the duration's months are added: 31 January 2023 plus one month and one day
// becomes 1 February, then 1 March.
IntityTime TimeInGame::GetResultTimePlus(const IntityTime& base, const IntityTime& duration) {
  // Wide sums with floor carries, so negative parts (the callers' "minus the current hour")
  // and stored values out of range still end in normal form without overflow.
  int64_t s = int64_t{base.second} + duration.second;
  // For 00:00:10 with a duration of -45 seconds, s is -35 and the carry -1, leaving second 25; the
  // borrow runs on through minute 59 and hour 23 and takes one day.
  int64_t carry = FloorDiv(s, 60);
  s -= carry * 60;
  int64_t mi = int64_t{base.minute} + duration.minute + carry;
  carry = FloorDiv(mi, 60);
  mi -= carry * 60;
  int64_t h = int64_t{base.hour} + duration.hour + carry;
  carry = FloorDiv(h, 24);
  h -= carry * 24;

  int64_t year = base.year;
  int64_t month = base.month;
  // A base month out of range is first brought into its year, so the walk below always
  // sees a real month.
  int64_t yearCarry = FloorDiv(month - 1, 12);
  year += yearCarry;
  month -= yearCarry * 12;

  int64_t day = int64_t{base.date} + duration.date + carry;
  if (day > kDaysPer400Years || day < -kDaysPer400Years) {
    // Counting from day - 1 leaves a day in 1..146097, so an exact multiple of the cycle ends on
    // its last day and not on day 0.
    int64_t cycles = FloorDiv(day - 1, kDaysPer400Years);
    day -= cycles * kDaysPer400Years;
    year += cycles * 400;
  }
  // The current month's length comes off before the month moves: day 33 of January becomes day 2
  // of February.
  while (day > DaysIn(year, static_cast<int>(month))) {
    day -= DaysIn(year, static_cast<int>(month));
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  // Here the month steps back first, since the length to add is that of the month being entered:
  // day 0 of March 2023 becomes 28 February.
  while (day < 1) {
    if (--month < 1) {
      month = 12;
      --year;
    }
    day += DaysIn(year, static_cast<int>(month));
  }

  // Whole months move the month only; the day number stays as it is (no caller adds months).
  month += duration.month;
  // Months count from 1, hence the - 1: month 14 carries one year and leaves 2, while month 12
  // carries nothing.
  yearCarry = FloorDiv(month - 1, 12);
  year += yearCarry;
  month -= yearCarry * 12;
  year += duration.year;
  return IntityTime(ToInt(year), ToInt(month), ToInt(day), ToInt(h), ToInt(mi), ToInt(s));
}

IntityTime TimeInGame::GetResultTimePlusFromNow(const IntityTime& duration) {
  return GetResultTimePlus(GetTimeNow(), duration);
}

// Works on running copies of A's fields, lowest first, because a borrow changes the higher fields
// that later steps read. 1 March 2024 00:00:10 minus 28 February 23:59:30: the seconds give -20,
// so 40, and the borrow turns A into 29 February 23:59; the rest is one day. The result is in
// calendar parts, not a total of seconds.
IntityTime TimeInGame::GetResultTimeAMinusB(const IntityTime& a, const IntityTime& b) {
  int64_t year = a.year, month = a.month, date = a.date, hour = a.hour, minute = a.minute;
  bool underflow = false;
  // Day 1 has no earlier day in its month, so the borrow lands on the last day of the month
  // before, and from January in December of the year before.
  auto borrowDay = [&] {
    if (date >= 2) {
      --date;
      return;
    }
    if (month <= 1) {
      month = 12;
      --year;
    } else {
      --month;
    }
    date = DaysIn(year, static_cast<int>(month));
    if (year < 0) underflow = true;
  };
  auto borrowHour = [&] {
    if (hour >= 1) {
      --hour;
    } else {
      hour = 23;
      borrowDay();
    }
  };
  auto borrowMinute = [&] {
    if (minute >= 1) {
      --minute;
    } else {
      minute = 59;
      borrowHour();
    }
  };

  int64_t seconds = int64_t{a.second} - b.second;
  if (seconds < 0) {
    seconds += 60;
    borrowMinute();
  }
  int64_t minutes = minute - b.minute;
  if (minutes < 0) {
    minutes += 60;
    borrowHour();
  }
  int64_t hours = hour - b.hour;
  if (hours < 0) {
    hours += 24;
    borrowDay();
  }
  int64_t days = date - b.date;
  if (days < 0) {
    // The month before A's: December of the year before for January.
    int prevMonth = month <= 1 ? 12 : static_cast<int>(month) - 1;
    int64_t prevYear = month <= 1 ? year - 1 : year;
    // 10 March 2023 minus 25 February gives -15 + 28 = 13 days. For January the month drops to 0
    // below, and the month step then takes the year.
    days += DaysIn(prevYear, prevMonth);
    --month;
  }
  int64_t months = month - b.month;
  if (months < 0) {
    months += 12;
    --year;
    if (year < 0) underflow = true;
  }
  int64_t years = year - b.year;
  // A shortage in the lower fields has been borrowed upward, so A before B shows in the year.
  // Equal times do not come here: they give zeros without the log line.
  if (years < 0 || underflow) {
    MyDebug::Log("Thời gian Target nhỏ hơn thời gian hiện tại -> trả về thời gian ZERO");
    return IntityTime();
  }
  return IntityTime(ToInt(years), ToInt(months), ToInt(days), ToInt(hours), ToInt(minutes), ToInt(seconds));
}

// A caller that keeps polling after the target has passed gets zero and one log line on each call.
IntityTime TimeInGame::GetIntityTimeRemainFromNowStatic(const std::string& id) {
  return GetResultTimeAMinusB(GetIntityTime(id), GetTimeNow());
}

IntityTime TimeInGame::GetIntityTimeRemainFromNowStatic(const IntityTime& target) {
  return GetResultTimeAMinusB(target, GetTimeNow());
}

// The highest field that differs decides, so 31 January is earlier than 1 February of the same
// year. Fields are not normalised first: 0:60 and 1:00 do not compare equal.
int TimeInGame::CompareTimeStatic(const IntityTime& t1, const IntityTime& t2) {
  const int f1[] = {t1.year, t1.month, t1.date, t1.hour, t1.minute, t1.second};
  const int f2[] = {t2.year, t2.month, t2.date, t2.hour, t2.minute, t2.second};
  for (int i = 0; i < 6; ++i) {
    if (f1[i] > f2[i]) return 1;
    if (f1[i] < f2[i]) return -1;
  }
  return 0;
}

// Negative fields count as nothing left, too.
bool TimeInGame::IsTimeZero(const IntityTime& t) {
  return t.year <= 0 && t.month <= 0 && t.date <= 0 && t.hour <= 0 && t.minute <= 0 && t.second <= 0;
}

// The month is checked before the engine is asked; the substitute 30 lets arithmetic on a damaged
// record go on.
int TimeInGame::GetNumberDayInMonth(int year, int month) {
  if (month < 1 || month > 12) {
    MyDebug::Log("Thang truyền vào hàm 'GetNumberDayInMonth' bị sai, month: " + std::to_string(month));
    return 30;
  }
  return engine::DateTime::DaysInMonth(year, month);
}

std::string TimeInGame::GetStrTimeToday() { return engine::DateText::FormatDayMonthYear(engine::Clock::NowLocal()); }

// Below the first field that is not 0 the others are written even when 0, without padding: two
// days and three minutes read "2 0:3:0", five minutes and seven seconds "5:7".
std::string TimeInGame::TextIntityTime(const IntityTime& t) {
  auto n = [](int v) { return std::to_string(v); };
  std::string clock = n(t.hour) + ":" + n(t.minute) + ":" + n(t.second);
  if (t.year != 0) return n(t.year) + "/" + n(t.month) + "/" + n(t.date) + " " + clock;
  if (t.month != 0) return n(t.month) + "/" + n(t.date) + " " + clock;
  if (t.date != 0) return n(t.date) + " " + clock;
  if (t.hour != 0) return clock;
  if (t.minute != 0) return n(t.minute) + ":" + n(t.second);
  if (t.second != 0) return n(t.second);
  return "";
}

void TimeInGame::ShowIntityTime(TextInObj& label, const IntityTime& t) { label.SetTex(TextIntityTime(t)); }

void TimeInGame::DebugLogIntityTime(const IntityTime& t) {
  MyDebug::Log("IntityTime -> Year: " + std::to_string(t.year) + " Month: " + std::to_string(t.month) +
               " Date: " + std::to_string(t.date) + " Hourse: " + std::to_string(t.hour) +
               " Minus: " + std::to_string(t.minute) + " Second: " + std::to_string(t.second));
}

}  // namespace game
