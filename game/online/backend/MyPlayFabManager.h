#pragma once

#include <functional>
#include <string>

namespace game {

// The game backend's connection. Only the statistics post is here so far; while nobody
// is logged on (no login exists yet) a post writes an error line and sends nothing.
class MyPlayFabManager {
 public:
  static bool IsLoggedOnPlayFab;

  // The answer is the posted statistic's name and value.
  using SuccessPostScore = std::function<void(const std::string&, int)>;
  static void PostScore(const std::string& statisticName, int value, SuccessPostScore successPostScore = nullptr);
};

}  // namespace game
