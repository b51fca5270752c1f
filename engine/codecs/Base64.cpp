/*
 * Encodes bytes as Base64 text and decodes them again, in a standard and a URL-safe alphabet. The
 * public methods are thin: they choose an alphabet or its reverse table and a padding rule, then
 * hand the work to one shared encoder or one shared decoder. The reverse tables are derived from
 * the same alphabet strings that the encoder uses, so both directions agree. A decoding failure
 * leaves through one helper that logs the reason and gives no value.
 */
#include "engine/codecs/Base64.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr char kStandard[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kUrlSafe[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string EncodeWith(std::span<const uint8_t> data, const char* alphabet, bool pad) {
  std::string out;
  // Four characters for each started group of three bytes: 4 bytes reserve (4 + 2) / 3 * 4 = 8.
  // Without padding the text may end shorter, here 6.
  out.reserve((data.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= data.size(); i += 3) {
    uint32_t n = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8) | data[i + 2];
    out.push_back(alphabet[(n >> 18) & 63]);
    out.push_back(alphabet[(n >> 12) & 63]);
    out.push_back(alphabet[(n >> 6) & 63]);
    out.push_back(alphabet[n & 63]);
  }
  size_t rest = data.size() - i;
  // One left-over byte gives two characters, two give three. The single byte 0x4D becomes n =
  // 0x4D0000, indices 19 and 16, so "TQ", then "==" when padded.
  if (rest > 0) {
    uint32_t n = uint32_t(data[i]) << 16;
    if (rest == 2) n |= uint32_t(data[i + 1]) << 8;
    out.push_back(alphabet[(n >> 18) & 63]);
    out.push_back(alphabet[(n >> 12) & 63]);
    if (rest == 2) out.push_back(alphabet[(n >> 6) & 63]);
    if (pad) out.append(rest == 1 ? "==" : "=");
  }
  return out;
}

std::array<int8_t, 256> ReverseOf(const char* alphabet) {
  std::array<int8_t, 256> r;
  r.fill(-1);
  // The cast to uint8_t matters here and in the decoder's lookup: char may be signed, and a byte
  // above 127 would otherwise give a negative index.
  for (int i = 0; i < 64; ++i) r[static_cast<uint8_t>(alphabet[i])] = static_cast<int8_t>(i);
  return r;
}

std::optional<std::vector<uint8_t>> Invalid(std::string_view why) {
  Log::Error("Base64: " + std::string(why));
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> DecodeWith(std::string_view text, const std::array<int8_t, 256>& rev,
                                               bool padRequired) {
  // At most two "=" are taken off. A third stays in the body and fails the alphabet lookup below.
  size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  std::string_view body = text.substr(0, text.size() - padding);
  // This holds for the URL-safe form too: "TQ" and "TQ==" decode, "TQ=" does not.
  if (padding > 0 && text.size() % 4 != 0) return Invalid("misplaced padding");
  if (padRequired && text.size() % 4 != 0) return Invalid("length is not a multiple of 4");
  // One character past a full group carries only 6 bits, too few for a byte.
  if (body.size() % 4 == 1) return Invalid("length is not a valid Base64 length");
  if (padding > 0 && (body.size() % 4) + padding != 4) return Invalid("wrong amount of padding");

  std::vector<uint8_t> out;
  out.reserve(body.size() / 4 * 3 + 2);
  uint32_t acc = 0;
  int bits = 0;
  for (char c : body) {
    int8_t v = rev[static_cast<uint8_t>(c)];
    if (v < 0) return Invalid("character outside the alphabet");
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    // "TQ" brings 12 bits: the top 8 give 0x4D and the 4 left are zero. "TR" would leave 0001 and
    // be refused. Masking after each byte keeps acc within 12 bits.
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<uint8_t>(acc >> bits));
      acc &= (1u << bits) - 1;
    }
  }
  // The unused low bits of the last character must be zero, so every text has one meaning.
  if (acc != 0) return Invalid("stray bits in the last character");
  return out;
}

// Built on the first call and then shared; the language guarantees that a local static is
// initialised once, even with several threads.
const std::array<int8_t, 256>& StandardReverse() {
  static const auto r = ReverseOf(kStandard);
  return r;
}
const std::array<int8_t, 256>& UrlSafeReverse() {
  static const auto r = ReverseOf(kUrlSafe);
  return r;
}

// A view of the caller's characters, not a copy, so it must not outlive the text.
std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> data) { return EncodeWith(data, kStandard, true); }
std::string Base64::Encode(std::string_view text) { return Encode(Bytes(text)); }

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
  return DecodeWith(text, StandardReverse(), true);
}

std::optional<std::string> Base64::DecodeText(std::string_view text) {
  auto bytes = Decode(text);
  // Empty text is not a failure: it gives an empty string, not none.
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::string Base64::EncodeUrlSafe(std::span<const uint8_t> data) { return EncodeWith(data, kUrlSafe, false); }
std::string Base64::EncodeUrlSafe(std::string_view text) { return EncodeUrlSafe(Bytes(text)); }

std::optional<std::vector<uint8_t>> Base64::DecodeUrlSafe(std::string_view text) {
  return DecodeWith(text, UrlSafeReverse(), false);
}

}  // namespace engine
