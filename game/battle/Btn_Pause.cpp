/*
 * Freezes and resumes the battle through the time scale, and keeps sound, the enemy direction
 * display and the button's look in step. Each pause comes with a lock id, checked against
 * idPauseOld. Every resume ends in UnPuseNotId, which clears the id and the count so that another
 * id can take the pause.
 */
#include "game/battle/Btn_Pause.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Btn_X2Speed.h"
#include "game/enemies/waves/Sub_DirectionEnemyMove.h"
#include "game/foundation/sound/Sub_Sound.h"

namespace game {

engine::Handle<Btn_Pause> Btn_Pause::instan;

void Btn_Pause::Awake() {
  if (!instan) instan = this;
}

void Btn_Pause::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Btn_Pause::ShowLook(int look) {
  // The control also runs without a drawn button (tests, a scene without the HUD).
  if (srThis || GetComponent<engine::SpriteRenderer>()) SetSpriteThis(look);
}

void Btn_Pause::PauseThis() { PauseGame(kIdPauseButton); }

void Btn_Pause::PauseGame(const std::string& idLock) { PauseGame(idLock, TypeSound::SoundBackGround); }

void Btn_Pause::PauseGame(const std::string& idLock, TypeSound typeSoundNotPause) {
  if (idPauseOld.empty()) idPauseOld = idLock;
  if (idPauseOld != idLock) return;
  // The holder's first call finds 0 and pauses; its second finds 1 and resumes.
  if (indexWithIdLock++ > 0) {
    UnPuseNotId();
    return;
  }
  ShowLook(1);
  Sub_Sound::PauseSoundStatic(typeSoundNotPause);
  if (Sub_DirectionEnemyMove* d = Sub_DirectionEnemyMove::instan.Get()) d->OnOffDirecMoveWhenPause(true);
  engine::Time::SetTimeScale(0.0f);
}

void Btn_Pause::UnPause(const std::string& idLock) {
  if (!idPauseOld.empty() && idPauseOld == idLock) UnPuseNotId();
}

void Btn_Pause::UnPuseNotId() {
  if (Sub_DirectionEnemyMove* d = Sub_DirectionEnemyMove::instan.Get()) d->OnOffDirecMoveWhenPause(false);
  ShowLook(0);
  Sub_Sound::ContinueSoundStatic();
  // Reads the chosen speed at this moment, so a choice made during the pause takes effect here.
  engine::Time::SetTimeScale(Btn_X2Speed::timeScaleOld());
  indexWithIdLock = 0;
  idPauseOld.clear();
}

}  // namespace game
