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

void Sub_InforEnemy::ShowEnemyInWaveStatic(const std::vector<ParameterSortEnemy>& _lisEnemyInWave) {
  if (Sub_InforEnemy* s = instan.Get()) {
    s->lisEnemyInWave = _lisEnemyInWave;
    s->lisEnemyAdded.clear();
  }
}

void Sub_InforEnemy::AddEnemyWhenPlayStatic(int _idEnemy) {
  if (Sub_InforEnemy* s = instan.Get()) s->lisEnemyAdded.push_back(_idEnemy);
}

}  // namespace game
