#pragma once

#include "engine/core/Component.h"
#include "game/battle/interfaces/I_IndexOnToPlay.h"

namespace game {

// On every battle-bar slot button: the tower kind or item id it holds (-1 for none).
class Sub_OnToPlay : public engine::Behaviour, public I_IndexOnToPlay {
 public:
  int indexThis = -1;
  // The zero-based index the placing uses.
  int GetIndexObj() override { return indexThis - 1; }
};

}  // namespace game
