#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/text/TextInObj.h"

namespace game {

// The exit board of "StartGame" ("QUIT GAME?"), opened by the back key.
class Sub_BoardExitGame : public engine::Behaviour {
 public:
  engine::Handle<MoveObjToPos> boardMove;
  engine::Handle<TextInObj> texNameBoard;
  // The first one started.
  static engine::Handle<Sub_BoardExitGame> instan;

  void Start() override;
  void OnBoard();
  void OffBoard();
  void ExitGame();
};

}  // namespace game
