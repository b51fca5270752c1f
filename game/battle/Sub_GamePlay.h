#pragma once

#include <string>

#include "game/foundation/sound/TypeSound.h"

namespace game {

// The battle's access point. Only the pause operations are here so far; each does
// nothing outside a battle (no pause control).
class Sub_GamePlay {
 public:
  static void Pause(const std::string& strLock);
  static void Pause(const std::string& strLock, TypeSound typeSoundNotPause);
  static void UnPause(const std::string& strLock);
  // Resumes whatever id holds the pause; the scene door calls it before every close.
  static void UnPauseNotId();
};

}  // namespace game
