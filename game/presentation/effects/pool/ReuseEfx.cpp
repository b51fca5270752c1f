#include "game/presentation/effects/pool/ReuseEfx.h"

#include <utility>

#include "engine/core/Transform.h"

namespace game {

void ReuseEfx::CallBackAddToLisOff(TypeEfx kind, CallBack callback) {
  // Recorded before the caller scales it, so a fresh instance keeps its template's scale.
  if (scaleDefault == -1.0f) scaleDefault = transform->LocalScale().x;
  callBackReUse = std::move(callback);
  typeEfxThis = kind;
  inUse_ = true;
  // Switching on starts the timed return through OnEnable when the instance shows.
  gameObject->SetActive(true);
  StartTimedReturn();
}

void ReuseEfx::OnEnable() {
  // An instance taken while under a switched-off holder, or whose holder was switched off
  // during its wait, counts its time again once it shows.
  StartTimedReturn();
}

void ReuseEfx::StartTimedReturn() {
  if (!inUse_ || corReturn_.IsRunning() || !gameObject->ActiveInHierarchy()) return;
  corReturn_ = StartRoutine(TimedReturn());
}

engine::Routine ReuseEfx::TimedReturn() {
  co_await engine::WaitForSeconds(timeToSetOff);
  GoBack();
  gameObject->SetActive(false);
}

void ReuseEfx::GoBack() {
  if (!inUse_) return;
  inUse_ = false;
  transform->SetLocalScale({scaleDefault, scaleDefault, scaleDefault});
  if (callBackReUse) {
    CallBack call = callBackReUse;
    call(gameObject, typeEfxThis);
  }
}

void ReuseEfx::ReUse() {
  // Never armed: not pooled, only switched off. Already idle: left as it is.
  if (!callBackReUse) {
    gameObject->SetActive(false);
    return;
  }
  if (!inUse_) return;
  GoBack();
  // Switching off ends the pending timed return.
  gameObject->SetActive(false);
  StopRoutine(corReturn_);
}

}  // namespace game
