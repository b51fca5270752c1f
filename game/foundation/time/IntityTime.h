#pragma once

#include <string>

namespace game {

enum class TypeGetTime { GetTimeNow = 0, None = 1 };

// A date and time, or a duration, as six integers; all zero means no time at all (an id
// that was never stored reads so). The shorter constructors fill the fields from the right.
struct IntityTime {
  int year = 0;
  int month = 0;
  int date = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;

  IntityTime() = default;
  IntityTime(int year, int month, int date, int hour, int minute, int second)
      : year(year), month(month), date(date), hour(hour), minute(minute), second(second) {}
  IntityTime(int month, int date, int hour, int minute, int second)
      : month(month), date(date), hour(hour), minute(minute), second(second) {}
  IntityTime(int date, int hour, int minute, int second) : date(date), hour(hour), minute(minute), second(second) {}
  IntityTime(int hour, int minute, int second) : hour(hour), minute(minute), second(second) {}
  IntityTime(int minute, int second) : minute(minute), second(second) {}
  explicit IntityTime(int second) : second(second) {}
  // Sets the fields and stores them under the id.
  IntityTime(const std::string& id, int year, int month, int date, int hour, int minute, int second);
  // Reads the record stored under the id.
  explicit IntityTime(const std::string& id);
  // The device's local time now, or all zero.
  explicit IntityTime(TypeGetTime type);

  bool operator==(const IntityTime&) const = default;
};

}  // namespace game
