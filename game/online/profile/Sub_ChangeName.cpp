/*
 * Slides the name-change panel in and out, activating it before the opening slide and hiding it
 * when the closing slide ends.
 */
#include "game/online/profile/Sub_ChangeName.h"

#include "engine/core/GameObject.h"

namespace game {

engine::Handle<Sub_ChangeName> Sub_ChangeName::instan;

void Sub_ChangeName::Start() {
  if (!instan) instan = this;
}

void Sub_ChangeName::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Sub_ChangeName::OnBoard() {
  MoveObjToPos* move = moveChangeName.Get();
  if (!move) return;
  move->gameObject->SetActive(true);
  move->StartMoveFromPosOrigin(false);
}

void Sub_ChangeName::OffBoard() {
  MoveObjToPos* move = moveChangeName.Get();
  // An already hidden panel has nothing to slide out.
  if (!move || !move->gameObject->ActiveInHierarchy()) return;
  move->StartMoveWithTargetIsPosOrigin(false, [](engine::GameObject& panel) { panel.SetActive(false); });
}

}  // namespace game
