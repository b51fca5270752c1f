/*
 * Turns numbers and booleans into text and back, using std::to_chars and std::from_chars, which
 * ignore the locale. The number readers trim blanks, drop one leading plus and then parse; a
 * result counts only when the parse used up the whole remaining text, and otherwise the optional
 * comes back empty. Nothing is kept between calls.
 */
#include "engine/codecs/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// from_chars refuses a leading "+"; allow it, but not "+-1".
std::string_view DropPlus(std::string_view s) {
  // A lone "+" keeps its sign and is then refused by from_chars, as is "++1".
  if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  return s;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  std::string_view s = DropPlus(Trim(text));
  if (s.empty()) return std::nullopt;
  T v{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // "12abc" reads as 12 but stops at the "a", so the end check refuses it; a number too big for T
  // sets r.ec.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

std::string NumberText::FromInt(int64_t value) {
  // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
  // room.
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::string NumberText::FromFloat(float value) {
  char buf[48];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
  return std::string(buf, r.ptr);
}

std::string NumberText::FromBool(bool value) { return value ? "True" : "False"; }

std::string NumberText::GroupedInt(int64_t value) {
  std::string digits = FromInt(value);
  size_t start = digits[0] == '-' ? 1 : 0;
  std::string out = digits.substr(0, start);
  size_t count = digits.size() - start;
  for (size_t i = 0; i < count; ++i) {
    // A comma goes in when the digits still to come are a multiple of three: 1234567 gets one at i
    // = 1 (6 left) and at i = 4 (3 left). The i > 0 test keeps 123456 from starting with one.
    if (i > 0 && (count - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[start + i]);
  }
  return out;
}

std::optional<int> NumberText::ParseInt(std::string_view text) { return ParseWhole<int>(text); }
std::optional<int64_t> NumberText::ParseInt64(std::string_view text) { return ParseWhole<int64_t>(text); }

std::optional<float> NumberText::ParseFloat(std::string_view text) {
  std::string_view s = DropPlus(Trim(text));
  if (s.empty()) return std::nullopt;
  float v = 0.0f;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  // Out of range ("1e99") is refused rather than read as infinity.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<bool> NumberText::ParseBool(std::string_view text) {
  std::string_view s = Trim(text);
  auto same = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      char c = a[i];
      // Just the left side is folded, so the word compared with must be given in lower case.
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != b[i]) return false;
    }
    return true;
  };
  if (same(s, "true")) return true;
  if (same(s, "false")) return false;
  return std::nullopt;
}

std::vector<std::string> NumberText::Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find_first_of(separators, start);
    if (at == std::string_view::npos) {
      // The rest after the last separator is a part even when empty: "a;" gives a and "".
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace engine
