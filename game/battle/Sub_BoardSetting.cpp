/*
 * Opens and closes the battle's settings board. Opening refreshes the sliders, pauses the battle,
 * registers the popup and slides the board in; closing undoes the pause and the popup, then slides
 * it out. Both use idPauseSetting as the lock, so it must not change while the board is open.
 */
#include "game/battle/Sub_BoardSetting.h"

#include "game/battle/Sub_GamePlay.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/foundation/store/DataController.h"
#include "game/presentation/text/Tex.h"

namespace game {

engine::Handle<Sub_BoardSetting> Sub_BoardSetting::instan;

void Sub_BoardSetting::Awake() {
  if (!instan) instan = this;
}

void Sub_BoardSetting::Start() {
  // Tried again because another board may have held the slot during Awake and been destroyed
  // since.
  if (!instan) instan = this;
  if (TextInObj* t = texNameBoardSetting.Get()) t->SetTex(Tex::Setting());
  if (TextInObj* t = texNameBtnLoadGame.Get()) t->SetTex(Tex::LOADGAME());
  FillSliders();
  Sub_Sound::ContinueSoundStatic();
}

void Sub_BoardSetting::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Sub_BoardSetting::FillSliders() {
  if (engine::Slider* s = sliderSoundNormal.Get()) s->SetValue(Sub_Sound::GetVolumeSoundNormalStatic());
  if (engine::Slider* s = sliderSoundTrack.Get()) s->SetValue(Sub_Sound::GetVolumeSoundTrackStatic());
}

void Sub_BoardSetting::AppearBoard() {
  // Start filled the sliders once; they are read again at every opening to show volumes changed in
  // the meantime.
  FillSliders();
  Sub_GamePlay::Pause(idPauseSetting, TypeSound::SoundBackGround);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardSetting);
  if (MoveObjToPos* move = moveBoard.Get()) {
    // The previous close left this object switched off, so it must be on before its move starts.
    move->gameObject->SetActive(true);
    move->StartMove(false, nullptr, false);
  }
  const bool tournament = DataController::Ins && DataController::Ins->modePlay == ModePlay::TOURNAMENT;
  if (engine::GameObject* o = objBtnCampaign.Get()) o->SetActive(!tournament);
  if (engine::GameObject* o = objBtnTournament.Get()) o->SetActive(tournament);
}

void Sub_BoardSetting::OffBoard() {
  // Resumed as the board starts to slide out; another lock's pause stays.
  Sub_GamePlay::UnPause(idPauseSetting);
  ControlClickPobup::OffPobup();
  // Switching off is left to the move's callback; doing it here would hide the board before it
  // could slide out.
  if (MoveObjToPos* move = moveBoard.Get())
    move->StartMove(false, MoveObjToPos::CallBack(this, [](engine::GameObject& g) { g.SetActive(false); }), false);
}

}  // namespace game
