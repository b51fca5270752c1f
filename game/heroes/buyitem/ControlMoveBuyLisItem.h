#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/presentation/motion/MoveObjToPos.h"

namespace game {

// The row of buy-item buttons of the battle, slid in and out.
class ControlMoveBuyLisItem : public engine::Behaviour {
 public:
  static engine::Handle<ControlMoveBuyLisItem> instan;
  engine::Handle<MoveObjToPos> moveLisBtnBuyItem;

  void Awake() override;
  void OnDestroy() override;

  // Toggles the row. While the buy-item board is open it only brings the row back: at
  // once when it stands at its target, or 0.5 s of real time later when it is moving.
  void MoveBtnBuyItem();

 private:
  engine::Routine CheckLisItem();
  engine::RoutineHandle corCheckLisItem;
};

}  // namespace game
