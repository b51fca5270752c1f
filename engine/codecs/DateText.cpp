/*
 * Converts calendar times to and from fixed text forms and 64-bit tick counts. Tick and interval
 * arithmetic goes through DateTime's Unix seconds, with the milliseconds added separately; a
 * constant then moves the origin from 1970 to year 1. Parsing checks its input and gives no date
 * when something is off, while the formatters print the fields much as they stand.
 */
#include "engine/codecs/DateText.h"

#include <cstdio>

#include "engine/codecs/NumberText.h"

namespace engine {
namespace {

// The order must match DateTime::DayOfWeek(), which serves as an index here when formatting and is
// compared with one when parsing.
constexpr const char* kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerMillisecond = 10'000;
// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
// The first tick after 9999-12-31 23:59:59.9999999.
constexpr int64_t kTicksEnd = 3'155'378'976'000'000'000;

// Accepts digits only, no sign or space, and writes out only on success. Callers ask for at most
// four digits, so the int cannot overflow.
bool Digits(std::string_view s, size_t at, size_t count, int& out) {
  if (at + count > s.size()) return false;
  int v = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    v = v * 10 + (s[i] - '0');
  }
  out = v;
  return true;
}

int IndexOf(const char* const* names, int count, std::string_view name) {
  for (int i = 0; i < count; ++i)
    if (name == names[i]) return i;
  return -1;
}

int64_t MillisSince1970(const DateTime& t) { return t.ToUnixSeconds() * 1000 + t.millisecond; }

}  // namespace

std::optional<DateTime> DateText::ParseRfc1123(std::string_view s) {
  // 0         1         2
  // 01234567890123456789012345678
  // Sun, 06 Nov 1994 08:49:37 GMT
  if (s.size() != 29) return std::nullopt;
  if (s.substr(3, 2) != ", " || s[7] != ' ' || s[11] != ' ' || s[16] != ' ' || s[19] != ':' || s[22] != ':' ||
      s.substr(25) != " GMT")
    return std::nullopt;
  int weekday = IndexOf(kDays, 7, s.substr(0, 3));
  int month = IndexOf(kMonths, 12, s.substr(8, 3));
  DateTime t;
  if (weekday < 0 || month < 0) return std::nullopt;
  if (!Digits(s, 5, 2, t.day) || !Digits(s, 12, 4, t.year) || !Digits(s, 17, 2, t.hour) ||
      !Digits(s, 20, 2, t.minute) || !Digits(s, 23, 2, t.second))
    return std::nullopt;
  t.month = month + 1;
  // The month is already known to be 1 to 12 here, so DaysInMonth gets a real month. Digits gives
  // no negative numbers, so the time fields need only upper limits; a leap second (60) is refused.
  if (t.year < 1 || t.day < 1 || t.day > DateTime::DaysInMonth(t.year, t.month) || t.hour > 23 || t.minute > 59 ||
      t.second > 59)
    return std::nullopt;
  // Comes last because a weekday means something only for a real date: "Mon, 06 Nov 1994" fails,
  // as that day was a Sunday.
  if (t.DayOfWeek() != weekday) return std::nullopt;
  return t;
}

std::string DateText::FormatRfc1123(const DateTime& t) {
  char buf[128];
  // A month out of range prints as Jan instead of indexing outside the table.
  int month = t.month >= 1 && t.month <= 12 ? t.month - 1 : 0;
  std::snprintf(buf, sizeof buf, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[t.DayOfWeek()], t.day, kMonths[month],
                t.year, t.hour, t.minute, t.second);
  return buf;
}

std::string DateText::FormatIsoDate(const DateTime& t) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", t.year, t.month, t.day);
  return buf;
}

std::string DateText::FormatDayMonthYear(const DateTime& t) {
  char buf[128];
  std::snprintf(buf, sizeof buf, "%d/%d/%04d", t.day, t.month, t.year);
  return buf;
}

std::string DateText::FormatCompactDate(const DateTime& t) {
  return NumberText::FromInt(t.year) + NumberText::FromInt(t.month) + NumberText::FromInt(t.day);
}

int64_t DateText::ToTicks(const DateTime& t) {
  // 1970-01-01 00:00:01.500 adds 10,000,000 + 500 * 10,000 = 15,000,000 ticks to the epoch.
  return kUnixEpochTicks + t.ToUnixSeconds() * kTicksPerSecond + t.millisecond * kTicksPerMillisecond;
}

std::optional<DateTime> DateText::FromTicks(int64_t ticks) {
  if (ticks < 0 || ticks >= kTicksEnd) return std::nullopt;
  int64_t sinceEpoch = ticks - kUnixEpochTicks;
  int64_t seconds = sinceEpoch / kTicksPerSecond;
  int64_t rest = sinceEpoch % kTicksPerSecond;
  // Division truncates toward zero, so times before 1970 can leave a negative remainder. Half a
  // second before the epoch gives 0 seconds and -5,000,000 ticks, which becomes second -1 plus 500
  // ms.
  if (rest < 0) {
    rest += kTicksPerSecond;
    --seconds;
  }
  // Ticks below a millisecond are dropped, so converting back with ToTicks can give a slightly
  // smaller number.
  return DateTime::FromUnixSeconds(seconds, static_cast<int>(rest / kTicksPerMillisecond));
}

std::string DateText::ToStoredText(const DateTime& t) { return NumberText::FromInt(ToTicks(t)); }

std::optional<DateTime> DateText::FromStoredText(std::string_view text) {
  auto ticks = NumberText::ParseInt64(text);
  if (!ticks || *ticks == 0) return std::nullopt;
  return FromTicks(*ticks);
}

// Milliseconds are subtracted before dividing: from 0.9 s to 2.1 s is 1200 ms, so 1, where
// subtracting whole seconds would give 2.
int64_t DateText::WholeSecondsBetween(const DateTime& from, const DateTime& to) {
  return (MillisSince1970(to) - MillisSince1970(from)) / 1000;  // C++ division truncates toward zero
}

double DateText::SecondsSince1970(const DateTime& utc) {
  return static_cast<double>(utc.ToUnixSeconds()) + utc.millisecond / 1000.0;
}

}  // namespace engine
