#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

// Lower-case hex of `bytes` bytes from the kernel's secure random source.
std::string RandomHex(size_t bytes);
// Lower-case hex SHA-256.
std::string Sha256Hex(std::string_view text);
// A salted slow hash: "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
std::string HashPassword(std::string_view password, int iterations);
bool VerifyPassword(std::string_view password, const std::string& stored);
// Comparison whose time does not depend on where the texts differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace server
