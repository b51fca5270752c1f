#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game::Cannon {
class Cannon_Control_Base;
class Cannon_Data_InObj;
}  // namespace game::Cannon

namespace game {

// The tower the player selected for the tower panel; none when objCannonChoosed is null.
class InfoCannonChoosed : public engine::Behaviour {
 public:
  static engine::Handle<Cannon::Cannon_Control_Base> control;
  static engine::Handle<Cannon::Cannon_Data_InObj> cannonData;
  static engine::Handle<engine::GameObject> objCannonChoosed;

  static void SetDataCannonChoosed(engine::GameObject* objCannon);
  // Hides the selected tower's range circle and ends the selection.
  static void ResetCannonChoosed();
};

}  // namespace game
