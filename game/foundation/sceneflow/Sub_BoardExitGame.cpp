/*
 * Slides the exit board in and out and keeps the popup stack in step with it. Opening activates
 * the board before moving it, then adds the ExitGame entry; closing takes the entry off first and
 * leaves hiding the board to the move's callback, so it stays visible while it slides.
 */
#include "game/foundation/sceneflow/Sub_BoardExitGame.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/presentation/text/Tex.h"

namespace game {

engine::Handle<Sub_BoardExitGame> Sub_BoardExitGame::instan;

void Sub_BoardExitGame::Start() {
  if (!instan) instan = this;
  if (TextInObj* title = texNameBoard.Get()) title->SetTex(Tex::ExitGame());
}

void Sub_BoardExitGame::OnBoard() {
  if (MoveObjToPos* move = boardMove.Get()) {
    move->gameObject->SetActive(true);
    move->StartMove(false, nullptr, false);
  }
  ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::ExitGame);
}

void Sub_BoardExitGame::OffBoard() {
  ControlClickPobup::OffPobup();
  if (MoveObjToPos* move = boardMove.Get())
    move->StartMove(false, MoveObjToPos::CallBack(this, [](engine::GameObject& g) { g.SetActive(false); }), false);
}

void Sub_BoardExitGame::ExitGame() { engine::Application::Quit(); }

}  // namespace game
