/*
 * Produces random hex tokens, SHA-256 digests and salted password hashes. HashPassword packs
 * scheme, iteration count, salt and hash into one string; VerifyPassword splits it, derives the
 * hash again with the stored salt and count, and compares the two. Because the count travels with
 * each hash, it can be changed for new passwords while older ones still verify.
 */
#include "server/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <sys/random.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

namespace server {

namespace {

std::string Hex(const unsigned char* data, size_t size) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    out.push_back(kDigits[data[i] >> 4]);
    out.push_back(kDigits[data[i] & 15]);
  }
  return out;
}

// Accepts only lowercase digits, the form Hex writes, and an even length. For example 7f becomes 7
// * 16 + 15 = 127. On a bad digit, out keeps the bytes read so far, so use it only after true.
bool FromHex(std::string_view hex, std::vector<unsigned char>& out) {
  if (hex.size() % 2 != 0) return false;
  out.clear();
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = nibble(hex[i]);
    int lo = nibble(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<unsigned char>(hi * 16 + lo));
  }
  return true;
}

std::vector<unsigned char> RandomBytes(size_t bytes) {
  std::vector<unsigned char> out(bytes);
  size_t filled = 0;
  // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
  // on from what is filled.
  while (filled < bytes) {
    ssize_t got = getrandom(out.data() + filled, bytes - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error("secure random source failed");
    }
    filled += static_cast<size_t>(got);
  }
  return out;
}

std::string Pbkdf2(std::string_view password, const std::vector<unsigned char>& salt, int iterations) {
  unsigned char out[32];
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                        iterations, EVP_sha256(), sizeof out, out) != 1) {
    throw std::runtime_error("password hash failed");
  }
  return Hex(out, sizeof out);
}

}  // namespace

std::string RandomHex(size_t bytes) {
  auto data = RandomBytes(bytes);
  return Hex(data.data(), data.size());
}

std::string Sha256Hex(std::string_view text) {
  unsigned char out[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), out);
  return Hex(out, sizeof out);
}

std::string HashPassword(std::string_view password, int iterations) {
  // A fresh salt per call makes two hashes of the same password differ.
  auto salt = RandomBytes(16);
  return "pbkdf2-sha256$" + std::to_string(iterations) + "$" + Hex(salt.data(), salt.size()) + "$" +
         Pbkdf2(password, salt, iterations);
}

bool VerifyPassword(std::string_view password, const std::string& stored) {
  // pbkdf2-sha256$<iterations>$<salt>$<hash>
  size_t a = stored.find('$');
  // A missing separator passes npos along, so the single test of c covers all three.
  size_t b = a == std::string::npos ? a : stored.find('$', a + 1);
  size_t c = b == std::string::npos ? b : stored.find('$', b + 1);
  if (c == std::string::npos || stored.substr(0, a) != "pbkdf2-sha256") return false;
  int iterations = 0;
  for (size_t i = a + 1; i < b; ++i) {
    // The bound is tested before each digit is added: 10,000,000 may still grow to 100,000,009 at
    // most, which fits an int, and any further digit is refused.
    if (stored[i] < '0' || stored[i] > '9' || iterations > 10'000'000) return false;
    iterations = iterations * 10 + (stored[i] - '0');
  }
  std::vector<unsigned char> salt;
  // An empty count field leaves iterations at 0 and is refused here.
  if (iterations <= 0 || !FromHex(std::string_view(stored).substr(b + 1, c - b - 1), salt)) return false;
  return ConstantTimeEquals(Pbkdf2(password, salt, iterations), std::string_view(stored).substr(c + 1));
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads the same number of bytes from both sides, so the lengths must match first.
  // Its running time does not depend on where the contents differ.
  if (a.size() != b.size()) return false;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace server
