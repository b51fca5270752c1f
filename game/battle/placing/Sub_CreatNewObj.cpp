#include "game/battle/placing/Sub_CreatNewObj.h"

#include "game/battle/placing/ObjPools.h"

namespace game {

bool Sub_CreatNewObj::isPuttingObj = false;

void Sub_CreatNewObj::AddCannonToLisOff(engine::GameObject* obj) {
  if (ObjCannonManager* m = ObjCannonManager::instan.Get()) m->AddObjCannonOff(obj);
}

void Sub_CreatNewObj::AddItemToLisOff(engine::GameObject* obj) {
  if (ObjItemManager* m = ObjItemManager::instan.Get()) m->AddItemToLisOff(obj);
}

}  // namespace game
