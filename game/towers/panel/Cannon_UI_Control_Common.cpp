#include "game/towers/panel/Cannon_UI_Control_Common.h"

#include "game/heroes/board/Sub_BoardHerroChoosed.h"
#include "game/towers/panel/InfoCannonChoosed.h"

namespace game::Cannon {

engine::Handle<Cannon_UI_Control_Common> Cannon_UI_Control_Common::instan;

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
  // The tower panel and the hero board share the place: sliding in closes the hero board.
  if (Sub_BoardHerroChoosed* heroBoard = Sub_BoardHerroChoosed::instan.Get()) heroBoard->OffNotNeedCheck();
  MoveObjToPos* board = moveBoardUI.Get();
  if (!board || board->IsNearestPosTarget()) return;
  board->StartMove(false, nullptr, true);
}

}  // namespace game::Cannon
