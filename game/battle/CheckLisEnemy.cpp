#include "game/battle/CheckLisEnemy.h"

#include <algorithm>

#include "game/battle/Sub_InforEnemy.h"
#include "game/battle/controller/ControlGamePlay.h"

namespace game {

engine::Handle<CheckLisEnemy> CheckLisEnemy::instan;
std::vector<engine::Handle<engine::GameObject>> CheckLisEnemy::lisEnemyOn;

void CheckLisEnemy::Awake() {
  if (!instan) instan = this;
}

void CheckLisEnemy::Update() {
  std::erase_if(lisEnemyOn, [](const engine::Handle<engine::GameObject>& h) { return !h || !h->ActiveInHierarchy(); });
  CheckEndGame();
}

void CheckLisEnemy::AddEnemyToLisOn(engine::GameObject* obj) {
  if (obj) lisEnemyOn.push_back(engine::Handle<engine::GameObject>(obj));
}

void CheckLisEnemy::RemoveEnemyInLisOn(engine::GameObject* obj) {
  const engine::Handle<engine::GameObject> h(obj);
  auto it = std::find(lisEnemyOn.begin(), lisEnemyOn.end(), h);
  if (!obj || it == lisEnemyOn.end()) return;
  Sub_InforEnemy::WhenEnemyDieStatic(obj);
  lisEnemyOn.erase(it);
  CheckEndGame();
}

void CheckLisEnemy::CheckEndGame() {
  if (!lisEnemyOn.empty()) return;
  lisEnemyOn.clear();
  if (ControlGamePlay* c = ControlGamePlay::instan.Get()) c->WhenAllEnemyDie();
}

void CheckLisEnemy::ResetLisEnemyOn() {
  if (instan) lisEnemyOn.clear();
}

}  // namespace game
