#include "game/battle/CheckLisEnemy.h"

namespace game {

engine::Handle<CheckLisEnemy> CheckLisEnemy::instan;
std::vector<engine::Handle<engine::GameObject>> CheckLisEnemy::lisEnemyOn;

void CheckLisEnemy::Awake() {
  if (!instan) instan = this;
}

void CheckLisEnemy::ResetLisEnemyOn() {
  if (instan) lisEnemyOn.clear();
}

}  // namespace game
