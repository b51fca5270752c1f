#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The localisation package: translations of terms (the game keys them by its English
// texts) into named languages, read from a data file under assets/. The data names its
// languages, each of which may be switched off, an optional start-up language and the terms:
//
//   { "languages": [ { "name": "Russian", "enabled": true }, ... ],
//     "startLanguage": "English",
//     "terms": { "VICTORY": { "Russian": "ПОБЕДА", "French": "VICTOIRE" } } }
//
// The file is read on first use. Without a file, or with a bad one (one log line), the
// package knows no language and no term, and every lookup falls back to the game's cells.
class Localization {
 public:
  static constexpr const char* kDefaultPath = "text/Localization";

  // Replaces the data with the file at a resource path; false (empty package) when it is
  // missing or malformed.
  static bool Load(const std::string& resourcePath = kDefaultPath);
  // Replaces the data with a JSON value of the form above; false when it is malformed.
  static bool LoadData(const nlohmann::json& data);
  // Forgets the data; the next use reads the default file again.
  static void Reset();

  // The term in the current language; none when the package lacks it or holds an empty text.
  static std::optional<std::string> GetTranslation(const std::string& term);
  // Whether an enabled language of that name is present; a region variant on either side
  // ("English (Canada)") matches its language.
  static bool HasLanguage(const std::string& name);
  // The current language's name as the data spells it; empty when the package has none.
  static std::string CurrentLanguage();
  // Switches to that language when HasLanguage says yes; otherwise nothing changes.
  static bool SetCurrentLanguage(const std::string& name);
  // The enabled languages, in data order.
  static std::vector<std::string> Languages();
};

}  // namespace engine
