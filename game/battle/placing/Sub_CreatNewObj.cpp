#include "game/battle/placing/Sub_CreatNewObj.h"

namespace game {

bool Sub_CreatNewObj::isPuttingObj = false;

}  // namespace game
