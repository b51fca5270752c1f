#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/enemies/waves/ScriptableMapMorvane3.h"

namespace game {

// The authors' command-line wave tool: composes a map's kind order, generates wave lists on
// seeded dice in the wave-list format, and reports the money a list pays.
class WaveTool {
 public:
  // One command (the arguments after the program's name). Output for the user goes to out,
  // faults to err; the result is the exit code (0 done, 1 failed, 2 bad command line).
  static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

  // The money report of a wave list: per wave the units times their kind's reward, logged
  // as errors ("score wave i =sum", then "score=total") and written as "i,sum" lines to
  // "/tournament.CSV" in the application's data folder. False when the file was not written.
  static bool Caculate(const ScriptableMapMorvane3& dataMap);
  // The report's text ("i,sum" lines) and grand total, without logging or writing.
  static std::string MoneyReport(const ScriptableMapMorvane3& dataMap, long long* total);

  static std::string Usage();
};

}  // namespace game
