#include "engine/platform/Device.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {
std::string cachedId;
std::optional<SystemLanguage> languageOverride;

bool IsValidId(const std::string& id) {
  if (id.size() != 32) return false;
  for (char c : id) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string MakeId() {
  std::random_device rd;
  static const char* hex = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) id.push_back(hex[rd() % 16]);
  return id;
}
}  // namespace

const std::string& Device::UniqueId() {
  if (!cachedId.empty()) return cachedId;
  namespace fs = std::filesystem;
  fs::path dir = Application::PersistentDataPath();
  fs::path file = dir / "device-id";
  std::ifstream in(file);
  std::string id;
  if (in >> id && IsValidId(id)) {
    cachedId = id;
    return cachedId;
  }
  id = MakeId();
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!AtomicFile::WriteText(file.string(), id + "\n"))
    Log::Error("The device id could not be stored; it will change at the next start");
  cachedId = id;
  return cachedId;
}

SystemLanguage Device::GetSystemLanguage() {
  if (languageOverride) return *languageOverride;
  std::string lang;
  for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) {
      lang = v;
      break;
    }
  }
  auto starts = [&](const char* p) { return lang.rfind(p, 0) == 0; };
  if (starts("vi")) return SystemLanguage::Vietnamese;
  if (starts("ru")) return SystemLanguage::Russian;
  if (starts("fr")) return SystemLanguage::French;
  if (starts("ko")) return SystemLanguage::Korean;
  if (starts("pt")) return SystemLanguage::Portuguese;
  if (starts("es")) return SystemLanguage::Spanish;
  if (starts("de")) return SystemLanguage::German;
  if (starts("en") || lang.empty() || lang == "C" || starts("C.") || lang == "POSIX") return SystemLanguage::English;
  return SystemLanguage::Other;
}

void Device::SetSystemLanguageOverride(std::optional<SystemLanguage> language) { languageOverride = language; }

void Device::ResetCache() { cachedId.clear(); }

}  // namespace engine
