#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

// The battle's live-enemy checker. Only the list and its reset are here so far.
class CheckLisEnemy : public engine::Behaviour {
 public:
  static engine::Handle<CheckLisEnemy> instan;
  static std::vector<engine::Handle<engine::GameObject>> lisEnemyOn;

  void Awake() override;
  // Empties the list while the battle's checker exists; otherwise nothing.
  static void ResetLisEnemyOn();
};

}  // namespace game
