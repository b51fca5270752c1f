#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/presentation/motion/MoveObjToPos.h"

namespace game::Cannon {

// Access to the battle's one tower panel. Only the hand-over of a newly selected tower is
// here so far; the figures and buttons come with the panel itself.
class Cannon_UI_Control_Common : public engine::Behaviour {
 public:
  static engine::Handle<Cannon_UI_Control_Common> instan;

  void Start() override;
  void OnDestroy() override;

  // Records the tower as selected and slides the panel in, closing the hero board;
  // nothing without a panel.
  static void ChooseNewCannonOnUI(engine::GameObject* objCannon);
  void DisplayInforNewCannon(engine::GameObject* objCannon);

  engine::Handle<MoveObjToPos> moveBoardUI;
};

}  // namespace game::Cannon
