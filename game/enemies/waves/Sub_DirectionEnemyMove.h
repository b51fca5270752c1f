#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game::DirectionEnemyMove {
class DispayDirectionEnemyMove;
}

namespace game {

// The battle's wave gate and the switch of the route markers: while the gate is open the
// units of the current wave may be sent and may walk.
class Sub_DirectionEnemyMove : public engine::Behaviour {
 public:
  static engine::Handle<Sub_DirectionEnemyMove> instan;

  engine::Handle<DirectionEnemyMove::DispayDirectionEnemyMove> displayScript;
  bool isOkNextWaveAppearEnemy = false;
  // The wave was called while the gate was already open: waiting walkers shorten their wait.
  bool isOkAppearEnemyNow = false;

  // The one answer the spawner and the walkers share: the current wave may go once the
  // first tower stands and the gate is open. A scene without a gate has nothing that could
  // open one, so there it counts as open.
  static bool IsWaveReleased();

  void Start() override;
  // One step of calling the wave: opens a closed gate; on an open one restarts the walkers'
  // start counter, tells the waiting walkers and hides the route markers.
  void OffDirectCallEnemyMove();
  void OnOffDirecMoveWhenPause(bool isOn);
};

}  // namespace game
