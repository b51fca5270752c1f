#pragma once

namespace game {

// True while an enemy must not be targeted: inside a tunnel zone or still in the start
// phase of its lane. Towers, turrets and the hero answer false.
class IEnemyInTunnel {
 public:
  virtual ~IEnemyInTunnel() = default;
  virtual bool GetIsInTunnel() = 0;
};

}  // namespace game
