#pragma once

#include <string>

namespace game {

// Where the background clients (version check, analytics, error reports) send: the
// configured server, or the embedded one once the game runs it. They never start the
// embedded server themselves; until it runs, events wait in their queue.
class ServerAddress {
 public:
  static std::string Known();
};

}  // namespace game
