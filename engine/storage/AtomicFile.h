#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Files written outside the settings database: the new content goes to a temporary file
// in the same folder, is synced to the disk and is then renamed over the old file, so a
// crash leaves either the old file or the new one, never a part of either.
class AtomicFile {
 public:
  // False (with one log line) when any step fails; the old file is then untouched.
  static bool Write(const std::string& path, std::span<const uint8_t> data);
  static bool WriteText(const std::string& path, std::string_view text);
};

}  // namespace engine
