#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// The access point of the HUD's enemy information strip. Only the notice of an enemy
// leaving the battle is here so far; the strip itself joins with the HUD.
class Sub_InforEnemy : public engine::Behaviour {
 public:
  // The first to wake registers.
  static engine::Handle<Sub_InforEnemy> instan;
  // Enemies that left the battle while this access point was registered.
  int numberEnemyLeft = 0;

  void Awake() override;
  // An enemy left the battle (death or escape).
  static void WhenEnemyDieStatic(engine::GameObject* objEnemy);
};

}  // namespace game
