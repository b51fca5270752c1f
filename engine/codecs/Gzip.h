#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// gzip streams (RFC 1952) through zlib. Failures give one log line and no data; a damaged
// or cut-off stream never comes back as a partial result.
class Gzip {
 public:
  static constexpr size_t kDefaultMaxOutput = 64u << 20;

  static std::optional<std::vector<uint8_t>> Compress(std::span<const uint8_t> data);
  static std::optional<std::vector<uint8_t>> Compress(std::string_view text);

  // Reads every member of a multi-member stream. Output beyond maxOutput bytes, trailing
  // bytes that are not another gzip member, and a stream that ends early are errors.
  static std::optional<std::vector<uint8_t>> Decompress(std::span<const uint8_t> gz,
                                                        size_t maxOutput = kDefaultMaxOutput);
  static std::optional<std::string> DecompressText(std::span<const uint8_t> gz, size_t maxOutput = kDefaultMaxOutput);
};

}  // namespace engine
