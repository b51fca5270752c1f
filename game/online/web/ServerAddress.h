#pragma once

#include <string>

namespace game {

// Where the background clients (version check, analytics, error reports) send: the
// configured server, or the embedded one once the game runs it. They never start the
// embedded server themselves; until it runs, events wait in their queue.
class ServerAddress {
 public:
  static std::string Known();
  // For the start-up clients (ad settings, cross-promotion list): the known server, or the
  // embedded one started for them when `startsEmbedded` is set (a player's run of the game).
  static std::string ForStartUp();
  static inline bool startsEmbedded = false;
};

}  // namespace game
