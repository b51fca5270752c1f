#pragma once

namespace game {

// The cloud-data access point. Only the user-record update is here so far.
class Sub_FireBase {
 public:
  // Reads the highest unlocked map and the star totals of the three difficulties; the
  // record they make is sent by nothing yet.
  static void UpDataUser();
};

}  // namespace game
