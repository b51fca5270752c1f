#include "game/battle/Sub_GamePlay.h"

#include "game/battle/Btn_Pause.h"

namespace game {

void Sub_GamePlay::Pause(const std::string& strLock) {
  if (Btn_Pause* p = Btn_Pause::instan.Get()) p->PauseGame(strLock);
}

void Sub_GamePlay::Pause(const std::string& strLock, TypeSound typeSoundNotPause) {
  if (Btn_Pause* p = Btn_Pause::instan.Get()) p->PauseGame(strLock, typeSoundNotPause);
}

void Sub_GamePlay::UnPause(const std::string& strLock) {
  if (Btn_Pause* p = Btn_Pause::instan.Get()) p->UnPause(strLock);
}

void Sub_GamePlay::UnPauseNotId() {
  if (Btn_Pause* p = Btn_Pause::instan.Get()) p->UnPuseNotId();
}

}  // namespace game
