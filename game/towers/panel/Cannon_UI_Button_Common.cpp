/*
 * Passes each panel button's click to the selected tower's control and adds the sound that belongs
 * to it. The handlers look the control up anew through Control and do nothing when no tower is
 * selected, so no tower is remembered between clicks. The targeting modes share ChooseMode and the
 * terrain switches share ChooseTerrain. Selling and moving also slide the board out before the
 * order is given.
 */
#include "game/towers/panel/Cannon_UI_Button_Common.h"

#include "engine/core/Time.h"
#include "game/battle/placing/Sub_CreatNewObj.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/panel/Cannon_UI_Control_Common.h"
#include "game/towers/panel/InfoCannonChoosed.h"

namespace game::Cannon {

Cannon_Control_Base* Cannon_UI_Button_Common::Control() {
  // The object's handle is tested first, so a control left from an earlier selection is not used
  // once the object is gone.
  return InfoCannonChoosed::objCannonChoosed ? InfoCannonChoosed::control.Get() : nullptr;
}

void Cannon_UI_Button_Common::PlayFirst(const Sub_Sound::Clips& clips) {
  // Taking the front needs at least one entry, so an empty list stays silent.
  if (!clips.empty()) Sub_Sound::PlaySoundSingleStatic(Sub_Sound::Clips{clips.front()});
}

void Cannon_UI_Button_Common::ChooseSell() {
  Cannon_Control_Base* control = Control();
  if (!control) return;
  Cannon_UI_Control_Common::OnOffObjUICommondStatic(false);
  control->SellThisCannon();
  Sub_Sound::PlaySoundSingleStatic(clipSell);
}

void Cannon_UI_Button_Common::ChooseMoveCannon() {
  Cannon_Control_Base* control = Control();
  if (!control) return;
  Sub_CreatNewObj::OnOffSprLand(true);
  Cannon_UI_Control_Common::OnOffObjUICommondStatic(false);
  control->ChangPosition();
  Sub_Sound::PlaySoundSingleStatic(clipMoveCannon);
}

void Cannon_UI_Button_Common::ChooseFixHeart() {
  Cannon_Control_Base* control = Control();
  if (!control) return;
  // The callback holds a handle instead of a bare pointer: if it runs after this component is
  // destroyed, Get gives null and no sound is tried.
  engine::Handle<Cannon_UI_Button_Common> self(this);
  control->FixHeart([self](bool isFixed) {
    if (Cannon_UI_Button_Common* buttons = self.Get(); buttons && isFixed)
      Sub_Sound::PlaySoundSingleStatic(buttons->clipFixHeart);
  });
}

void Cannon_UI_Button_Common::ChooseUpLevel() {
  Cannon_Control_Base* control = Control();
  if (!control) return;
  // One click does one thing: it starts an upgrade or finishes the running one, never both. During
  // an upgrade at time scale 0.5, the click does nothing.
  if (!control->IsUpLeveling()) {
    control->ChooseUpLevel();
    Sub_Sound::PlaySoundSingleStatic(clipUpgrade);
  } else if (engine::Time::TimeScale() >= kUpNowMinTimeScale) {
    control->ChooseUpNow();
  }
}

void Cannon_UI_Button_Common::ChooseHellFire() {
  Cannon_Control_Base* control = Control();
  if (!control) return;
  control->ChooseHellFire();
  Sub_Sound::PlaySoundSingleStatic(clipHellFire);
}

void Cannon_UI_Button_Common::AutoHellFire() {
  Cannon_Control_Base* control = Control();
  if (!control) return;
  control->ChooseAutoHellFire();
  PlayFirst(clipAutoHellFire);
}

void Cannon_UI_Button_Common::NotAutoHellFire() {
  // Sends the same order as AutoHellFire, which carries no on or off value; only the sound is left
  // out.
  if (Cannon_Control_Base* control = Control()) control->ChooseAutoHellFire();
}

void Cannon_UI_Button_Common::ChooseMode(TypeTarget mode, const Sub_Sound::Clips& clips) {
  Cannon_Control_Base* control = Control();
  if (!control) return;
  control->ChooseTarget(mode);
  Sub_Sound::PlaySoundSingleStatic(clips);
}

void Cannon_UI_Button_Common::ChooseTargetNeargest() { ChooseMode(TypeTarget::TargetNearest, clipTargetNearest); }
void Cannon_UI_Button_Common::ChooseTargetFarthest() {
  // Despite the method's name, the mode sent is the one for targets nearest the exit.
  ChooseMode(TypeTarget::TargetNearExitMost, clipTargetNearExitMost);
}
void Cannon_UI_Button_Common::ChooseTargetWeakest() { ChooseMode(TypeTarget::TargetWeak, clipTargetWeakest); }
void Cannon_UI_Button_Common::ChooseTargetStrongest() { ChooseMode(TypeTarget::TargetStrong, clipTargetStrongest); }

void Cannon_UI_Button_Common::ChooseTerrain(Terrain which, bool isOn, const Sub_Sound::Clips* firstClipOf) {
  Cannon_Control_Base* control = Control();
  if (!control) return;
  // Works on a copy of the whole filter and sends all of it back, so the other two terrains keep
  // their setting: land and fly on, then sea switched on, gives all three.
  TypeTerrain t = control->GetTypetrrainCannonChoosed();
  (which == Terrain::land ? t.isLand : which == Terrain::sea ? t.isSea : t.isFly) = isOn;
  control->ChooseTargetNewTyterrain(t);
  // The off buttons pass null here and so make no sound.
  if (firstClipOf) PlayFirst(*firstClipOf);
}

void Cannon_UI_Button_Common::ChooseTargetLandOn() { ChooseTerrain(Terrain::land, true, &clipTargetLand); }
void Cannon_UI_Button_Common::ChooseTargetLandOff() { ChooseTerrain(Terrain::land, false, nullptr); }
void Cannon_UI_Button_Common::ChooseTargetSeaOn() { ChooseTerrain(Terrain::sea, true, &clipTargetSea); }
void Cannon_UI_Button_Common::ChooseTargetSeaOff() { ChooseTerrain(Terrain::sea, false, nullptr); }
void Cannon_UI_Button_Common::ChooseTargetFlyOn() { ChooseTerrain(Terrain::fly, true, &clipTargetFly); }
void Cannon_UI_Button_Common::ChooseTargetFlyOff() { ChooseTerrain(Terrain::fly, false, nullptr); }

}  // namespace game::Cannon
