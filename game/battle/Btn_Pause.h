#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/foundation/sound/TypeSound.h"
#include "game/presentation/buttons/ChangeSpriteBtn.h"

namespace game {

// The battle's pause button and the owner of the pause, which any board may take under a
// lock id: the first id holds it, others leave it alone, and a second pause by the holder
// resumes (that is how the button resumes). Look 1 while paused.
class Btn_Pause : public ChangeSpriteBtn {
 public:
  static constexpr const char* kIdPauseButton = "BtnPauseGame";
  static engine::Handle<Btn_Pause> instan;

  // Pause calls the holding id has made since the last resume.
  int indexWithIdLock = 0;
  // The id holding the pause; empty while the battle runs.
  std::string idPauseOld;

  void Awake() override;
  void OnDestroy() override;

  void PauseThis();
  void PauseGame(const std::string& idLock);
  void PauseGame(const std::string& idLock, TypeSound typeSoundNotPause);
  // Resumes only when idLock holds the pause.
  void UnPause(const std::string& idLock);
  // Resumes whatever holds the pause, at the chosen battle speed.
  void UnPuseNotId();
  bool IsPaused() const { return !idPauseOld.empty(); }

 private:
  void ShowLook(int look);
};

}  // namespace game
