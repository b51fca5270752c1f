#pragma once

#include <functional>
#include <string>

namespace engine {
class Component;
}

namespace game {

// The cloud-data access point: the cloud keys, the backup upload and the reads of the
// restores, the user record and the newest version of the game.
class Sub_FireBase {
 public:
  enum class typeLoadData { allData = 0, today = 1, backUp = 2 };

  // The prefix of a user record's score keys.
  static constexpr const char* strS = "firebase";
  static constexpr const char* kKeyBackUp = "UserBackUp";

  // "AllUserNew", "DailyNew/" + thisDay, "UserBackUp"; "" for any other value.
  static std::string GetPath(typeLoadData type);
  // The device's local date at its first use in the run, as year, month and day without
  // separators or leading zeros; the same day for the rest of the run.
  static std::string thisDay();
  // Forgets the day, as a new run does.
  static void ResetDayForNewRun();

  // Uploads the backup payload once the backend login exists (waiting on the backend
  // connection's object, across scenes); `callBack` gets the write's result. Every upload
  // asked before the login writes when it comes. `id` is not used.
  static void UpDataUserBackUp(const std::string& id, std::function<void(bool)> callBack);
  // Reads a cloud key of the player; `callback` gets the text only when there is one.
  // A missing or empty key, a backend error or no login calls nothing back.
  static void LoadUser(typeLoadData typeLoad, std::function<void(const std::string&)> callback);

  // No remote effect: the version is kept on the server by its operator.
  static void UpNewVersion(const std::string& version);
  // Logs a line only.
  static void RemoveDataLeaderboardOld();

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
