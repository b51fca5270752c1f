#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

// One repeating local notification.
struct LocalNotification {
  int id = 0;
  int64_t delayMs = 0;
  int64_t repeatMs = 0;  // 0: shown once
  std::string title;
  std::string text;
  Color color = Color::White();
  bool sound = true;
  bool vibrate = true;
  bool lights = true;
  std::string largeIcon;
  std::string soundName;
  std::string channel = "default";
  // When it is next due, seconds since 1970 by the device clock (set by Schedule).
  int64_t dueUnix = 0;
};

// The app's scheduled notifications, kept in a small file of the data folder so they outlive
// the run. A desktop has no notification service that wakes an app, so a notification is shown
// when it falls due while the game runs: through the desktop's notifier ("notify-send", run
// without a shell) when one is installed, else as a log line.
class LocalNotifications {
 public:
  static void CancelAll();
  // Replaces a scheduled notification of the same id.
  static void Schedule(LocalNotification notification);
  static std::vector<LocalNotification> Scheduled();
  // Shows what has fallen due by the device clock and moves repeating ones on; once a second
  // is plenty. Returns how many were shown.
  static int ShowDue();
  // Tests see the shown notifications instead of the desktop's notifier.
  static void CaptureShown(std::vector<LocalNotification>* into);
  // The file it keeps them in.
  static std::string FilePath();
  // Reads a kept file's text; a malformed one holds nothing (one log line).
  static std::vector<LocalNotification> Parse(const std::string& text);
  // At most this many are kept.
  static constexpr size_t kMaxKept = 16;
};

}  // namespace engine
