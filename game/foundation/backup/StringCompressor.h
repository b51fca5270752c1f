#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace CompressString {

// The compressed text form of the per-player cloud values: Base64 of the UTF-8 byte length
// (4 bytes, little-endian, signed) followed by a gzip stream of the text.
class StringCompressor {
 public:
  // Longest text the form is read back to; cloud values are far smaller.
  static constexpr size_t kMaxTextBytes = 8u << 20;
  // Longest form of such a text: the 4-byte length and a gzip stream of even incompressible
  // bytes (deflate adds at most 5 bytes per 16 KiB block, gzip 18 more), in Base64.
  static constexpr size_t kMaxGzipBytes = kMaxTextBytes + (kMaxTextBytes / 16384 + 1) * 5 + 64;
  static constexpr size_t kMaxCompressedChars = (4 + kMaxGzipBytes + 2) / 3 * 4;

  // Empty (with a log line) only for a text too long for the length field.
  static std::string CompressString(std::string_view text);
  // No text (with one log line) for a form longer than kMaxCompressedChars, bad Base64, a block shorter than 5 bytes, a
  // length that is negative, beyond kMaxTextBytes or beyond what the stream could inflate to, and a damaged, short or
  // over-long gzip stream. Never a part of a text.
  static std::optional<std::string> DecompressString(std::string_view compressed);
};

}  // namespace CompressString
