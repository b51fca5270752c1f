/*
 * Keeps the static list of live enemies and asks ControlGamePlay to test for the end of the battle
 * when it is empty. Enemies leave through RemoveEnemyInLisOn, which tells the enemy strip, or
 * through the sweep in Update, which does not.
 */
#include "game/battle/CheckLisEnemy.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/Sub_InforEnemy.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/enemyinfo/ControlInfoEnemy.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/enemies/waves/CallEnemyAppear.h"

namespace game {

engine::Handle<CheckLisEnemy> CheckLisEnemy::instan;
std::vector<engine::Handle<engine::GameObject>> CheckLisEnemy::lisEnemyOn;

void CheckLisEnemy::Awake() {
  if (!instan) instan = this;
}

void CheckLisEnemy::Update() {
  std::erase_if(lisEnemyOn, [](const engine::Handle<engine::GameObject>& h) { return !h || !h->ActiveInHierarchy(); });
  // On the last wave an empty list can reach WhenAllEnemyDie twice in one frame, here and through
  // the shortcut, so that call must bear repeats.
  CheckEndGame();
  if (IsLastWaveNearlyDone() && (!AnyEnemyAboveOneHeart() || StripShowsNoEnemy())) {
    if (ControlGamePlay* c = ControlGamePlay::instan.Get()) c->WhenAllEnemyDie();
  }
}

bool CheckLisEnemy::StripShowsNoEnemy() {
  const Sub_InforEnemy* strip = Sub_InforEnemy::instan.Get();
  if (!strip) return false;
  const auto shown = strip->GetLisInfoEnemyOn();
  if (shown.size() != 1) return false;
  const InfoEnemyDisplayWhenPlay::InforEnemy* entry = shown.front().Get();
  return entry && entry->numberEnemy == 0;
}

bool CheckLisEnemy::IsLastWaveNearlyDone() {
  if (!CallEnemyAppear::isCallEnemyFinish || lisEnemyOn.size() >= kMostLeftForShortcut) return false;
  const int wave = Sub_GamePlay::GetWaveCurrent();
  // Wave indexes start at 0: with a maximum of 4, index 3 passes both tests, while a map of 3
  // waves ends at index 2 and never uses the shortcut.
  return wave >= kFirstWaveForShortcut && wave + 1 == Sub_GamePlay::GetWaveMax();
}

bool CheckLisEnemy::AnyEnemyAboveOneHeart() {
  for (engine::GameObject* obj : engine::Engine::FindGameObjectsWithTag("Enemy")) {
    if (!obj || !obj->ActiveInHierarchy()) continue;
    IHeart* heart = obj->GetComponent<IHeart>();
    // An enemy without an IHeart does not hold the battle back.
    if (heart && heart->GetHeart() > 1.0f) return true;
  }
  return false;
}

void CheckLisEnemy::AddEnemyToLisOn(engine::GameObject* obj) {
  if (obj) lisEnemyOn.push_back(engine::Handle<engine::GameObject>(obj));
}

void CheckLisEnemy::RemoveEnemyInLisOn(engine::GameObject* obj) {
  const engine::Handle<engine::GameObject> h(obj);
  auto it = std::find(lisEnemyOn.begin(), lisEnemyOn.end(), h);
  if (!obj || it == lisEnemyOn.end()) return;
  Sub_InforEnemy::WhenEnemyDieStatic(obj);
  // Erases one entry, so an enemy added twice needs two removals.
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
