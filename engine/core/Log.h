#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogKind { Info, Warning, Error, Exception };

// Two outlets. The debug sink discards by default (game code logs a great deal there);
// tests can capture it. The platform log prints and forwards every line to listeners,
// unless logging has been switched off globally.
class Log {
 public:
  using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogKind kind)>;

  static void Debug(std::string_view message);
  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Exception(std::string_view message);

  // Returns an id for RemoveListener.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);

  static void SetEnabled(bool enabled);
  static bool IsEnabled();
  // Whether platform lines are also printed to stderr (tests turn this off).
  static void SetEcho(bool echo);

  // Captures the debug sink into a string (for tests); null stops capturing.
  static void CaptureDebug(std::string* into);
};

}  // namespace engine
