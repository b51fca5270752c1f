#include "game/battle/Btn_Pause.h"

#include "engine/core/Time.h"
#include "game/foundation/sound/Sub_Sound.h"

namespace game {

engine::Handle<Btn_Pause> Btn_Pause::instan;

void Btn_Pause::Awake() {
  if (!instan) instan = this;
}

void Btn_Pause::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Btn_Pause::PauseThis() { PauseGame("BtnPauseGame"); }

void Btn_Pause::PauseGame(const std::string& idLock) { PauseGame(idLock, TypeSound::SoundBackGround); }

void Btn_Pause::PauseGame(const std::string& idLock, TypeSound typeSoundNotPause) {
  if (idPauseOld.empty()) idPauseOld = idLock;
  if (idPauseOld != idLock) return;
  // A second pause by the holder toggles back: that is how the pause button resumes.
  if (countPause++ > 0) {
    UnPuseNotId();
    return;
  }
  Sub_Sound::PauseSoundStatic(typeSoundNotPause);
  engine::Time::SetTimeScale(0.0f);
}

void Btn_Pause::UnPause(const std::string& idLock) {
  if (!idPauseOld.empty() && idPauseOld == idLock) UnPuseNotId();
}

void Btn_Pause::UnPuseNotId() {
  Sub_Sound::ContinueSoundStatic();
  engine::Time::SetTimeScale(timeScaleOld);
  countPause = 0;
  idPauseOld.clear();
}

}  // namespace game
