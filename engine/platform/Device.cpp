/*
 * Gives the game its device id, the user's language and a way to open links on a desktop system.
 * The id is read from disk or made once, then served from memory. OpenUrl filters the address and
 * hands it to the installed opener, or else to SpawnDetached, which records each child so that a
 * later spawn can collect it. These methods share file-level state without a lock.
 */
#include "engine/platform/Device.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

extern char** environ;

namespace engine {
namespace {
std::string cachedId;
std::optional<SystemLanguage> languageOverride;
Device::UrlOpener urlOpener;

std::vector<pid_t> spawned;

// The programs this started are collected at the next spawn, so none stays a zombie for long;
// other children of the process are left alone.
void ReapChildren() {
  std::vector<pid_t> running;
  for (pid_t pid : spawned) {
    int status = 0;
    // With WNOHANG, 0 means the child is still running; a collected child or an error drops the
    // pid from the list.
    if (waitpid(pid, &status, WNOHANG) == 0) running.push_back(pid);
  }
  spawned = std::move(running);
}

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
  // Each digit carries 4 random bits, so the id has 128.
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
  // Extraction stops at whitespace, so the newline written after the id does not count towards its
  // 32 characters.
  if (in >> id && IsValidId(id)) {
    cachedId = id;
    return cachedId;
  }
  id = MakeId();
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!AtomicFile::WriteText(file.string(), id + "\n"))
    Log::Error("The device id could not be stored; it will change at the next start");
  // Kept even when the write failed, so the id stays the same for the rest of this run.
  cachedId = id;
  return cachedId;
}

SystemLanguage Device::GetSystemLanguage() {
  if (languageOverride) return *languageOverride;
  std::string lang;
  // The first variable that is set and not empty decides. LANGUAGE may hold a list, of which the
  // prefix tests see only the start: "pt_BR:en" gives Portuguese.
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

bool Device::HasProgram(const std::string& program) {
  // A name with a slash would bypass the PATH search, so only bare names are accepted.
  if (program.empty() || program.find('/') != std::string::npos) return false;
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string dirs = path;
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    if (!dir.empty()) {
      std::string full = dir + "/" + program;
      struct stat st {};
      // Directories can pass the X_OK test too, hence the check for a regular file.
      if (::stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(full.c_str(), X_OK) == 0) return true;
    }
    start = end + 1;
  }
  return false;
}

bool Device::SpawnDetached(const std::string& program, const std::vector<std::string>& args) {
  ReapChildren();
  // Checked first because posix_spawnp may report success and let the child exit with 127 when the
  // program can't be run.
  if (!HasProgram(program)) return false;
  std::vector<std::string> words;
  words.push_back(program);
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of words, so words must be complete by now and stay
  // unchanged until the spawn.
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  spawned.push_back(pid);
  // True means the program was started; its exit status is never looked at.
  return true;
}

bool Device::OpenUrl(const std::string& url) {
  auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
  bool allowed = starts("http://") || starts("https://") || starts("mailto:");
  for (char c : url) {
    // Refuses spaces and control characters. Without the cast, bytes from 0x80 up would be
    // negative where char is signed, and be refused as well.
    if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f) allowed = false;
  }
  if (!allowed) {
    Log::Warning("Open URL: refused an address that is not http(s) or mailto");
    return false;
  }
  if (urlOpener) return urlOpener(url);
  if (SpawnDetached("xdg-open", {url})) return true;
  Log::Info("Open URL (no desktop handler): " + url);
  return false;
}

void Device::ShareText(const std::string& text) { Log::Info("Share (no share sheet on this desktop): " + text); }

// An empty opener sends links to xdg-open again.
void Device::SetUrlOpener(UrlOpener opener) { urlOpener = std::move(opener); }

}  // namespace engine
