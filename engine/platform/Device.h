#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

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

  // Opens an http(s) or "mailto:" address in the desktop's handler ("xdg-open", run without
  // a shell), or logs it when there is none. Any other scheme is refused with one log line.
  // False when nothing was opened.
  static bool OpenUrl(const std::string& url);
  // The system's share sheet for a text; a desktop has none, so the text is logged.
  static void ShareText(const std::string& text);
  // Tests see what would be opened instead of opening it; null restores the desktop's way.
  using UrlOpener = std::function<bool(const std::string& url)>;
  static void SetUrlOpener(UrlOpener opener);
  // Runs a program found on PATH with these arguments, without a shell, and does not wait
  // for it. False when it is not installed or could not start.
  static bool SpawnDetached(const std::string& program, const std::vector<std::string>& args);
  // Whether a program is on PATH.
  static bool HasProgram(const std::string& program);
};

}  // namespace engine
