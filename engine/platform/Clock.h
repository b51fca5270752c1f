#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// A calendar date and time of day, as the device clock reports it. No time zone is
// stored: the clock says whether it is local or UTC.
struct DateTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  // Gregorian rules (2100 is not a leap year).
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);
  // Seconds since 1970-01-01 00:00:00 of this calendar time read as UTC (may be negative).
  int64_t ToUnixSeconds() const;
  static DateTime FromUnixSeconds(int64_t seconds, int millisecond = 0);
  // 0 = Sunday.
  int DayOfWeek() const;
  bool operator==(const DateTime&) const = default;
  auto operator<=>(const DateTime&) const = default;
};

// The device clock. Game code never reads the system clock directly, so tests can set
// the date.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual DateTime NowUtc() const = 0;
  // Offset of local time from UTC in seconds.
  virtual int LocalOffsetSeconds() const = 0;
  DateTime NowLocal() const;
};

class SystemClock : public IClock {
 public:
  DateTime NowUtc() const override;
  int LocalOffsetSeconds() const override;
};

// A clock that only moves when told to.
class ManualClock : public IClock {
 public:
  explicit ManualClock(DateTime utc = {2026, 1, 1}, int offsetSeconds = 0) : utc_(utc), offset_(offsetSeconds) {}
  DateTime NowUtc() const override { return utc_; }
  int LocalOffsetSeconds() const override { return offset_; }
  void SetUtc(DateTime utc) { utc_ = utc; }
  void SetOffset(int seconds) { offset_ = seconds; }
  void AdvanceSeconds(int64_t s) { utc_ = DateTime::FromUnixSeconds(utc_.ToUnixSeconds() + s, utc_.millisecond); }

 private:
  DateTime utc_;
  int offset_;
};

class Clock {
 public:
  static const IClock& Current();
  // Installs a clock (tests); null restores the system clock.
  static void Set(std::shared_ptr<IClock> clock);
  static DateTime NowLocal() { return Current().NowLocal(); }
  static DateTime NowUtc() { return Current().NowUtc(); }
};

}  // namespace engine
