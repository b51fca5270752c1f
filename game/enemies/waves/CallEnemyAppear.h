#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/battlefield/TypeTerrain.h"

namespace game {

// The battle's wave spawner and owner of the enemy pools. Only the kind index and the
// tournament wave counter are here so far.
class CallEnemyAppear : public engine::Behaviour {
 public:
  static engine::Handle<CallEnemyAppear> instan;

  // The number of tournament waves already sent; enemy stats grow with it.
  int currentWaveTournament = 0;

  void Awake() override;

  // The position of a kind in its terrain's template and pool lists: id - 1 - base, the base
  // picked by the first terrain flag set (land, sea, else fly) and by the id's size.
  static int GetIndexSortEnemy(TypeTerrain tTerrain, int indexEnemyGetData);
};

}  // namespace game
