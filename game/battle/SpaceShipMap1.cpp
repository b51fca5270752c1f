/*
 * Runs the map-1 ship through delayed calls and animation events. Start hides the direction
 * markers and switches the ship off; SetOnThis switches it back on, which lets the landing play.
 * The landing's last event brings up the tutorial and the markers. MoveEndShip stores a callback
 * and sets the animator flag, and the last event of the take-off runs that callback.
 */
#include "game/battle/SpaceShipMap1.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battlefield/entryarrows/DirectionEnemyControl.h"
#include "game/battlefield/roadarrows/DispayDirectionEnemyMove.h"
#include "game/enemies/waves/Sub_DirectionEnemyMove.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/effects/shake/VibrateCamera.h"
#include "game/presentation/guide/Tutorial_PlayGame.h"

namespace game {

engine::Handle<SpaceShipMap1> SpaceShipMap1::instan;

namespace {
void ShowRouteMarkers(bool isOn) {
  if (Sub_DirectionEnemyMove* d = Sub_DirectionEnemyMove::instan.Get()) {
    if (auto* display = d->displayScript.Get()) display->OnOffDirectEnemyMove(isOn);
  }
}
void ShowEntryArrows(bool isOn) {
  if (DirectionEnemyControl* c = DirectionEnemyControl::instan.Get()) c->gameObject->SetActive(isOn);
}
}  // namespace

// These names are the link to the animation: each must match the string given to AddEvent in
// MakeController, or the event finds no method.
void SpaceShipMap1::RegisterEvents() {
  engine::AnimationEvents::Register<SpaceShipMap1>("FinishAppearShip", &SpaceShipMap1::FinishAppearShip);
  engine::AnimationEvents::Register<SpaceShipMap1>("VibrateCamera1", &SpaceShipMap1::VibrateCamera1);
  engine::AnimationEvents::Register<SpaceShipMap1>("OnShoundEndShip", &SpaceShipMap1::OnShoundEndShip);
  engine::AnimationEvents::Register<SpaceShipMap1>("EndAniShip", &SpaceShipMap1::EndAniShip);
}

std::shared_ptr<engine::AnimatorController> SpaceShipMap1::MakeController() {
  auto ctrl = std::make_shared<engine::AnimatorController>();
  ctrl->defaultState = "Appear";
  ctrl->AddParameter(kFlagLost, engine::AnimatorParameterKind::Bool, false);
  ctrl->AddState("Appear", 2.0f);
  ctrl->AddEvent("Appear", 1.2f, "VibrateCamera1");
  ctrl->AddEvent("Appear", 2.0f, "FinishAppearShip");
  ctrl->AddState("Stay", 1.0f, true);
  ctrl->AddState("Leave", 2.0f);
  ctrl->AddEvent("Leave", 0.1f, "OnShoundEndShip");
  ctrl->AddEvent("Leave", 0.4f, "VibrateCamera1");
  ctrl->AddEvent("Leave", 2.0f, "EndAniShip");
  auto& landed = ctrl->AddTransition("Appear", "Stay");
  landed.hasExitTime = true;
  landed.exitTime = 1.0f;
  // "Leave" is reached only from "Stay". A flag set during the landing stays set, so the ship
  // lands first and then takes off.
  ctrl->AddTransition("Stay", "Leave", {engine::AnimatorCondition::Bool(kFlagLost, true)});
  ctrl->Validate();
  return ctrl;
}

void SpaceShipMap1::Awake() {
  RegisterEvents();
  // The map screen shows the map templates too; the ship only plays in the battle.
  if (engine::Engine::ActiveSceneName() == "ChooseMap") {
    // Returns before instan is set, so calls made through instan do not reach a ship on the map
    // screen.
    gameObject->SetActive(false);
    return;
  }
  if (!aniThis) aniThis = GetComponent<engine::Animator>();
  if (engine::Animator* a = aniThis.Get()) a->SetBool(kFlagLost, false);
  instan = this;
}

void SpaceShipMap1::Start() {
  ShowEntryArrows(false);
  // Delayed calls keep running while the ship is switched off.
  Invoke("HideRouteMarkers", 0.2f, [] { ShowRouteMarkers(false); });
  gameObject->SetActive(false);
}

void SpaceShipMap1::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void SpaceShipMap1::SetOnThis() {
  // Later calls stop here, so the ship's entry, its sound and the wave announcement are not
  // scheduled twice.
  if (isOnThis) return;
  isOnThis = true;
  // The ship is switched off; its own delayed calls keep running.
  Invoke("AppearShip", 1.0f, [this] {
    gameObject->SetActive(true);
    if (!arrClipAppear.empty()) Sub_Sound::PlaySoundSingleStatic(arrClipAppear);
    Sub_GamePlay::SetWaveMap1();
  });
}

void SpaceShipMap1::MoveEndShip(std::function<void()> callBack) {
  // Stored ahead of the guard, so a second call made during the take-off still replaces the
  // callback without restarting the animation.
  CallBackEndShip = std::move(callBack);
  if (isMoveEnd) return;
  isMoveEnd = true;
  if (engine::Animator* a = aniThis.Get()) a->SetBool(kFlagLost, true);
}

void SpaceShipMap1::FinishAppearShip() {
  if (Tutorial_PlayGame* t = Tutorial_PlayGame::instan.Get()) t->gameObject->SetActive(true);
  ShowEntryArrows(true);
  ShowRouteMarkers(true);
}

void SpaceShipMap1::VibrateCamera1() {
  // Landing and take-off share this event, and the counter tells them apart: it starts at 1, so
  // the landing passes 40 and raises it to 2, and the take-off then passes 80.
  VibrateCamera::ActionVibrateStatic(indexVibrate == 1 ? 40 : 80);
  ++indexVibrate;
}

void SpaceShipMap1::OnShoundEndShip() {
  if (!arrClipEnd.empty()) Sub_Sound::PlaySoundSingleStatic(arrClipEnd);
}

void SpaceShipMap1::EndAniShip() {
  // The callback may be empty, and calling an empty std::function throws.
  if (CallBackEndShip) CallBackEndShip();
}

}  // namespace game
