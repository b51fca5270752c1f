#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

// The analytics service: events go into the queue of the data folder at once, and the one
// persistent component sends them to the game server in batches while the game runs.
class FirebaseControll : public engine::Behaviour {
 public:
  static engine::Handle<FirebaseControll> Ins;

  static void LogEvent(std::string_view name);
  // An event with one whole-number parameter.
  static void LogEvent(std::string_view name, std::string_view param, int64_t value);

  // Real seconds between two sends, and the longest wait after failures.
  static inline float sendIntervalSeconds = 5.0f;
  static inline float maxRetrySeconds = 60.0f;

  void Awake() override;
  void Start() override;

 private:
  engine::Routine SendLoop();
};

}  // namespace game
