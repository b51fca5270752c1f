#pragma once

namespace game {

// Asks a tower to lock itself for a while.
class ILockCannon {
 public:
  virtual ~ILockCannon() = default;
  virtual void LockThis() = 0;
};

}  // namespace game
