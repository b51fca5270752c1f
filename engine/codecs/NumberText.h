#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Numbers as text, the same on every device whatever its language or locale settings.
class NumberText {
 public:
  static std::string FromInt(int64_t value);
  // General form with at most 7 significant digits, as printf's "%.7g": 5, 2.25, -1.5,
  // 1e-05, 1234568. Not-a-number and infinities are written "nan", "inf", "-inf".
  static std::string FromFloat(float value);
  // "True" or "False".
  static std::string FromBool(bool value);
  // A whole number with "," between groups of three digits: 1,234,567 and -1,000.
  static std::string GroupedInt(int64_t value);

  // The readers accept what the writers write, with surrounding spaces and a leading "+";
  // anything else (other trailing characters, out of range) gives no value.
  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<int64_t> ParseInt64(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
  // "True"/"False" in any letter case.
  static std::optional<bool> ParseBool(std::string_view text);

  // Splits at every occurrence of any of the separator characters (for example ";", "/",
  // ":" or "_"), keeping empty parts: "a;;b" gives a, "" and b. An empty text gives one
  // empty part.
  static std::vector<std::string> Split(std::string_view text, std::string_view separators);
  static std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
  }
};

}  // namespace engine
