/*
 * Walks, cuts, checks and builds UTF-8 text. The readers step through the text with Next, adding
 * the length it reports to the position, so they agree on where a code point begins and on how
 * malformed bytes count. Append is the writing side, and Encode calls it for each code point.
 */
#include "engine/codecs/Utf8.h"

namespace engine {

char32_t Utf8::Next(std::string_view s, size_t pos, size_t& length) {
  length = 1;
  auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char b0 = byte(pos);
  if (b0 < 0x80) return b0;
  size_t need;
  char32_t cp;
  char32_t min;
  // C0 and C1 could only start overlong forms, so two-byte leads begin at C2. A stray continuation
  // byte (80 to BF) falls through to the last branch.
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1, cp = b0 & 0x1F, min = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2, cp = b0 & 0x0F, min = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3, cp = b0 & 0x07, min = 0x10000;
  } else {
    return kReplacement;
  }
  // pos + need is the index of the last byte required, so a sequence cut off by the end of the
  // text is malformed.
  if (pos + need >= s.size()) return kReplacement;
  for (size_t i = 1; i <= need; ++i) {
    unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) return kReplacement;
    cp = (cp << 6) | (b & 0x3F);
  }
  // The bytes E0 80 80 decode to 0, below the three-byte minimum 0x800, and are refused as
  // overlong; F4 90 80 80 gives 0x110000, past the last code point.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  length = need + 1;
  return cp;
}

size_t Utf8::CountCodePoints(std::string_view text) {
  size_t count = 0;
  for (size_t pos = 0, len = 0; pos < text.size(); pos += len) {
    Next(text, pos, len);
    ++count;
  }
  return count;
}

std::string Utf8::Substring(std::string_view text, size_t start, size_t count) {
  size_t pos = 0, len = 0, index = 0;
  // A start past the end leaves pos at text.size(), which gives an empty result.
  for (; pos < text.size() && index < start; pos += len, ++index) Next(text, pos, len);
  size_t begin = pos;
  for (size_t taken = 0; pos < text.size() && taken < count; pos += len, ++taken) Next(text, pos, len);
  return std::string(text.substr(begin, pos - begin));
}

std::u32string Utf8::Decode(std::string_view text) {
  std::u32string out;
  // A code point takes at least one byte, so the byte count is enough room.
  out.reserve(text.size());
  for (size_t pos = 0, len = 0; pos < text.size(); pos += len) out.push_back(Next(text, pos, len));
  return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    // U+1F600 is written as F0 9F 98 80: the top 3 bits, then three groups of 6.
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string Utf8::Encode(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t cp : codePoints) Append(out, cp);
  return out;
}

bool Utf8::IsValid(std::string_view text) {
  for (size_t pos = 0, len = 0; pos < text.size(); pos += len) {
    char32_t cp = Next(text, pos, len);
    // A real U+FFFD is three bytes long; a malformed byte reads as one.
    if (cp == kReplacement && len == 1) return false;
  }
  return true;
}

}  // namespace engine
