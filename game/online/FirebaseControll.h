#pragma once

#include <string_view>

namespace game {

// The analytics hook. Events reported here are discarded for now.
class FirebaseControll {
 public:
  static void LogEvent(std::string_view name);
};

}  // namespace game
