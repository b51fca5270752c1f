/*
 * Finds font files on disk from a folder and a table of files per language, both held in one
 * shared state. File names are stored unchecked and looked up on each request, so a changed folder
 * applies to later lookups.
 */
#include "engine/render/Fonts.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {
namespace fs = std::filesystem;

struct FontState {
  std::string folder;
  std::map<int, std::string> perLanguage;
  std::set<std::string> reported;
};

FontState& F() {
  // Runs once, on first use; later changes to the environment variable have no effect. An empty
  // value counts as unset.
  static FontState s = [] {
    FontState f;
    const char* env = std::getenv("TD_FONT_DIR");
    f.folder = env && *env ? env : Fonts::kDebianFolder;
    return f;
  }();
  return s;
}

bool IsFile(const std::string& p) {
  // With an error code, a failing lookup counts as no file instead of throwing.
  std::error_code ec;
  return !p.empty() && fs::is_regular_file(p, ec);
}
}  // namespace

void Fonts::SetFolder(const std::string& dir) { F().folder = dir; }
const std::string& Fonts::Folder() { return F().folder; }

void Fonts::SetLanguageFont(int languageIndex, const std::string& file) {
  if (file.empty()) {
    F().perLanguage.erase(languageIndex);
  } else {
    F().perLanguage[languageIndex] = file;
  }
}

std::string Fonts::Resolve(const std::string& file) {
  std::string path = file;
  if (!file.empty() && fs::path(file).is_relative()) path = (fs::path(F().folder) / file).string();
  if (IsFile(path)) return path;
  // insert reports true only for a path not seen before, which limits the warning to one per path.
  if (F().reported.insert(path).second) Log::Warning("Font \"" + path + "\" is missing; text is drawn without it");
  return {};
}

std::string Fonts::PathFor(int languageIndex) {
  auto it = F().perLanguage.find(languageIndex);
  // A missing language font gives an empty path; it does not fall back to the regular file.
  return Resolve(it != F().perLanguage.end() ? it->second : kRegularFile);
}

std::string Fonts::BoldVariant(const std::string& regularPath) {
  if (regularPath.empty()) return {};
  fs::path p(regularPath);
  if (p.filename() == kRegularFile) {
    auto bold = (p.parent_path() / kBoldFile).string();
    return IsFile(bold) ? bold : std::string();
  }
  auto bold = (p.parent_path() / (p.stem().string() + "-Bold" + p.extension().string())).string();
  return IsFile(bold) ? bold : std::string();
}

}  // namespace engine
