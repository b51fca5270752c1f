#include "game/battle/Sub_InforEnemy.h"

namespace game {

engine::Handle<Sub_InforEnemy> Sub_InforEnemy::instan;

void Sub_InforEnemy::Awake() {
  if (!instan) instan = this;
}

void Sub_InforEnemy::WhenEnemyDieStatic(engine::GameObject* objEnemy) {
  if (!objEnemy) return;
  if (Sub_InforEnemy* s = instan.Get()) ++s->numberEnemyLeft;
}

}  // namespace game
