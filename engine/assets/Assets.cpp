/*
 * Finds game files by a resource path without extension, ignoring case, and reads them as text,
 * JSON or bytes. One shared index maps lower-case paths to files; the first lookup scans the root
 * folder to fill it, and SetRoot and Rescan only mark it stale for the next one. Lookups go
 * through FindEntry, which normalises the path and picks an entry of the wanted type. A missing or
 * unreadable file gives an empty result, not an exception.
 */
#include "engine/assets/Assets.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/codecs/Json.h"
#include "engine/codecs/JsonNesting.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

struct Entry {
  std::string resourcePath;  // original case, no extension
  std::string file;
  AssetType type;
};

struct Index {
  std::string root;
  bool built = false;
  // A multimap, because files that differ only in extension share a key: ui/door.json and
  // ui/door.png are both under "ui/door".
  std::multimap<std::string, Entry> byKey;  // lower-case resource path
};

Index& TheIndex() {
  static Index idx;
  // The root is worked out on first use, so a SetRoot made earlier or later simply replaces it.
  if (idx.root.empty()) idx.root = Assets::DefaultRoot();
  return idx;
}

std::string Lower(std::string s) {
  // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
  // for bytes above 127.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

AssetType TypeOf(const std::string& ext) {
  std::string e = Lower(ext);
  if (e == ".json") return AssetType::Json;
  if (e == ".txt" || e == ".csv" || e == ".md") return AssetType::Text;
  if (e == ".png" || e == ".jpg" || e == ".jpeg") return AssetType::Image;
  if (e == ".wav" || e == ".ogg" || e == ".mp3") return AssetType::Audio;
  if (e == ".ttf" || e == ".otf") return AssetType::Font;
  // Files with other extensions are still indexed, but only a request for Any finds them.
  return AssetType::Any;
}

bool Matches(AssetType have, AssetType want) {
  if (want == AssetType::Any) return true;
  // A JSON file is also a text asset.
  if (want == AssetType::Text) return have == AssetType::Text || have == AssetType::Json;
  return have == want;
}

// Gives paths the form of the index keys, so "\UI\Door\" becomes "UI/Door". An extension is not
// removed, and doubled slashes inside the path stay.
std::string Normalise(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  while (!p.empty() && p.front() == '/') p.erase(p.begin());
  while (!p.empty() && p.back() == '/') p.pop_back();
  return p;
}

Index& Built() {
  Index& idx = TheIndex();
  if (idx.built) return idx;
  // Set before the scan, so a missing folder is reported once and not on each lookup; the index
  // then stays empty until SetRoot or Rescan.
  idx.built = true;
  idx.byKey.clear();
  std::error_code ec;
  if (!fs::is_directory(idx.root, ec)) {
    Log::Warning("Assets folder \"" + idx.root + "\" does not exist");
    return idx;
  }
  for (auto it = fs::recursive_directory_iterator(idx.root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    // The loop's increment still runs after a continue and gives ec a new result, so one file that
    // cannot be examined does not end the scan.
    if (!it->is_regular_file(ec)) continue;
    fs::path rel = fs::relative(it->path(), idx.root, ec);
    if (ec) continue;
    std::string relStr = rel.generic_string();
    std::string ext = rel.extension().string();
    // Only the last extension goes: "UI/door.v2.png" is stored as "UI/door.v2" under the key
    // "ui/door.v2".
    std::string resource = relStr.substr(0, relStr.size() - ext.size());
    idx.byKey.emplace(Lower(resource), Entry{resource, it->path().string(), TypeOf(ext)});
  }
  return idx;
}

const Entry* FindEntry(const std::string& path, AssetType type) {
  Index& idx = Built();
  auto range = idx.byKey.equal_range(Lower(Normalise(path)));
  for (auto it = range.first; it != range.second; ++it) {
    // The first match in scan order wins, and directory order is unspecified, so name a type where
    // several files share a path. The pointer holds until the index is rebuilt.
    if (Matches(it->second.type, type)) return &it->second;
  }
  return nullptr;
}

std::optional<std::string> ReadFile(const std::string& file) {
  // Binary mode keeps the bytes unchanged on each platform, which LoadBytes relies on. An empty
  // file yields an empty string, not nullopt.
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

std::string Assets::DefaultRoot() {
  const char* env = std::getenv("TD_ASSETS");
  // A value set here wins without a check that the folder exists; an empty one is ignored.
  if (env && *env) return env;
  // The folder holding the running program; SDL reads it from the system, so it holds
  // wherever the game was installed or moved to.
  fs::path base;
  if (char* sdlBase = SDL_GetBasePath()) {
    base = sdlBase;
    // SDL hands over ownership of this string, so it is freed once base has its copy.
    SDL_free(sdlBase);
  } else {
    base = fs::current_path();
  }
  const fs::path installed = (base / TD_ASSETS_RELATIVE).lexically_normal();
  const fs::path beside = base / "assets";
  std::error_code ec;
  if (fs::is_directory(installed, ec)) return installed.string();
  if (fs::is_directory(beside, ec)) return beside.string();
  Log::Warning("No assets folder at \"" + installed.string() + "\" or \"" + beside.string() +
               "\"; set TD_ASSETS to the game's assets folder");
  // Returned although it is missing, so the root is not left empty and looked up again on each
  // call.
  return installed.string();
}

void Assets::SetRoot(const std::string& dir) {
  Index& idx = TheIndex();
  idx.root = dir;
  idx.built = false;
}

const std::string& Assets::Root() { return TheIndex().root; }

void Assets::Rescan() { TheIndex().built = false; }

bool Assets::Exists(const std::string& path, AssetType type) { return FindEntry(path, type) != nullptr; }

std::optional<std::string> Assets::FilePath(const std::string& path, AssetType type) {
  const Entry* e = FindEntry(path, type);
  if (!e) return std::nullopt;
  // Copied out of the index, so the result outlives a rescan.
  return e->file;
}

std::optional<std::string> Assets::LoadText(const std::string& path) {
  const Entry* e = FindEntry(path, AssetType::Text);
  if (!e) {
    Log::Warning("Text asset \"" + path + "\" not found");
    return std::nullopt;
  }
  auto text = ReadFile(e->file);
  if (!text) Log::Warning("Text asset \"" + path + "\" cannot be read");
  return text;
}

std::optional<nlohmann::ordered_json> Assets::LoadJson(const std::string& path) {
  const Entry* e = FindEntry(path, AssetType::Json);
  if (!e) {
    Log::Warning("JSON asset \"" + path + "\" not found");
    return std::nullopt;
  }
  auto text = ReadFile(e->file);
  if (!text) {
    Log::Warning("JSON asset \"" + path + "\" cannot be read");
    return std::nullopt;
  }
  // Copying or freeing a deeper value would recurse past the stack.
  if (!JsonNestedWithin(*text, Json::kMaxDepth)) {
    Log::Warning("JSON asset \"" + path + "\" is nested deeper than " + std::to_string(Json::kMaxDepth) + " levels");
    return std::nullopt;
  }
  // With exceptions switched off, the parser reports bad input as a discarded value. A file
  // holding just null is valid JSON and is returned as such.
  auto j = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (j.is_discarded()) {
    Log::Warning("JSON asset \"" + path + "\" is not valid JSON");
    return std::nullopt;
  }
  return j;
}

std::optional<std::vector<unsigned char>> Assets::LoadBytes(const std::string& path, AssetType type) {
  const Entry* e = FindEntry(path, type);
  if (!e) {
    Log::Warning("Asset \"" + path + "\" not found");
    return std::nullopt;
  }
  auto text = ReadFile(e->file);
  if (!text) return std::nullopt;
  return std::vector<unsigned char>(text->begin(), text->end());
}

std::vector<std::string> Assets::ListFolder(const std::string& folder, AssetType type) {
  Index& idx = Built();
  std::string prefix = Lower(Normalise(folder));
  // The slash keeps "ui" from also matching "uikit/door". With no folder given the prefix stays
  // empty and the files directly in the root are listed.
  if (!prefix.empty()) prefix.push_back('/');
  std::vector<std::string> out;
  for (auto& [key, entry] : idx.byKey) {
    // Skips keys outside the folder and those with a further slash: for "ui/", "ui/door" stays and
    // "ui/icons/key" goes.
    if (key.rfind(prefix, 0) != 0 || key.find('/', prefix.size()) != std::string::npos) continue;
    if (!Matches(entry.type, type)) continue;
    // Keys are sorted, so door.json and door.png come one after the other and yield a single
    // "ui/door".
    if (out.empty() || out.back() != entry.resourcePath) out.push_back(entry.resourcePath);
  }
  return out;
}

}  // namespace engine
