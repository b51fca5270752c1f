#include "game/heroes/items/Item3_5.h"

#include "engine/core/GameObject.h"
#include "game/battle/placing/Sub_CreatNewObj.h"
#include "game/presentation/effects/shake/VibrateCamera.h"

namespace game {

void Item3_5::Awake() {
  if (!moveObjScript) moveObjScript = GetComponent<MoveObjToPos>();
}

void Item3_5::Appear() {
  MoveObjToPos* move = moveObjScript.Get();
  if (!move) {
    WhenSlideEnds();
    return;
  }
  // On game time: a paused battle holds the sweep where it is, over frozen enemies too.
  move->isUnscaleTime = false;
  move->StartMoveFromPosOrigin(false, MoveObjToPos::CallBack(this, [this](engine::GameObject&) { WhenSlideEnds(); }));
  if (isVibrateCamera) Invoke("Vibrate", kTimeToVibrate, [] { VibrateCamera::ActionVibrateStatic(kStepsVibrate); });
}

void Item3_5::WhenSlideEnds() {
  CancelInvoke("Vibrate");
  if (isVibrateCamera) VibrateCamera::StopVibrateStatic();
  gameObject->SetActive(false);
  Sub_CreatNewObj::AddItemToLisOff(gameObject);
}

}  // namespace game
