#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/enemies/waves/ParameterSortEnemy.h"

namespace game {

// The access point of the HUD's enemy information strip. It keeps the notices it hears so
// far; the strip itself joins with the HUD.
class Sub_InforEnemy : public engine::Behaviour {
 public:
  // The first to wake registers.
  static engine::Handle<Sub_InforEnemy> instan;
  // Enemies that left the battle while this access point was registered.
  int numberEnemyLeft = 0;
  // The groups of the wave shown last.
  std::vector<ParameterSortEnemy> lisEnemyInWave;
  // Extra enemies of these ids came into play since then.
  std::vector<int> lisEnemyAdded;

  void Awake() override;
  // An enemy left the battle (death or escape).
  static void WhenEnemyDieStatic(engine::GameObject* objEnemy);
  // A wave begins with these groups.
  static void ShowEnemyInWaveStatic(const std::vector<ParameterSortEnemy>& _lisEnemyInWave);
  // One extra enemy of the id came into play.
  static void AddEnemyWhenPlayStatic(int _idEnemy);
  // The spawner's new-wave notice; the strip has nothing to do with it.
  static void WhenNextWaveStatic() {}
};

}  // namespace game
