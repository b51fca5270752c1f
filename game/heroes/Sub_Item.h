#pragma once

#include "engine/core/Component.h"
#include "game/battle/interfaces/IGetIndexToGetData.h"

namespace game {

// The facade of a battle item. Its presence marks a slow as an item's slow; only the
// stock route of the rewards and the item's id are here so far.
class Sub_Item : public engine::Behaviour, public IGetIndexToGetData {
 public:
  // The item id, set by the item's template.
  int indexItem = 0;
  int GetIndexToGetData() override { return indexItem; }

  // Adds to the stored stock of a battle item.
  static void AddItem(int indexItem, int aItem);
};

}  // namespace game
