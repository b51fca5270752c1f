#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/presentation/motion/MoveObjToPos.h"

namespace game {

// The sliding name-change panel; its content is set up with the panel.
class Sub_ChangeName : public engine::Behaviour {
 public:
  static engine::Handle<Sub_ChangeName> instan;
  engine::Handle<MoveObjToPos> moveChangeName;

  void Start() override;
  void OnDestroy() override;
  void OnBoard();
  void OffBoard();
};

}  // namespace game
