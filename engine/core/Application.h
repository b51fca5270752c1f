#pragma once

#include <string>

namespace engine {

// Facts about the running build and requests to the host.
class Application {
 public:
  static const std::string& Version();
  static const std::string& ProductName();
  static const std::string& CompanyName();
  static const std::string& PackageId();
  // Set by the host at start-up (tests may set a "Test" company).
  static void SetBuildInfo(const std::string& version, const std::string& product, const std::string& company,
                           const std::string& packageId);

  static void SetTargetFrameRate(int fps);
  static int TargetFrameRate();
  static void SetVSync(bool on);
  static bool VSync();

  static void Quit();
  static bool IsQuitRequested();
  static void ClearQuitRequest();

  // The folder for the player's files (settings store, image cache, device id).
  static const std::string& PersistentDataPath();
  static void SetPersistentDataPath(const std::string& path);
};

}  // namespace engine
