#pragma once

#include <optional>
#include <string>

namespace engine {

enum class SystemLanguage { English, Vietnamese, Russian, French, Korean, Portuguese, Spanish, German, Other };

// Facts about the device the game runs on.
class Device {
 public:
  // Stable for the install: made once and kept in the user's data folder (not in the
  // settings store, which a restore wipes).
  static const std::string& UniqueId();
  // From the desktop's locale settings; tests may override it.
  static SystemLanguage GetSystemLanguage();
  static void SetSystemLanguageOverride(std::optional<SystemLanguage> language);
  // Forgets the cached id (tests that change the data folder).
  static void ResetCache();
};

}  // namespace engine
