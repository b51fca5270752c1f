#pragma once

#include <string>

#include "game/foundation/time/IntityTime.h"

namespace game {

class TextInObj;

// Target times of the timed features, stored under text ids as six integer keys ("year" +
// id ... "second" + id), and calendar arithmetic on local time. Now is the network date once
// one is known, else the device clock. Months follow the Gregorian calendar (2100 is not a
// leap year). Keeps no state of its own.
class TimeInGame {
 public:
  static IntityTime GetTimeNow();
  static IntityTime GetIntityTimeNow() { return GetTimeNow(); }
  // Today at 00:00:00.
  static IntityTime GetTimeNowThisDay();

  // The time now for the reserved id "Now", else the stored record.
  static IntityTime GetIntityTime(const std::string& id);
  static IntityTime GetIntityTimeStatic(const std::string& id);
  static void SetIntityTime(const std::string& id, const IntityTime& t);
  static void SetIntityTime(const std::string& id, int year, int month, int date, int hour, int minute, int second);
  static void SetTimeTarget(const std::string& id, const IntityTime& t) { SetIntityTime(id, t); }
  // Stores now plus the duration.
  static void SetTimeTargetPlus(const std::string& id, const IntityTime& duration);

  // The base moved on by the duration, in normal form (seconds and minutes 0..59, hours
  // 0..23, the day inside its month, months 1..12).
  static IntityTime GetResultTimePlus(const IntityTime& base, const IntityTime& duration);
  static IntityTime GetTimePlus(const IntityTime& base, const IntityTime& duration) {
    return GetResultTimePlus(base, duration);
  }
  static IntityTime GetResultTimePlusFromNow(const IntityTime& duration);
  // The time from b to a; all zero when a is not after b (with a log line when a is before b).
  static IntityTime GetResultTimeAMinusB(const IntityTime& a, const IntityTime& b);
  static IntityTime GetTimeMinus(const IntityTime& a, const IntityTime& b) { return GetResultTimeAMinusB(a, b); }
  // Time left until the stored target of the id (all zero once it has passed or was never set).
  static IntityTime GetIntityTimeRemainFromNowStatic(const std::string& id);
  static IntityTime GetIntityTimeRemainFromNowStatic(const IntityTime& target);
  static IntityTime GetTimeRemainFromNow(const IntityTime& target) { return GetIntityTimeRemainFromNowStatic(target); }

  // 1 when t1 is later, -1 when earlier, 0 when equal, field by field as stored.
  static int CompareTimeStatic(const IntityTime& t1, const IntityTime& t2);
  static int Compare(const IntityTime& t1, const IntityTime& t2) { return CompareTimeStatic(t1, t2); }
  // No field above 0.
  static bool IsTimeZero(const IntityTime& t);
  // 30 with a log line for a month outside 1..12.
  static int GetNumberDayInMonth(int year, int month);

  // Today as day/month/year without leading zeros.
  static std::string GetStrTimeToday();
  // The short text form from the highest field that is not 0; empty for all zero.
  static std::string TextIntityTime(const IntityTime& t);
  static void ShowIntityTime(TextInObj& label, const IntityTime& t);
  static void DebugLogIntityTime(const IntityTime& t);

  // "Now" is never stored: GetIntityTime answers it with the clock.
  static constexpr const char* kIdNow = "Now";
};

}  // namespace game
