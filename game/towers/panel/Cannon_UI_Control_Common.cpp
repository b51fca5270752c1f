#include "game/towers/panel/Cannon_UI_Control_Common.h"

#include "game/heroes/board/Sub_BoardHerroChoosed.h"
#include "game/towers/panel/Cannon_DisplayInformaiton_Common.h"
#include "game/towers/panel/InfoCannonChoosed.h"

namespace game::Cannon {

engine::Handle<Cannon_UI_Control_Common> Cannon_UI_Control_Common::instan;

namespace {

bool Heading(const MoveObjToPos& board, engine::Vector3 to) { return (board.posToMove - to).SqrMagnitude() < 1e-10f; }

// The board is laid out for one side of the scene's middle; it opens on the other half from
// the selected tower, so the tower stays in view. Gives whether it changed sides.
bool SideAwayFromTower(MoveObjToPos& board) {
  engine::GameObject* tower = InfoCannonChoosed::objCannonChoosed.Get();
  if (!tower) return false;
  const bool towerRight = tower->transform->Position().x > 0.0f;
  const bool boardRight = board.posTarget.x > 0.0f;
  if (towerRight != boardRight) return false;
  board.posTarget.x = -board.posTarget.x;
  board.posThisWhenNotMove.x = -board.posThisWhenNotMove.x;
  return true;
}

}  // namespace

void Cannon_UI_Control_Common::Awake() { cannonDisplayInfoCommon = GetComponent<Cannon_DisplayInformaiton_Common>(); }

void Cannon_UI_Control_Common::Start() {
  if (!instan) instan = this;
}

void Cannon_UI_Control_Common::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void Cannon_UI_Control_Common::ChooseNewCannonOnUI(engine::GameObject* objCannon) {
  if (Cannon_UI_Control_Common* ui = instan.Get()) ui->DisplayInforNewCannon(objCannon);
}

void Cannon_UI_Control_Common::DisplayInforNewCannon(engine::GameObject* objCannon) {
  InfoCannonChoosed::SetDataCannonChoosed(objCannon);
  if (Cannon_DisplayInformaiton_Common* display = cannonDisplayInfoCommon.Get()) display->SetUpWhenChooseNewCannon();
  OnOffObjUI(true);
}

void Cannon_UI_Control_Common::OnOffObjUICommondStatic(bool isOn) {
  if (Cannon_UI_Control_Common* ui = instan.Get()) ui->OnOffObjUI(isOn);
}

// Each way is asked for only once, so a second call while the board slides never turns it
// round.
void Cannon_UI_Control_Common::OnOffObjUI(bool isOn) {
  MoveObjToPos* board = moveBoardUI.Get();
  if (!board) return;
  if (isOn) {
    // The tower panel and the hero board share the place: sliding in closes the hero board.
    if (Sub_BoardHerroChoosed* heroBoard = Sub_BoardHerroChoosed::instan.Get()) heroBoard->OffNotNeedCheck();
    const bool changedSides = SideAwayFromTower(*board);
    board->gameObject->SetActive(true);
    if (changedSides) {
      // It comes in from the other edge, also when it was out on the tower's side.
      board->StartMoveFromPosOrigin(false);
      return;
    }
    if (Heading(*board, board->posTarget) && board->corMove.IsRunning()) return;
    if (board->IsNearestPosTarget()) return;
    board->StartMove(false, board->posTarget, board->transform->Position());
    return;
  }
  if (!board->IsThisOn() || Heading(*board, board->posThisWhenNotMove)) return;
  board->StartMoveWithTargetIsPosOrigin(true);
}

engine::GameObject* Cannon_UI_Control_Common::GetBtnCancelPosCannonStatic() {
  Cannon_UI_Control_Common* ui = instan.Get();
  Cannon_DisplayInformaiton_Common* display = ui ? ui->cannonDisplayInfoCommon.Get() : nullptr;
  return display ? display->cannonUI.objBtnCancelPos.Get() : nullptr;
}

}  // namespace game::Cannon
