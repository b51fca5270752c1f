#include "game/heroes/Sub_Item.h"

#include "game/heroes/Data_Item.h"

namespace game {

void Sub_Item::AddItem(int indexItem, int aItem) { Data_Item::AddItem(indexItem, aItem); }

}  // namespace game
