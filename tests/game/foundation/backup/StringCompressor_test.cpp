/*
 * Pins down the stored text form: Base64 around a 4-byte little-endian byte count followed by a
 * gzip stream. Some tests read back what CompressString writes, while others hand DecompressString
 * forms made elsewhere or assembled here. Form and GzipOf assemble those blocks, so one part can
 * be wrong while the rest stays valid.
 */
#include "game/foundation/backup/StringCompressor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/codecs/Base64.h"
#include "engine/codecs/Gzip.h"
#include "engine/core/Log.h"

using CompressString::StringCompressor;

namespace {

// A block of the form from its parts: any 4-byte length and any bytes after it.
std::string Form(int32_t length, const std::vector<uint8_t>& tail) {
  std::vector<uint8_t> block;
  // Unsigned, so that a length of -1 is written as the bytes FF FF FF FF.
  uint32_t raw = static_cast<uint32_t>(length);
  for (int i = 0; i < 4; ++i) block.push_back(static_cast<uint8_t>(raw >> (8 * i)));
  block.insert(block.end(), tail.begin(), tail.end());
  return engine::Base64::Encode(block);
}

std::vector<uint8_t> GzipOf(const std::string& text) { return *engine::Gzip::Compress(text); }

TEST(StringCompressorTest, TextsComeBackWholeAndTheLengthCountsBytes) {
  struct Case {
    std::string text;
    uint32_t bytes;
  };
  const Case cases[] = {
      {"", 0},
      {"{\"username\":\"User42\",\"zulon\":0}", 31},
      {"Tiếng Việt", 14},
      {"Русский текст", 25},
      {std::string(200000, 'a') + "ờ", 200003},
  };
  for (const Case& c : cases) {
    std::string form = StringCompressor::CompressString(c.text);
    auto block = engine::Base64::Decode(form);
    ASSERT_TRUE(block.has_value()) << c.text.substr(0, 20);
    ASSERT_GE(block->size(), 4u);
    // The top byte is widened first, because a promoted int of 128 or more shifted by 24 would not
    // fit. For 200003 the bytes are 43 0D 03 00.
    uint32_t length = (*block)[0] | (*block)[1] << 8 | (*block)[2] << 16 | uint32_t{(*block)[3]} << 24;
    EXPECT_EQ(length, c.bytes) << c.text.substr(0, 20);
    auto back = StringCompressor::DecompressString(form);
    ASSERT_TRUE(back.has_value()) << c.text.substr(0, 20);
    EXPECT_EQ(*back, c.text);
  }
}

// Nine characters carry 54 bits: the bytes 0E 00 00 00 1F 8B and the upper six bits of 08, which
// give the final C.
TEST(StringCompressorTest, VietnameseTextStartsWithItsByteLengthAndTheGzipMagic) {
  // 14 bytes little-endian (0E 00 00 00), then 1F 8B 08.
  EXPECT_EQ(StringCompressor::CompressString("Tiếng Việt").substr(0, 9), "DgAAAB+LC");
}

TEST(StringCompressorTest, ReadsTheFormMadeByAnotherGzipAndBase64) {
  // Made with Python's gzip (level 9, mtime 0) and base64 modules.
  struct Case {
    const char* form;
    const char* text;
  };
  const Case cases[] = {
      {"DgAAAB+LCAAAAAAAAgMLyXy4a39eukJY5sPd7SUAGOw2PA4AAAA=", "Tiếng Việt"},
      {"KgAAAB+LCAAAAAAAAgOrViotTi3KS8xNVbJS8ks/tuHh7rmZCskZxxZmKukoVZXm5OcpWRmaGhjUAgCShCxgKgAAAA==",
       "{\"username\":\"Người chơi\",\"zulon\":1500}"},
  };
  for (const Case& c : cases) {
    auto text = StringCompressor::DecompressString(c.form);
    ASSERT_TRUE(text.has_value()) << c.form;
    EXPECT_EQ(*text, c.text);
  }
}

TEST(StringCompressorTest, BadInputIsAFailureNeverAPaddedOrPartialText) {
  const std::string text = "Tiếng Việt";
  std::vector<uint8_t> gz = GzipOf(text);
  std::vector<uint8_t> damaged = gz;
  // Index 12 is past the 10-byte gzip header, so the flipped byte belongs to the deflate data.
  damaged[12] ^= 0xFF;
  std::vector<uint8_t> badCrc = gz;
  // A gzip stream ends with 4 checksum bytes and 4 size bytes, so this flips a bit in the third
  // checksum byte.
  badCrc[badCrc.size() - 6] ^= 0x01;
  // Drops the whole size field and the last checksum byte.
  std::vector<uint8_t> cut(gz.begin(), gz.end() - 5);
  struct Case {
    const char* what;
    std::string form;
  };
  // The true length is 14, so 13 and 15 miss it by one on either side. Deflate expands by roughly
  // 1032 to 1 at most, so these few dozen bytes can never yield 1 << 20.
  const Case cases[] = {
      {"not Base64", "not base64 at all!"},
      {"Base64 with a line break", Form(14, gz).insert(8, "\n")},
      {"empty", ""},
      {"shorter than the length field", engine::Base64::Encode(std::string("\x0e\x00", 2))},
      {"length alone", Form(0, {})},
      {"negative length", Form(-1, gz)},
      {"length beyond the bound", Form(64 << 20, gz)},
      {"length beyond what the stream can inflate to", Form(1 << 20, gz)},
      {"longer than the stream holds", Form(15, gz)},
      {"shorter than the stream holds", Form(13, gz)},
      {"damaged stream", Form(14, damaged)},
      {"wrong checksum", Form(14, badCrc)},
      {"stream cut short", Form(14, cut)},
      {"no gzip at all", Form(14, std::vector<uint8_t>(30, 'x'))},
  };
  for (const Case& c : cases) EXPECT_FALSE(StringCompressor::DecompressString(c.form).has_value()) << c.what;
  // The same stream with its true length reads, so the cases above fail for their own fault.
  EXPECT_EQ(StringCompressor::DecompressString(Form(14, gz)), text);
}

// A run of 'A' is valid Base64, so a failed result alone would not tell which check refused it;
// the logged message does.
TEST(StringCompressorTest, AFormLongerThanTheLongestTextIsRefusedBeforeDecoding) {
  std::vector<std::string> lines;
  int id =
      engine::Log::AddListener([&](const std::string& m, const std::string&, engine::LogKind) { lines.push_back(m); });
  engine::Log::SetEcho(false);
  // 48 MiB of Base64 would decode to 36 MiB.
  EXPECT_FALSE(StringCompressor::DecompressString(std::string(48u << 20, 'A')).has_value());
  EXPECT_FALSE(StringCompressor::DecompressString(std::string(StringCompressor::kMaxCompressedChars + 4, 'A')));
  engine::Log::SetEcho(true);
  // The listener writes to a local vector, so it has to go before the ASSERT below, which leaves
  // the test at once when it fails.
  engine::Log::RemoveListener(id);
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& l : lines) EXPECT_NE(l.find("compressed text too long"), std::string::npos) << l;

  // The longest text of incompressible bytes still fits under the cap.
  std::mt19937 dice(7);
  // Noise is the worst case for the cap: gzip cannot shrink it, and Base64 adds another third. The
  // fixed seed repeats the same bytes on each run.
  std::string noise(StringCompressor::kMaxTextBytes, '\0');
  for (char& c : noise) c = static_cast<char>(dice());
  std::string form = StringCompressor::CompressString(noise);
  EXPECT_LE(form.size(), StringCompressor::kMaxCompressedChars);
  EXPECT_EQ(StringCompressor::DecompressString(form), noise);
}

}  // namespace
