#pragma once

#include <functional>
#include <set>
#include <string>

namespace engine {

// The platform's game service: a signed-in state, the achievements the game reports (each
// kept once, in a small file of the data folder, which a restore of the game's settings
// leaves alone) and the two screens it would show. The screens are the game's own boards,
// handed over by the game.
class GameService {
 public:
  static bool IsSignedIn();
  static void SetSignedIn(bool signedIn);

  // Keeps an achievement id; false when it was kept before or the id is unusable (empty, too
  // long, or holding anything but letters, digits, "_", "-" and ".").
  static bool UnlockAchievement(const std::string& id);
  static std::set<std::string> UnlockedAchievements();
  static bool IsUnlocked(const std::string& id);

  static void ShowAchievementsUI();
  static void ShowLeaderboardUI();
  using Screen = std::function<void()>;
  static void SetAchievementsScreen(Screen screen);
  static void SetLeaderboardScreen(Screen screen);

  static std::string FilePath();
  // The ids of a kept file's text; a malformed one holds none (one log line).
  static std::set<std::string> Parse(const std::string& text);
  static constexpr size_t kMaxAchievements = 1000;
  static constexpr size_t kMaxIdBytes = 128;
};

}  // namespace engine
