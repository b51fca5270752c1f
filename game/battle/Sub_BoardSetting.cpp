#include "game/battle/Sub_BoardSetting.h"

#include "game/battle/Sub_GamePlay.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/store/DataController.h"
#include "game/foundation/sound/Sub_Sound.h"

namespace game {

engine::Handle<Sub_BoardSetting> Sub_BoardSetting::instan;

void Sub_BoardSetting::Awake() {
  if (!instan) instan = this;
}

void Sub_BoardSetting::AppearBoard() {
  if (engine::Slider* s = sliderSoundNormal.Get()) s->SetValue(Sub_Sound::GetVolumeSoundNormalStatic());
  if (engine::Slider* s = sliderSoundTrack.Get()) s->SetValue(Sub_Sound::GetVolumeSoundTrackStatic());
  Sub_GamePlay::Pause(kIdPause, TypeSound::SoundBackGround);
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardSetting);
  if (MoveObjToPos* move = moveBoard.Get()) {
    move->gameObject->SetActive(true);
    move->StartMove(false, nullptr, false);
  }
  const bool tournament = DataController::Ins && DataController::Ins->modePlay == ModePlay::TOURNAMENT;
  if (engine::GameObject* o = objBtnCampaign.Get()) o->SetActive(!tournament);
  if (engine::GameObject* o = objBtnTournament.Get()) o->SetActive(tournament);
}

void Sub_BoardSetting::OffBoard() {
  Sub_GamePlay::UnPause(kIdPause);
  ControlClickPobup::OffPobup();
  if (MoveObjToPos* move = moveBoard.Get())
    move->StartMove(false, MoveObjToPos::CallBack(this, [](engine::GameObject& g) { g.SetActive(false); }), false);
}

}  // namespace game
