/*
 * Switches the battle in and out of placing mode and passes placing requests on to the build spots
 * and the two object pools. It holds no objects itself: a call looks up the current instance of
 * its target and does nothing, or returns an empty result, when there is none.
 */
#include "game/battle/placing/Sub_CreatNewObj.h"

#include "engine/core/Time.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/placing/ObjPools.h"
#include "game/battlefield/spots/Control_LandPutCannon.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/panel/Cannon_UI_Control_Common.h"
#include "game/towers/panel/InfoCannonChoosed.h"

namespace game {

bool Sub_CreatNewObj::isPuttingObj = false;

void Sub_CreatNewObj::OnOffLandStatic(bool isOn) {
  // A paused battle keeps its time scale, so placing cannot set it running again, but the chosen
  // tower and the build spots below still change.
  if (engine::Time::TimeScale() > kTimeScalePaused)
    engine::Time::SetTimeScale(isOn ? kTimeScalePlacing : Sub_GamePlay::timeScaleOld());
  if (InfoCannonChoosed::objCannonChoosed)
    if (Cannon::Cannon_Control_Base* control = InfoCannonChoosed::control.Get()) {
      if (isOn) {
        control->OffRanger();
        Cannon::Cannon_UI_Control_Common::OnOffObjUICommondStatic(false);
      } else {
        control->ChooseThisCannon();
      }
    }
  OnOffSprLand(isOn);
}

void Sub_CreatNewObj::OnOffSprLand(bool isOn) {
  if (Control_LandPutCannon* land = Control_LandPutCannon::instan.Get()) land->OnOffThis(isOn);
}

LandToPutCannon* Sub_CreatNewObj::GetLandUse() {
  Control_LandPutCannon* land = Control_LandPutCannon::instan.Get();
  return land ? land->landUse.Get() : nullptr;
}

std::optional<ObjCanPut> Sub_CreatNewObj::GetObjCanPutCannonStatic(engine::GameObject* objCheck) {
  Control_LandPutCannon* land = Control_LandPutCannon::instan.Get();
  return land ? land->GetObjCanPutCannon(objCheck) : std::nullopt;
}

void Sub_CreatNewObj::AddCannonToLisOff(engine::GameObject* obj) {
  // Without a pool manager the object is left as it is: neither switched off nor listed here.
  if (ObjCannonManager* m = ObjCannonManager::instan.Get()) m->AddObjCannonOff(obj);
}

void Sub_CreatNewObj::AddItemToLisOff(engine::GameObject* obj) {
  if (ObjItemManager* m = ObjItemManager::instan.Get()) m->AddItemToLisOff(obj);
}

}  // namespace game
