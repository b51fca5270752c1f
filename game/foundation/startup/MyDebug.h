#pragma once

#include <string_view>

namespace game {

// The game's debug log sink: it discards what it is given (tests may capture the
// engine's debug sink).
class MyDebug {
 public:
  static void Log(std::string_view message);
};

}  // namespace game
