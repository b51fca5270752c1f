/*
 * Checks a client's record in stages and stops at the first failure: decode the text, read the
 * declared length, inflate, parse. The length is checked against the limit before any buffer of
 * that size is made.
 */
#include "server/RecordCheck.h"

#include <zlib.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace server {

namespace {

int Base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

bool DecodeBase64(std::string_view text, std::vector<uint8_t>& out) {
  if (text.size() % 4 != 0) return false;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    int d[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      char c = text[i + static_cast<size_t>(k)];
      // Padding may only be the last one or two characters of the final group. In "TQ==" the
      // digits are 19, 16, 0, 0 and pad is 2, so just the byte 0x4D is kept.
      if (c == '=' && i + 4 == text.size() && k >= 2) {
        d[k] = 0;
        ++pad;
        continue;
      }
      if (pad > 0) return false;
      d[k] = Base64Digit(c);
      if (d[k] < 0) return false;
    }
    uint32_t v = static_cast<uint32_t>(d[0] << 18 | d[1] << 12 | d[2] << 6 | d[3]);
    out.push_back(static_cast<uint8_t>(v >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(v >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(v));
  }
  return true;
}

}  // namespace

std::string WholeRecordProblem(std::string_view compressed, size_t maxTextBytes) {
  std::vector<uint8_t> block;
  if (!DecodeBase64(compressed, block)) return "not Base64";
  // The smallest input is the length plus gzip's 10-byte header and 8-byte trailer.
  if (block.size() < 4 + 18) return "too short";
  const uint32_t length =
      uint32_t{block[0]} | uint32_t{block[1]} << 8 | uint32_t{block[2]} << 16 | uint32_t{block[3]} << 24;
  if (length == 0 || length > maxTextBytes) return "declared length out of range";
  std::string text(length, '\0');
  z_stream z{};
  // Adding 16 makes zlib accept the gzip wrapping only.
  if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return "cannot inflate";
  z.next_in = block.data() + 4;
  z.avail_in = static_cast<uInt>(block.size() - 4);
  z.next_out = reinterpret_cast<Bytef*>(text.data());
  z.avail_out = static_cast<uInt>(text.size());
  const int rc = inflate(&z, Z_FINISH);
  // All three must hold, which rules out shorter text, longer text and bytes left after the
  // stream.
  const bool whole = rc == Z_STREAM_END && z.avail_out == 0 && z.avail_in == 0;
  inflateEnd(&z);
  if (!whole) return "not a whole gzip stream of the declared length";
  // With exceptions off, bad JSON gives a discarded value, which is not an object.
  const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
  if (!record.is_object()) return "not a JSON record";
  return "";
}

}  // namespace server
