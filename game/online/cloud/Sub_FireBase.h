#pragma once

#include <functional>
#include <string>

namespace engine {
class Component;
}

namespace game {

// The cloud-data access point: the user record and the newest version of the game.
class Sub_FireBase {
 public:
  // Reads the highest unlocked map and the star totals of the three difficulties; the
  // record they make is sent by nothing yet.
  static void UpDataUser();
  // Asks the game server for the newest version; `callback` gets its text ("" when none is
  // set), on the main thread, unless `owner` is gone by then. A failed or unreadable answer
  // calls nothing back (one log line).
  static void LoadVersion(engine::Component* owner, std::function<void(const std::string&)> callback);
  // The version text of the server's answer; none for an answer that is not one.
  static bool ReadVersionAnswer(const std::string& text, std::string& version);
};

}  // namespace game
