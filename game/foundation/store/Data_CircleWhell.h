#pragma once

namespace game {

// The lucky-wheel ticket count; a new player starts with 3.
class Data_CircleWhell {
 public:
  static int GetNumberTickit();
  static void SetNumberTickit(int count);
  // Adds a signed amount; callers check the count before spending.
  static void AddTickit(int amount);

  static constexpr const char* kKeyTickit = "TickitWhell";
};

}  // namespace game
