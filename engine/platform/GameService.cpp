/*
 * Keeps the unlocked achievement ids as a JSON list on disk, and holds the signed-in flag and the
 * two screen callbacks in memory for the length of the run. The ids are not cached: each query
 * reads and parses the file again, and an unlock reads the list, adds one id and rewrites the
 * whole file. The signed-in flag does not gate unlocking or showing a screen.
 */
#include "engine/platform/GameService.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

bool signedIn = false;
GameService::Screen achievementsScreen;
GameService::Screen leaderboardScreen;
constexpr size_t kMaxFileBytes = 256u << 10;

bool IsId(const std::string& id) {
  if (id.empty() || id.size() > GameService::kMaxIdBytes) return false;
  return std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  });
}

}  // namespace

bool GameService::IsSignedIn() { return signedIn; }
void GameService::SetSignedIn(bool value) { signedIn = value; }

std::string GameService::FilePath() {
  return (std::filesystem::path(Application::PersistentDataPath()) / "achievements.json").string();
}

std::set<std::string> GameService::Parse(const std::string& text) {
  std::set<std::string> out;
  // With exceptions turned off, broken JSON comes back as a discarded value, which is not an
  // array, so it takes the same branch as valid JSON of the wrong shape.
  nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  if (!list.is_array()) {
    Log::Warning("Game service: the achievements file is not a list; none are kept");
    return out;
  }
  for (const auto& e : list) {
    if (out.size() >= kMaxAchievements) break;
    if (e.is_string() && IsId(e.get<std::string>())) out.insert(e.get<std::string>());
  }
  return out;
}

std::set<std::string> GameService::UnlockedAchievements() {
  std::ifstream in(FilePath(), std::ios::binary);
  if (!in) return {};
  // One byte more than the limit is asked for, so an oversized file gives itself away: 262144
  // bytes are still accepted, 262145 are not.
  std::string text(kMaxFileBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxFileBytes) {
    Log::Warning("Game service: the achievements file is too large; none are read");
    return {};
  }
  return Parse(text);
}

bool GameService::IsUnlocked(const std::string& id) { return UnlockedAchievements().count(id) > 0; }

bool GameService::UnlockAchievement(const std::string& id) {
  if (!IsId(id)) return false;
  std::set<std::string> all = UnlockedAchievements();
  if (all.count(id) || all.size() >= kMaxAchievements) return false;
  all.insert(id);
  std::error_code ec;
  std::filesystem::create_directories(Application::PersistentDataPath(), ec);
  // The set becomes a JSON array of strings in sorted order, the shape Parse reads back.
  if (!AtomicFile::WriteText(FilePath(), nlohmann::json(all).dump())) {
    Log::Warning("Game service: an achievement could not be kept");
    return false;
  }
  return true;
}

void GameService::ShowAchievementsUI() {
  if (achievementsScreen) achievementsScreen();
}
void GameService::ShowLeaderboardUI() {
  if (leaderboardScreen) leaderboardScreen();
}
void GameService::SetAchievementsScreen(Screen screen) { achievementsScreen = std::move(screen); }
void GameService::SetLeaderboardScreen(Screen screen) { leaderboardScreen = std::move(screen); }

}  // namespace engine
