/*
 * Turns the program's arguments into options, or into one line saying what is wrong.
 * ParseCommandLine walks the list once, left to right, and returns at the first bad argument, with
 * the options read before it already set. Numbers pass through ParseWholeNumber, and NumberRule
 * words the refusal from the same limit.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <limits>

namespace app {

namespace {

// Fits a 32-bit long, so the cast to the host's frame count loses nothing.
constexpr uint64_t kMaxFrames = std::numeric_limits<int32_t>::max();
constexpr uint64_t kMaxSeed = std::numeric_limits<uint32_t>::max();
constexpr uint64_t kMaxMap = 1000;

std::string NumberRule(const std::string& option, uint64_t max) {
  return option + " needs a whole number from 0 to " + std::to_string(max);
}

}  // namespace

bool ParseWholeNumber(const std::string& text, uint64_t max, uint64_t& out) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
  uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Twenty-one nines overflow 64 bits: from_chars still moves end past the digits and leaves value
  // at 0, so only ec tells them from a real 0. A refused text leaves out untouched.
  if (ec != std::errc() || end != text.data() + text.size() || value > max) return false;
  out = value;
  return true;
}

std::string Usage() {
  return "Usage: towerdefence [--demo] [--headless] [--frames N] [--seed N] [--screenshot FILE] [--map N]\n"
         "  --demo             show the engine's demo scene instead of the game\n"
         "  --headless         run without a window (needed on a machine without a display)\n"
         "  --frames N         stop after N frames (49 a second); 0 runs until quit\n"
         "  --seed N           seed the random source, so a run or a screenshot replays exactly\n"
         "  --screenshot FILE  run the frames off screen, then save the last one as a PNG\n"
         "  --map N            start the battle of map N at once (the boss test maps 30, 54 and 55 too)\n"
         "  --help             show this text\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
  ParsedCommandLine result;
  CommandLine& o = result.options;
  // A repeated option overwrites the earlier one: "--seed 1 --seed 2" leaves 2.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An option in place of the value means the value was left out.
    const bool hasValue = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
    if (arg == "--demo") {
      o.demo = true;
    } else if (arg == "--headless") {
      o.host.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on, so a bad argument after --help still ends in an error.
      o.help = true;
    } else if (arg == "--frames" || arg == "--seed" || arg == "--map") {
      const uint64_t max = arg == "--frames" ? kMaxFrames : arg == "--seed" ? kMaxSeed : kMaxMap;
      if (!hasValue) {
        result.error = arg + " is missing its value: " + NumberRule(arg, max);
        return result;
      }
      uint64_t n = 0;
      // Steps i onto the value, so the loop won't read it as an option; arg still refers to the
      // option's name.
      if (!ParseWholeNumber(args[++i], max, n)) {
        result.error = NumberRule(arg, max) + ", not \"" + args[i] + "\"";
        return result;
      }
      if (arg == "--frames") {
        o.host.frames = static_cast<long>(n);
      } else if (arg == "--map") {
        // ParseWholeNumber has no lower limit, so 0 is refused here.
        if (n == 0) {
          result.error = "--map needs a map number from 1 to " + std::to_string(kMaxMap) + ", not \"0\"";
          return result;
        }
        o.map = static_cast<int>(n);
      } else {
        o.seed = static_cast<uint32_t>(n);
      }
    } else if (arg == "--screenshot") {
      // An empty path counts as missing, because main reads an empty screenshotPath as no
      // screenshot.
      if (!hasValue || args[i + 1].empty()) {
        result.error = "--screenshot is missing its value: the PNG file to write";
        return result;
      }
      o.host.screenshotPath = args[++i];
    } else {
      result.error = "Unknown option: " + arg;
      return result;
    }
  }
  return result;
}

}  // namespace app
