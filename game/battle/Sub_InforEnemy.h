#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/battle/enemyinfo/ControlInfoEnemy.h"
#include "game/enemies/waves/ParameterSortEnemy.h"

namespace game {

// The access point of the HUD's enemy information strip: the wave spawner and the live
// enemy list tell it about waves, extra spawns and departures.
class Sub_InforEnemy : public engine::Behaviour {
 public:
  // The first to wake registers.
  static engine::Handle<Sub_InforEnemy> instan;
  engine::Handle<InfoEnemyDisplayWhenPlay::ControlInfoEnemy> controlInforEnemyScript;
  // What it heard: enemies that left the battle, the groups of the wave shown last and the
  // extra enemies since.
  int numberEnemyLeft = 0;
  std::vector<ParameterSortEnemy> lisEnemyInWave;
  std::vector<int> lisEnemyAdded;

  void Awake() override;
  void OnDestroy() override;
  // An enemy left the battle (death or escape).
  static void WhenEnemyDieStatic(engine::GameObject* objEnemy);
  // A wave begins with these groups.
  static void ShowEnemyInWaveStatic(const std::vector<ParameterSortEnemy>& _lisEnemyInWave);
  // One extra enemy of the id came into play.
  static void AddEnemyWhenPlayStatic(int _idEnemy);
  // The spawner's new-wave notice; the strip has nothing to do with it.
  static void WhenNextWaveStatic() {}
  // The number of kinds shown; 0 without a strip.
  static int GetNumberEnemyShowInfoStatic();
  // The kinds shown, in the order they were added.
  std::vector<engine::Handle<InfoEnemyDisplayWhenPlay::InforEnemy>> GetLisInfoEnemyOn() const;
};

}  // namespace game
