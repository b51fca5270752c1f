/*
 * Converts between calendar fields and Unix seconds, and holds the one installed clock. Both
 * directions pass through a count of days from 1970-01-01, worked out in years that begin in
 * March. Local time is the UTC seconds plus the offset, turned back into fields.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

bool DateTime::IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DateTime::DaysInMonth(int y, int m) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12) return 0;
  return (m == 2 && IsLeapYear(y)) ? 29 : days[m - 1];
}

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
static int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // January and February belong to the previous March-based year, which puts a leap day at the
  // year's end.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // 1 March gives 2 / 5 + 0 = 0, and 1 January gives 1532 / 5 + 0 = 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

int64_t DateTime::ToUnixSeconds() const {
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  return days * 86400 + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::FromUnixSeconds(int64_t s, int ms) {
  // Rounds down, so the remainder is never negative: -1 gives day -1 and 86399, which is 23:59:59.
  int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
  int64_t rem = s - days * 86400;
  int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing: the era's last day, 146096, becomes 145999 and gives
  // year 399, not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  DateTime r;
  r.year = static_cast<int>(y + (m <= 2));
  r.month = static_cast<int>(m);
  r.day = static_cast<int>(d);
  r.hour = static_cast<int>(rem / 3600);
  r.minute = static_cast<int>(rem / 60 % 60);
  r.second = static_cast<int>(rem % 60);
  r.millisecond = ms;
  return r;
}

int DateTime::DayOfWeek() const {
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  // 1970-01-01 was a Thursday.
  int64_t w = (days + 4) % 7;
  // The remainder keeps the sign of its dividend: day -5 gives -1, which becomes 6, a Saturday.
  return static_cast<int>(w < 0 ? w + 7 : w);
}

DateTime IClock::NowLocal() const {
  DateTime u = NowUtc();
  return DateTime::FromUnixSeconds(u.ToUnixSeconds() + LocalOffsetSeconds(), u.millisecond);
}

DateTime SystemClock::NowUtc() const {
  auto now = std::chrono::system_clock::now();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  // Rounds down to keep the milliseconds in 0 to 999: -1 ms becomes second -1 and 999 ms.
  int64_t secs = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
  return DateTime::FromUnixSeconds(secs, static_cast<int>(ms - secs * 1000));
}

int SystemClock::LocalOffsetSeconds() const {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff);
}

namespace {
std::shared_ptr<IClock>& Installed() {
  static std::shared_ptr<IClock> c = std::make_shared<SystemClock>();
  return c;
}
}  // namespace

const IClock& Clock::Current() { return *Installed(); }

void Clock::Set(std::shared_ptr<IClock> clock) {
  // The old clock may be destroyed here, so don't keep a reference from Current() across this
  // call.
  Installed() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace engine
