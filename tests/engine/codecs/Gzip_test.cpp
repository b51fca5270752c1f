/*
 * Checks that compressing and decompressing give back the same bytes, that streams from another
 * writer can be read, and that bad or oversized input gives no result. The failure tests derive
 * broken streams from a good one or build them by hand, then hold an ErrorLines around the call,
 * so a refusal must also log exactly one error line.
 */
#include "engine/codecs/Gzip.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "ErrorLines.h"
#include "engine/codecs/Base64.h"

using engine::Gzip;

namespace {

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(Gzip, RoundTripsTextAndBinary) {
  std::string big;
  for (int i = 0; i < 20000; ++i) big += "line " + std::to_string(i * 7919 % 1000) + "\n";
  std::vector<uint8_t> noise(100000);
  uint32_t x = 1;
  // A generator with a fixed seed, so the noise is the same on every run. The product wraps modulo
  // 2^32 and the top byte is kept, which makes the first byte 60.
  for (auto& b : noise) b = static_cast<uint8_t>((x = x * 1664525u + 1013904223u) >> 24);
  const std::vector<uint8_t> cases[] = {{}, Bytes("a"), Bytes("Xin chào thế giới"), Bytes(big), noise};
  for (const auto& data : cases) {
    auto gz = Gzip::Compress(data);
    ASSERT_TRUE(gz);
    // Ten header bytes and eight trailer bytes are needed even when the data is empty.
    ASSERT_GE(gz->size(), 18u);
    EXPECT_EQ((*gz)[0], 0x1f);  // a gzip member, not a bare zlib stream
    EXPECT_EQ((*gz)[1], 0x8b);
    auto back = Gzip::Decompress(*gz);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, data);
  }
}

TEST(Gzip, ReadsAStreamFromAnotherWriter) {
  // "hello" written by the gzip command line tool.
  auto gz = engine::Base64::Decode("H4sIAAAAAAAAA8tIzcnJBwCGphA2BQAAAA==");
  ASSERT_TRUE(gz);
  EXPECT_EQ(Gzip::DecompressText(*gz), "hello");
  // Two members one after the other read as one text, as gzip itself does.
  auto first = *Gzip::Compress(std::string_view("ab"));
  auto second = *Gzip::Compress(std::string_view("cd"));
  first.insert(first.end(), second.begin(), second.end());
  EXPECT_EQ(Gzip::DecompressText(first), "abcd");
}

TEST(Gzip, BadInputIsAnErrorNeverPartialData) {
  auto good = *Gzip::Compress(std::string_view(std::string(5000, 'z') + "end"));
  // Nine bytes take away the eight-byte trailer and the last byte of the compressed data.
  std::vector<uint8_t> cut(good.begin(), good.end() - 9);
  std::vector<uint8_t> damaged = good;
  damaged[damaged.size() / 2] ^= 0x55;
  std::vector<uint8_t> badCrc = good;
  // The trailer is a four-byte CRC and then a four-byte length, so the sixth byte from the end
  // lies in the CRC.
  badCrc[badCrc.size() - 6] ^= 1;
  std::vector<uint8_t> trailing = good;
  trailing.push_back('x');
  std::vector<uint8_t> zlibOnly(64);
  uLongf zlen = zlibOnly.size();
  const Bytef plain[] = "hello";
  ASSERT_EQ(compress(zlibOnly.data(), &zlen, plain, 5), Z_OK);
  zlibOnly.resize(zlen);
  // Zeros pad the stream to at least 20 bytes, past the 18-byte minimum, so its length alone does
  // not give it away.
  zlibOnly.resize(std::max<size_t>(zlen, 20), 0);

  const std::pair<const char*, std::vector<uint8_t>> cases[] = {
      {"empty", {}},
      {"short", Bytes("\x1f\x8b")},
      {"not gzip", Bytes("this is plainly not a gzip stream at all")},
      {"cut off", cut},
      {"damaged", damaged},
      {"bad checksum", badCrc},
      {"trailing junk", trailing},
      {"zlib wrapper", zlibOnly},
  };
  for (const auto& [name, data] : cases) {
    ErrorLines errors;
    EXPECT_FALSE(Gzip::Decompress(data)) << name;
    EXPECT_EQ(errors.lines.size(), 1u) << name;
  }
}

TEST(Gzip, OutputBoundIsEnforced) {
  auto gz = *Gzip::Compress(std::string_view(std::string(100000, 'a')));
  EXPECT_TRUE(Gzip::Decompress(gz, 100000));
  ErrorLines errors;
  // The bound is inclusive: 100000 bytes pass a limit of 100000 and fail one of 99999.
  EXPECT_FALSE(Gzip::Decompress(gz, 99999));
  EXPECT_EQ(errors.lines.size(), 1u);
}

}  // namespace
