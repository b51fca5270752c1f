/*
 * Checks that text is counted, cut, decoded and encoded by code point and not by byte. Well-formed
 * samples mix sequences of one to four bytes. Malformed ones must give the same count from
 * CountCodePoints and Decode, because positions found with one are only usable with the other if
 * they agree.
 */
#include "engine/codecs/Utf8.h"

#include <gtest/gtest.h>

using engine::Utf8;

namespace {

TEST(Utf8, CountsAndCutsByCodePoint) {
  const std::string vi = "Xin chào";  // "à" is two bytes
  const std::string ru = "Привет";    // six two-byte letters
  const std::string mix = "a€𝄞b";     // one, three and four bytes
  EXPECT_EQ(Utf8::CountCodePoints(vi), 8u);
  EXPECT_EQ(Utf8::CountCodePoints(ru), 6u);
  EXPECT_EQ(Utf8::CountCodePoints(mix), 4u);
  // Six code points end just before the two-byte "à"; a seventh must bring both of its bytes.
  EXPECT_EQ(Utf8::Cut(vi, 6), "Xin ch");
  EXPECT_EQ(Utf8::Cut(vi, 7), "Xin chà");
  EXPECT_EQ(Utf8::Cut(ru, 3), "При");
  EXPECT_EQ(Utf8::Substring(mix, 1, 2), "€𝄞");
  EXPECT_EQ(Utf8::Substring(mix, 3), "b");
  // A start past the end gives empty text, and a length past the end stops at the end.
  EXPECT_EQ(Utf8::Substring(mix, 9, 2), "");
  EXPECT_EQ(Utf8::Cut(mix, 100), mix);
}

TEST(Utf8, DecodeEncodeRoundTrip) {
  const std::string text = "Đà Nẵng – Москва 𝄞";
  std::u32string cps = Utf8::Decode(text);
  EXPECT_EQ(cps.size(), Utf8::CountCodePoints(text));
  EXPECT_EQ(cps[0], U'Đ');
  EXPECT_EQ(cps.back(), U'𝄞');
  EXPECT_EQ(Utf8::Encode(cps), text);
  EXPECT_TRUE(Utf8::IsValid(text));
  // A surrogate and a value above U+10FFFF have no UTF-8 form, so each is written as U+FFFD.
  EXPECT_EQ(Utf8::Encode(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8, MalformedBytesCountAsOneReplacementEach) {
  struct Case {
    const char* name;
    std::string bytes;
    size_t count;
  };
  // A bad sequence is not folded into one mark: E2 82 after "ab" adds two, which makes four in
  // all.
  const Case cases[] = {
      {"lone continuation", "a\x80z", 3},       {"cut-off sequence at the end", "ab\xE2\x82", 4},
      {"overlong slash", "\xC0\xAF", 2},        {"surrogate", "\xED\xA0\x80", 3},
      {"past U+10FFFF", "\xF4\x90\x80\x80", 4}, {"invalid lead", "\xFF", 1},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Utf8::IsValid(c.bytes)) << c.name;
    EXPECT_EQ(Utf8::CountCodePoints(c.bytes), c.count) << c.name;
    std::u32string cps = Utf8::Decode(c.bytes);
    EXPECT_EQ(cps.size(), c.count) << c.name;
    // Cutting never reads past the end and always gives a prefix.
    for (size_t n = 0; n <= c.count + 1; ++n) EXPECT_EQ(c.bytes.rfind(Utf8::Cut(c.bytes, n), 0), 0u);
  }
  // So finding U+FFFD in decoded text does not prove that the input was malformed; IsValid tells
  // the two apart.
  EXPECT_TRUE(Utf8::IsValid("\xEF\xBF\xBD"));  // a real U+FFFD is fine
}

}  // namespace
