#pragma once

#include <string>

namespace engine {

// Which font file each language index uses. Every index defaults to DejaVu Sans (Latin,
// Vietnamese and Cyrillic), found in the folder named by the TD_FONT_DIR environment
// variable, else the standard Debian folder.
class Fonts {
 public:
  static constexpr const char* kDebianFolder = "/usr/share/fonts/truetype/dejavu";
  static constexpr const char* kRegularFile = "DejaVuSans.ttf";
  static constexpr const char* kBoldFile = "DejaVuSans-Bold.ttf";

  static void SetFolder(const std::string& dir);
  static const std::string& Folder();
  // A file name (looked up in the folder) or a full path; empty restores the default.
  static void SetLanguageFont(int languageIndex, const std::string& file);
  // The font file for a language, or empty (with one log line per file) when it does not exist.
  static std::string PathFor(int languageIndex);
  // A file name or path resolved against the folder; empty (one log line) when missing.
  static std::string Resolve(const std::string& file);
  // The bold face beside a regular one ("X.ttf" -> "X-Bold.ttf"), or empty when there is none.
  static std::string BoldVariant(const std::string& regularPath);
};

}  // namespace engine
