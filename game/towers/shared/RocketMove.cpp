/*
 * Wraps the inherited flight with a trail and landing callbacks. A start attaches the trail,
 * stores its callback and begins the flight; MoveFinish lets the trail go, schedules its hiding
 * and reports the landing.
 */
#include "game/towers/shared/RocketMove.h"

#include "engine/core/Transform.h"

namespace game {

void RocketMove::StartFlight(engine::Vector3 target) {
  // A fade still pending from the last flight would hide this flight's trail.
  CancelInvoke("OffEfx");
  SetActiveEfxFlowThis(true);
  MoveToPosTarget(target);
}

void RocketMove::MoveToPosTarget1(engine::Vector3 _postarget, std::function<void()> _callBack) {
  // The last landing left the trail detached in the world, so it is brought back to the rocket's
  // centre.
  if (objEfx) {
    objEfx->transform->SetParent(transform, true);
    objEfx->transform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  }
  CallBackWhenFinishMove = std::move(_callBack);
  StartFlight(_postarget);
}

void RocketMove::MoveToPosTarget1(engine::Vector3 _postarget, FinishV3 _callBack) {
  if (objEfx) {
    objEfx->transform->SetParent(transform, true);
    objEfx->transform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  }
  CallBackWhenFinishMoveV3 = std::move(_callBack);
  StartFlight(_postarget);
}

void RocketMove::MoveFinish() {
  if (objEfx) {
    // The trail stays where the flight ended and fades out there.
    objEfx->transform->SetParent(nullptr, true);
    // Drops an earlier timer so that only the newest landing hides the trail.
    CancelInvoke("OffEfx");
    Invoke("OffEfx", kTrailFadeSeconds, [this] { OffEfx(); });
  }
  // Called after the trail is detached, so a callback that deactivates the rocket does not take
  // the trail with it. Both callbacks run if both are set.
  if (CallBackWhenFinishMove) CallBackWhenFinishMove();
  if (CallBackWhenFinishMoveV3) CallBackWhenFinishMoveV3(transform->Position(), gameObject);
}

void RocketMove::SetActiveEfxFlowThis(bool _isOn) {
  if (objEfx) objEfx->SetActive(_isOn);
}

void RocketMove::OffEfx() { SetActiveEfxFlowThis(false); }

}  // namespace game
