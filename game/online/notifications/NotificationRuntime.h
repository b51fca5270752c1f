#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/LocalNotifications.h"

namespace game {

// The daily reminder: every pause and resume clears the app's notifications, and a pause
// schedules the one reminder for 24 hours later, repeating daily. While the game runs, a
// reminder that falls due is shown.
class NotificationRuntime : public engine::Behaviour {
 public:
  static engine::Handle<NotificationRuntime> Instance;

  static constexpr int kId = 0;
  static constexpr int64_t kDayMs = 86'400'000;

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  // The reminder as it is scheduled.
  static engine::LocalNotification Reminder();

 private:
  double lastCheck_ = -1.0;
};

}  // namespace game
