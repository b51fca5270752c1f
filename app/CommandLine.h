#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Host.h"

namespace app {

// What the game was started with.
struct CommandLine {
  engine::HostOptions host;
  bool demo = false;
  bool help = false;
  // Seeds the random source, so a run replays exactly.
  std::optional<uint32_t> seed;
  // Starts the battle of that map at once (the test maps the campaign does not reach too).
  std::optional<int> map;
};

struct ParsedCommandLine {
  CommandLine options;
  // One line naming the first bad argument; empty when every argument was understood.
  std::string error;
};

// The arguments after the program's name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

// Digits only (no sign, no spaces), at most max; false otherwise.
bool ParseWholeNumber(const std::string& text, uint64_t max, uint64_t& out);

}  // namespace app
