#pragma once

#include "engine/core/Component.h"

namespace game {

// The facade of a battle item. Its presence marks a slow as an item's slow; only the
// stock route of the rewards is here so far.
class Sub_Item : public engine::Behaviour {
 public:
  // Adds to the stored stock of a battle item.
  static void AddItem(int indexItem, int aItem);
};

}  // namespace game
