/*
 * Slides the row of buy buttons in or out, with a delayed second look when a call arrives in the
 * middle of a slide while the buy board is open.
 */
#include "game/heroes/buyitem/ControlMoveBuyLisItem.h"

#include "engine/core/Routine.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"

namespace game {

engine::Handle<ControlMoveBuyLisItem> ControlMoveBuyLisItem::instan;

void ControlMoveBuyLisItem::Awake() {
  if (!instan) instan = this;
}

void ControlMoveBuyLisItem::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void ControlMoveBuyLisItem::MoveBtnBuyItem() {
  MoveObjToPos* move = moveLisBtnBuyItem.Get();
  if (!move) return;
  if (ControlClickPobup::GetPobupDisplaying() != TypePobup::BoardBuyItemOnPlay) {
    move->StartMove();
    return;
  }
  if (move->IsNearestPosTarget()) {
    move->StartMove();
  } else if (!move->IsNearestPosThisWhenNotMove()) {
    // Stopping the earlier wait leaves one pending check, however often this is called.
    StopRoutine(corCheckLisItem);
    corCheckLisItem = StartRoutine(CheckLisItem());
  }
}

engine::Routine ControlMoveBuyLisItem::CheckLisItem() {
  co_await engine::WaitForSecondsRealtime(0.5f);
  MoveObjToPos* move = moveLisBtnBuyItem.Get();
  // The position is tested again after the wait; a row no longer near its target is left alone.
  if (move && move->IsNearestPosTarget()) move->StartMove();
}

}  // namespace game
