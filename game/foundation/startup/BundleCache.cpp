/*
 * Keeps bundles on disk in one folder per cache name, with one file per version hash. Load, Store
 * and Clear all get their path from Folder, which refuses unusable names before the disk is
 * touched. Load passes what it reads through Parse, and null means there is no usable entry. Store
 * does not parse, so callers hand it a body that Parse has already accepted.
 */
#include "game/foundation/startup/BundleCache.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/codecs/Json.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace game {

namespace fs = std::filesystem;

namespace {
// Cache names and hashes become file names: keep them to a safe alphabet.
bool IsSafeName(const std::string& s) {
  // The two dot names consist of allowed characters and need their own test: as a folder they
  // would mean "bundles" itself or its parent, which Clear would then remove.
  if (s.empty() || s.size() > 128 || s == "." || s == "..") return false;
  for (char c : s) {
    bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}
}  // namespace

std::optional<std::string> BundleCache::Folder(const std::string& cacheName) {
  if (!IsSafeName(cacheName)) {
    engine::Log::Warning("Bundle cache: unusable cache name \"" + cacheName + "\"");
    return std::nullopt;
  }
  return (fs::path(engine::Application::PersistentDataPath()) / "bundles" / cacheName).string();
}

std::shared_ptr<AssetBundle> BundleCache::Parse(const std::string& cacheName, std::string_view body) {
  // The engine's parser refuses deep nesting, so copying the assets cannot exhaust the stack.
  std::optional<engine::JsonValue> j = engine::Json::Parse(body);
  if (!j || !j->is_object()) return nullptr;
  auto it = j->find("assets");
  // The assets member must itself be an object; an empty one still counts as a bundle.
  if (it == j->end() || !it->is_object()) return nullptr;
  auto bundle = std::make_shared<AssetBundle>();
  bundle->cacheName = cacheName;
  bundle->assets = std::move(*it);
  return bundle;
}

std::shared_ptr<AssetBundle> BundleCache::Load(const std::string& cacheName, const std::string& hash) {
  auto folder = Folder(cacheName);
  if (!folder || !IsSafeName(hash)) return nullptr;
  fs::path file = fs::path(*folder) / (hash + ".bundle");
  // The error_code overloads report a disk problem through ec instead of throwing, so a failed
  // lookup simply reads as not cached.
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return nullptr;
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto bundle = Parse(cacheName, text.str());
  if (!bundle) {
    // A damaged cache entry is dropped so the next attempt downloads afresh.
    engine::Log::Warning("Bundle cache: dropping a damaged entry of " + cacheName);
    fs::remove(file, ec);
  }
  return bundle;
}

bool BundleCache::Store(const std::string& cacheName, const std::string& hash, std::string_view body) {
  auto folder = Folder(cacheName);
  if (!folder || !IsSafeName(hash)) return false;
  std::error_code ec;
  fs::create_directories(*folder, ec);
  return engine::AtomicFile::WriteText((fs::path(*folder) / (hash + ".bundle")).string(), body);
}

void BundleCache::Clear(const std::string& cacheName) {
  auto folder = Folder(cacheName);
  if (!folder) return;
  std::error_code ec;
  // Removes the folder with the files of every hash. An empty name never gets this far, so it
  // cannot remove the whole cache.
  fs::remove_all(*folder, ec);
}

std::string BundleCache::NameOfUrl(const std::string& url) {
  std::string path = url;
  // The query goes first because it may hold slashes itself: "a/mapp1.bundle?p=b/x" gives "mapp1",
  // but would give "x" if the slash were searched first.
  size_t cut = path.find_first_of("?#");
  if (cut != std::string::npos) path.resize(cut);
  size_t slash = path.find_last_of('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = file.find_last_of('.');
  // Only the last extension is cut and a leading dot stays: "a.b.c" gives "a.b" and ".x" stays
  // ".x".
  if (dot != std::string::npos && dot > 0) file.resize(dot);
  return file;
}

}  // namespace game
