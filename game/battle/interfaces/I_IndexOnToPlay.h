#pragma once

namespace game {

// The 0-based index of the tower or item held by a battle-bar slot.
class I_IndexOnToPlay {
 public:
  virtual ~I_IndexOnToPlay() = default;
  virtual int GetIndexObj() = 0;
};

}  // namespace game
