#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/presentation/motion/MoveObjToPos.h"

namespace game::Cannon {

class Cannon_DisplayInformaiton_Common;

// Access to the battle's one tower panel: a new selection, sliding the board in and out,
// and the relocation's cancel button.
class Cannon_UI_Control_Common : public engine::Behaviour {
 public:
  static engine::Handle<Cannon_UI_Control_Common> instan;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Records the tower as selected and slides the panel in, closing the hero board;
  // nothing without a panel.
  static void ChooseNewCannonOnUI(engine::GameObject* objCannon);
  void DisplayInforNewCannon(engine::GameObject* objCannon);
  // Slides the board in (closing the hero board) or out to rest, where it switches off;
  // nothing without a panel.
  static void OnOffObjUICommondStatic(bool isOn);
  void OnOffObjUI(bool isOn);
  // The relocation's cancel button, or null.
  static engine::GameObject* GetBtnCancelPosCannonStatic();

  engine::Handle<MoveObjToPos> moveBoardUI;
  engine::Handle<Cannon_DisplayInformaiton_Common> cannonDisplayInfoCommon;
};

}  // namespace game::Cannon
