#include "server/StorageAddress.h"

#include <cctype>
#include <regex>

#include "server/PgStorage.h"
#include "server/SqliteStorage.h"

namespace server {

bool IsPostgresAddress(const std::string& address) {
  if (address.rfind("postgresql://", 0) == 0 || address.rfind("postgres://", 0) == 0) return true;
  // "host=... dbname=...": a word and an equals sign first, as no file path of ours starts.
  static const std::regex keyValue(R"(^\s*[a-z_]+\s*=)");
  return std::regex_search(address, keyValue);
}

std::string RedactAddress(const std::string& address) {
  // URI user information ("user:secret@") and a "password=" pair, quoted or not.
  static const std::regex uriPassword(R"(^(postgres(ql)?://[^:/@?]*):[^@/?]*@)");
  static const std::regex pairPassword(R"((password\s*=\s*)('([^'\\]|\\.)*'|\S+))");
  static const std::regex queryPassword(R"(([?&]password=)[^&]*)");
  std::string out = std::regex_replace(address, uriPassword, "$1:***@");
  out = std::regex_replace(out, queryPassword, "$1***");
  return std::regex_replace(out, pairPassword, "$1***");
}

std::shared_ptr<Storage> OpenStorage(const std::string& address, int connections) {
  if (IsPostgresAddress(address)) return std::make_shared<PgStorage>(address, connections);
  return std::make_shared<SqliteStorage>(address);
}

}  // namespace server
