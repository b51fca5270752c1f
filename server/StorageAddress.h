#pragma once

#include <memory>
#include <string>

#include "server/Storage.h"

namespace server {

// A database address is either an SQLite file path or a PostgreSQL connection string: a URI
// ("postgresql://..." or "postgres://...") or libpq's "key=value ..." form.
bool IsPostgresAddress(const std::string& address);
// The address with any password masked, for logs and messages.
std::string RedactAddress(const std::string& address);
// Opens (and migrates) the storage the address names. Throws std::runtime_error with a message
// that holds no password.
std::shared_ptr<Storage> OpenStorage(const std::string& address, int connections = 16);

}  // namespace server
