#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Behaviour;
}

namespace game {

// The engine's remote settings: one configuration of the game's server fetched at start,
// read as JSON texts by key. A fetch that fails completes all the same, with the values the
// service already had (none on a first fetch).
class RemoteSettings {
 public:
  // Answers over this size are refused whole, as malformed ones are, with one log line.
  static constexpr size_t kMaxAnswerBytes = 256u << 10;

  // `done` runs once, on the main thread, unless `owner` is gone by then.
  static void ForceUpdate(engine::Behaviour* owner, std::function<void()> done);
  static std::string GetJson(const std::string& key, const std::string& defaultValue);
  static void ResetForNewRun();
};

// The analytics service's remote configuration: defaults, a fetch, then the fetched values
// made active; strings by key.
class RemoteConfig {
 public:
  static void SetDefaults(std::map<std::string, std::string> defaults);
  // `done(success)`; with no server it fails at once.
  static void FetchAsync(engine::Behaviour* owner, float cacheAgeSeconds, std::function<void(bool)> done);
  static void ActivateFetched();
  static std::string GetString(const std::string& key);
  static void ResetForNewRun();
};

}  // namespace game
