/*
 * Keeps the build facts, frame pacing settings, quit flag and data folder in one shared state that
 * the static methods read and write. The text getters return references into that state, so a
 * later setter changes what an earlier caller's reference shows.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {
struct AppState {
  std::string version = "1.0.0";
  std::string product = "Tower Defence";
  std::string company = "Kp31 Studio";
  std::string packageId = "com.kp31.towerdefence";
  int targetFrameRate = -1;
  bool vsync = true;
  bool quit = false;
  std::string dataPath;
};
AppState& State() {
  // Built on first use, so it is ready even for a call made while other globals are still being
  // set up.
  static AppState s;
  return s;
}
}  // namespace

const std::string& Application::Version() { return State().version; }
const std::string& Application::ProductName() { return State().product; }
const std::string& Application::CompanyName() { return State().company; }
const std::string& Application::PackageId() { return State().packageId; }

void Application::SetBuildInfo(const std::string& version, const std::string& product, const std::string& company,
                               const std::string& packageId) {
  AppState& s = State();
  s.version = version;
  s.product = product;
  s.company = company;
  s.packageId = packageId;
}

void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
int Application::TargetFrameRate() { return State().targetFrameRate; }
void Application::SetVSync(bool on) { State().vsync = on; }
bool Application::VSync() { return State().vsync; }
// Raises a flag and nothing more; it stays up until ClearQuitRequest, for whoever polls
// IsQuitRequested.
void Application::Quit() { State().quit = true; }
bool Application::IsQuitRequested() { return State().quit; }
void Application::ClearQuitRequest() { State().quit = false; }

const std::string& Application::PersistentDataPath() {
  AppState& s = State();
  // Worked out on first use and then remembered, so later changes to the environment have no
  // effect. Setting an empty path makes the next call work it out again.
  if (s.dataPath.empty()) {
    // The user's data folder, as desktop Linux defines it.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A variable that is set but empty counts as unset. With just HOME=/home/player the result is
    // /home/player/.local/share/towerdefence.
    std::filesystem::path base = xdg && *xdg     ? std::filesystem::path(xdg)
                                 : home && *home ? std::filesystem::path(home) / ".local" / "share"
                                                 : std::filesystem::temp_directory_path();
    s.dataPath = (base / "towerdefence").string();
  }
  return s.dataPath;
}

void Application::SetPersistentDataPath(const std::string& path) { State().dataPath = path; }

}  // namespace engine
