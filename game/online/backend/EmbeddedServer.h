#pragma once

#include <string>

namespace game {

// The game's own server run inside the game: the server library on a loopback port, on its
// own threads, over "server.db" in the data folder. It shares no object with the game; the
// game reaches it only over HTTP like any other server.
class EmbeddedServer {
 public:
  // Its base address, starting it when it is not running for the current data folder; empty
  // (with one log line) when it cannot start.
  static std::string Url();
  // Its address while it runs for the current data folder, else empty; never starts it.
  static std::string RunningUrl();
  static void Stop();
  static bool IsRunning();
};

}  // namespace game
