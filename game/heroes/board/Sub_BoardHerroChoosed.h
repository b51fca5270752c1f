#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/presentation/motion/MoveObjToPos.h"

namespace game {

// The selected-hero board of the battle. Only closing is here so far.
class Sub_BoardHerroChoosed : public engine::Behaviour {
 public:
  // Set by every board when it is created: the last one wins.
  static engine::Handle<Sub_BoardHerroChoosed> instan;
  // The board's slide; its object is the board.
  engine::Handle<MoveObjToPos> objMoveScript;

  void Awake() override;
  void OnDestroy() override;

  // Closes the board unless the current touch is on it.
  void CheckOffBoard();
  // Whether the pointer is off the board: a ray from the interface camera hits none of
  // the board's colliders (true also when there is no interface camera).
  bool IsOff() const;
  // A shown board slides back to rest and is switched off; a hidden one is left alone.
  void OffNotNeedCheck();
};

}  // namespace game
