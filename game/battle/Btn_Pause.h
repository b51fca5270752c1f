#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/foundation/sound/TypeSound.h"

namespace game {

// The battle's pause control: one pause at a time, held under a lock id. Only the pause
// and resume rules live here so far; the button look comes with the battle HUD.
class Btn_Pause : public engine::Behaviour {
 public:
  static engine::Handle<Btn_Pause> instan;

  // The id holding the pause; empty while the battle runs.
  std::string idPauseOld;
  int countPause = 0;
  // The battle speed to return to (1 or 2).
  float timeScaleOld = 1.0f;

  void Awake() override;
  void OnDestroy() override;

  void PauseThis();
  void PauseGame(const std::string& idLock);
  void PauseGame(const std::string& idLock, TypeSound typeSoundNotPause);
  // Resumes only when idLock holds the pause.
  void UnPause(const std::string& idLock);
  // Resumes whatever holds the pause.
  void UnPuseNotId();
  bool IsPaused() const { return !idPauseOld.empty(); }
};

}  // namespace game
