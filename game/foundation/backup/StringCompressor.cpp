#include "game/foundation/backup/StringCompressor.h"

#include <cstdint>
#include <vector>

#include "engine/codecs/Base64.h"
#include "engine/codecs/Gzip.h"
#include "engine/core/Log.h"

namespace CompressString {

namespace {

// Deflate never expands more than about 1032 to 1; a declared length past that cannot be
// what the stream holds, so it is refused before anything is inflated.
constexpr uint64_t kMaxInflateRatio = 1032;
// The smallest gzip stream: a 10-byte header, an empty deflate block and the 8-byte trailer.
constexpr size_t kMinGzipBytes = 20;

std::optional<std::string> Fail(const std::string& why) {
  engine::Log::Warning("StringCompressor: " + why);
  return std::nullopt;
}

}  // namespace

std::string StringCompressor::CompressString(std::string_view text) {
  if (text.size() > static_cast<size_t>(INT32_MAX)) {
    engine::Log::Error("StringCompressor: text too long to compress");
    return "";
  }
  auto gz = engine::Gzip::Compress(text);
  if (!gz) return "";
  uint32_t length = static_cast<uint32_t>(text.size());
  std::vector<uint8_t> block;
  block.reserve(4 + gz->size());
  for (int i = 0; i < 4; ++i) block.push_back(static_cast<uint8_t>(length >> (8 * i)));
  block.insert(block.end(), gz->begin(), gz->end());
  return engine::Base64::Encode(block);
}

std::optional<std::string> StringCompressor::DecompressString(std::string_view compressed) {
  // Refused before any decoding: a form longer than the longest text could make.
  if (compressed.size() > kMaxCompressedChars)
    return Fail("compressed text too long: " + std::to_string(compressed.size()) + " characters");
  auto block = engine::Base64::Decode(compressed);
  if (!block) return Fail("not Base64");
  if (block->size() < 4 + kMinGzipBytes) return Fail("block too short");
  const std::vector<uint8_t>& b = *block;
  uint32_t raw = uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
  int32_t length = static_cast<int32_t>(raw);
  if (length < 0) return Fail("negative length " + std::to_string(length));
  uint64_t gzBytes = b.size() - 4;
  if (static_cast<uint64_t>(length) > kMaxTextBytes) return Fail("length too large: " + std::to_string(length));
  if (static_cast<uint64_t>(length) > gzBytes * kMaxInflateRatio)
    return Fail("length " + std::to_string(length) + " beyond what the stream can hold");
  // Inflating at most the declared length: a longer stream fails here, a shorter one below.
  auto text =
      engine::Gzip::DecompressText(std::span<const uint8_t>(b.data() + 4, gzBytes), static_cast<size_t>(length));
  if (!text) return Fail("damaged gzip stream");
  if (text->size() != static_cast<size_t>(length))
    return Fail("stream holds " + std::to_string(text->size()) + " bytes, not " + std::to_string(length));
  return text;
}

}  // namespace CompressString
