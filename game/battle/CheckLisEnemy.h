#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// The battle's live-enemy list and the end-of-battle check when it empties.
class CheckLisEnemy : public engine::Behaviour {
 public:
  static engine::Handle<CheckLisEnemy> instan;
  static std::vector<engine::Handle<engine::GameObject>> lisEnemyOn;
  // The last-wave shortcut holds from this wave index on, with fewer live entries than this.
  static constexpr int kFirstWaveForShortcut = 3;
  static constexpr size_t kMostLeftForShortcut = 20;

  void Awake() override;
  // Every frame: entries gone or switched off leave the list; an empty list asks the
  // controller whether the battle is over. On the last wave of a map of four or more waves,
  // once every wave was sent and fewer than 20 entries are left, enemies at 1 heart or less
  // no longer hold the battle back, nor do any while the enemy strip shows a single kind at 0.
  void Update() override;
  // An enemy enters the battle (no duplicate check).
  static void AddEnemyToLisOn(engine::GameObject* obj);
  // Only a listed enemy: the information strip is told, it leaves the list, then the
  // end-of-battle check.
  static void RemoveEnemyInLisOn(engine::GameObject* obj);
  // With no live enemy left the controller tests for the end of the battle.
  static void CheckEndGame();
  static std::vector<engine::Handle<engine::GameObject>>& GetLisEnemyOn() { return lisEnemyOn; }
  // Empties the list while the battle's checker exists; otherwise nothing.
  static void ResetLisEnemyOn();

 private:
  // Every wave sent, the last of four or more under way, fewer than 20 entries left.
  static bool IsLastWaveNearlyDone();
  // Some active object tagged "Enemy" has more than 1 heart.
  static bool AnyEnemyAboveOneHeart();
  // The enemy strip shows one kind, with a count of 0.
  static bool StripShowsNoEnemy();
};

}  // namespace game
