#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Base64 (RFC 4648). Decoding is strict: any character outside the alphabet, a line break,
// missing or misplaced padding, or stray bits in the last character is an error.
class Base64 {
 public:
  // Standard alphabet, "=" padding, no line breaks.
  static std::string Encode(std::span<const uint8_t> data);
  static std::string Encode(std::string_view text);
  static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
  static std::optional<std::string> DecodeText(std::string_view text);

  // URL- and file-name-safe alphabet ("-" and "_" for "+" and "/"), without padding, so the
  // result can name a file. Decoding also accepts the padded form.
  static std::string EncodeUrlSafe(std::span<const uint8_t> data);
  static std::string EncodeUrlSafe(std::string_view text);
  static std::optional<std::vector<uint8_t>> DecodeUrlSafe(std::string_view text);
};

}  // namespace engine
