#include "engine/codecs/Base64.h"

#include <gtest/gtest.h>

#include "ErrorLines.h"

using engine::Base64;

namespace {

// RFC 4648 section 10.
const std::pair<const char*, const char*> kRfcVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"foobar", "Zm9vYmFy"},
    {"fooba", "Zm9vYmE="},
};

TEST(Base64, RfcVectorsEncodeAndDecode) {
  for (auto [plain, coded] : kRfcVectors) {
    EXPECT_EQ(Base64::Encode(std::string_view(plain)), coded) << plain;
    auto back = Base64::DecodeText(coded);
    ASSERT_TRUE(back) << coded;
    EXPECT_EQ(*back, plain);
  }
}

TEST(Base64, BinaryRoundTripAndAlphabets) {
  std::vector<uint8_t> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
  for (size_t len = 0; len <= all.size(); len += 37) {
    std::span<const uint8_t> part(all.data(), len);
    std::string standard = Base64::Encode(part);
    std::string safe = Base64::EncodeUrlSafe(part);
    EXPECT_EQ(standard.find('\n'), std::string::npos);
    EXPECT_EQ(safe.find_first_of("+/="), std::string::npos) << safe;
    EXPECT_EQ(*Base64::Decode(standard), std::vector<uint8_t>(part.begin(), part.end()));
    EXPECT_EQ(*Base64::DecodeUrlSafe(safe), std::vector<uint8_t>(part.begin(), part.end()));
  }
  // Bytes that give "+" and "/" in the standard alphabet give "-" and "_" here.
  const uint8_t high[] = {0xfb, 0xff, 0xbf};
  EXPECT_EQ(Base64::Encode(high), "+/+/");
  EXPECT_EQ(Base64::EncodeUrlSafe(high), "-_-_");
  EXPECT_EQ(Base64::EncodeUrlSafe(std::string_view("f")), "Zg");
  EXPECT_EQ(*Base64::DecodeUrlSafe("Zg=="), std::vector<uint8_t>{'f'});
}

TEST(Base64, InvalidTextIsAnErrorWithOneLogLine) {
  const char* bad[] = {
      "Zg",          // padding missing in the standard form
      "Zg=",         // padding short
      "Z===",        // too much padding
      "Zm9v\nYmFy",  // line break
      "Zm9v YmFy",   // space
      "Zm-v",        // URL-safe character in the standard form
      "Zh==",        // stray bits after the last byte
      "Zm9vY",       // impossible length
      "=Zm9",        // padding first
      "Zg==Zg==",    // padding inside
  };
  for (const char* text : bad) {
    ErrorLines errors;
    EXPECT_FALSE(Base64::Decode(text)) << text;
    EXPECT_EQ(errors.lines.size(), 1u) << text;
  }
  ErrorLines errors;
  EXPECT_FALSE(Base64::DecodeUrlSafe("Zm+v"));
  EXPECT_FALSE(Base64::DecodeUrlSafe("Zm9vY"));
}

}  // namespace
