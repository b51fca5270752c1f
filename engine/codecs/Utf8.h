#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 text by code point (labels are cut by code point, never by byte). A byte that does
// not start a well-formed sequence (overlong forms, surrogates and values past U+10FFFF
// included) counts as one code point U+FFFD, the same in every operation here.
class Utf8 {
 public:
  static constexpr char32_t kReplacement = 0xFFFD;

  static size_t CountCodePoints(std::string_view text);
  // Up to `count` code points from code point `start`; out-of-range parts give less text.
  // Well-formed text is cut only between code points.
  static std::string Substring(std::string_view text, size_t start, size_t count = std::string_view::npos);
  // The first `maxCodePoints` code points.
  static std::string Cut(std::string_view text, size_t maxCodePoints) { return Substring(text, 0, maxCodePoints); }

  static std::u32string Decode(std::string_view text);
  // Code points that cannot be encoded (surrogates, past U+10FFFF) are written as U+FFFD.
  static std::string Encode(std::u32string_view codePoints);
  static void Append(std::string& out, char32_t codePoint);
  static bool IsValid(std::string_view text);

  // Decodes the code point at byte `pos`; returns it and sets `length` to its byte count
  // (1 for a malformed byte, which reads as U+FFFD). `pos` must be inside the text.
  static char32_t Next(std::string_view text, size_t pos, size_t& length);
};

}  // namespace engine
