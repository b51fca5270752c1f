#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Clock.h"

namespace engine {

// Dates as text, in fixed forms that do not depend on the device's language or culture.
class DateText {
 public:
  // "ddd, dd MMM yyyy HH:mm:ss 'GMT'", the HTTP Date header: Sun, 06 Nov 1994 08:49:37 GMT.
  // Parsing is strict: exact spacing, English names, two-digit fields, a real calendar date
  // and a weekday that matches it; anything else gives no date. The result is UTC.
  static std::optional<DateTime> ParseRfc1123(std::string_view text);
  static std::string FormatRfc1123(const DateTime& utc);

  // "yyyy-MM-dd": 2020-05-01.
  static std::string FormatIsoDate(const DateTime& date);
  // "d/m/yyyy" without leading zeros: 5/3/2021.
  static std::string FormatDayMonthYear(const DateTime& date);
  // Year, month and day run together without separators or leading zeros: 202153.
  static std::string FormatCompactDate(const DateTime& date);

  // A point in time as one 64-bit number: ticks of 100 nanoseconds since 0001-01-01 00:00:00
  // of the same calendar (no time zone is applied; a local time stays local). Milliseconds
  // are kept. Years 1 to 9999 only.
  static int64_t ToTicks(const DateTime& time);
  static std::optional<DateTime> FromTicks(int64_t ticks);
  // The decimal text of ToTicks, as the settings store keeps it. "0" (or anything that is
  // not such a number) reads as none, so 0001-01-01 00:00:00 cannot be stored.
  static std::string ToStoredText(const DateTime& time);
  static std::optional<DateTime> FromStoredText(std::string_view text);

  // Whole seconds from `from` to `to`, milliseconds included and truncated toward zero.
  static int64_t WholeSecondsBetween(const DateTime& from, const DateTime& to);
  // Seconds since 1970-01-01 00:00:00 UTC with the milliseconds as a fraction.
  static double SecondsSince1970(const DateTime& utc);
};

}  // namespace engine
