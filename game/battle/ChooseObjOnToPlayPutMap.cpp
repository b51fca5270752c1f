#include "game/battle/ChooseObjOnToPlayPutMap.h"

namespace game {

engine::Slot<> ChooseObjOnToPlayPutMap::deleWhenMoveMouse;
engine::Slot<> ChooseObjOnToPlayPutMap::deleWhenCancel;

}  // namespace game
