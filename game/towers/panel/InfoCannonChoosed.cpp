/*
 * Keeps the tower panel's selection in static handles, shared by all users. Selecting looks up the
 * tower's two components once; passing null empties all three handles.
 */
#include "game/towers/panel/InfoCannonChoosed.h"

#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game {

engine::Handle<Cannon::Cannon_Control_Base> InfoCannonChoosed::control;
engine::Handle<Cannon::Cannon_Data_InObj> InfoCannonChoosed::cannonData;
engine::Handle<engine::GameObject> InfoCannonChoosed::objCannonChoosed;

void InfoCannonChoosed::SetDataCannonChoosed(engine::GameObject* objCannon) {
  objCannonChoosed = objCannon;
  control = objCannon ? objCannon->GetComponent<Cannon::Cannon_Control_Base>() : nullptr;
  cannonData = objCannon ? objCannon->GetComponent<Cannon::Cannon_Data_InObj>() : nullptr;
}

void InfoCannonChoosed::ResetCannonChoosed() {
  // objCannonChoosed alone decides whether there is a selection, so a repeated reset does nothing.
  if (!objCannonChoosed) return;
  if (Cannon::Cannon_Control_Base* c = control.Get()) c->OffRanger();
  objCannonChoosed = nullptr;
}

}  // namespace game
