/*
 * Opens and closes the settings board together with its popup entry, and applies the stored
 * language on Awake and again a second after Start. Both ways of closing set isOffing and pass
 * CloseDone to the move, whose callback clears it, so a second close request during a running
 * close is ignored.
 */
#include "game/foundation/sceneflow/Sub_Setting.h"

#include "engine/core/GameObject.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/foundation/sound/Sub_Sound.h"

namespace game {

engine::Handle<Sub_Setting> Sub_Setting::instan;

void Sub_Setting::Awake() { DelaySetLanguage(); }

void Sub_Setting::Start() {
  instan = this;
  // Labels made in between show the chosen language too.
  Invoke("DelaySetLanguage", 1.0f, [this] { DelaySetLanguage(); });
}

bool Sub_Setting::IsBoardShown() const {
  const MoveObjToPos* move = moveBoardSetting.Get();
  return move && move->gameObject->ActiveSelf();
}

MoveObjToPos::CallBack Sub_Setting::CloseDone() {
  return MoveObjToPos::CallBack(this, [this](engine::GameObject&) { isOffing = false; });
}

void Sub_Setting::OnSetting() {
  if (MoveObjToPos* move = moveBoardSetting.Get()) {
    move->gameObject->SetActive(true);
    move->StartMove(false, nullptr, false);
  }
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::BoardSetting);
  // Read at every opening, so a volume changed elsewhere shows on the sliders.
  if (engine::Slider* s = sliderSoundNornal.Get()) s->SetValue(Sub_Sound::GetVolumeSoundNormalStatic());
  if (engine::Slider* s = sliderSoundTrack.Get()) s->SetValue(Sub_Sound::GetVolumeSoundTrackStatic());
}

void Sub_Setting::OffSetting() {
  // IsBoardShown also proves that the move exists, which is why it is used below without a null
  // check.
  if (isOffing || !IsBoardShown()) return;
  isOffing = true;
  ControlClickPobup::OffPobup(TypePobup::BoardSetting);
  MoveObjToPos* move = moveBoardSetting.Get();
  move->SetPosEqualPosThisWhenNotMove();
  move->StartMoveWithTargetIsPosOrigin(true, CloseDone());
}

void Sub_Setting::OffMoveSetting() {
  if (isOffing) return;
  // Runs even when the board is hidden; only a close already under way skips it.
  if (Event_Button* b = evenButton.Get()) b->OffEfxThis();
  if (!IsBoardShown()) return;
  isOffing = true;
  ControlClickPobup::OffPobup(TypePobup::BoardSetting);
  moveBoardSetting->StartMove(true, CloseDone());
}

void Sub_Setting::DelaySetLanguage() {
  if (LanguageControl* lc = languageControl.Get()) lc->SetLanguageWhenStart();
}

}  // namespace game
