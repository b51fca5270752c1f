#include "game/enemies/waves/CallEnemyAppear.h"

#include <algorithm>
#include <limits>

namespace game {

engine::Handle<CallEnemyAppear> CallEnemyAppear::instan;

void CallEnemyAppear::Awake() {
  if (!instan) instan = this;
}

int CallEnemyAppear::GetIndexSortEnemy(TypeTerrain tTerrain, int indexEnemyGetData) {
  const int code = tTerrain.isLand ? 11 : tTerrain.isSea ? 22 : 33;
  long long base = code * 10;
  if (indexEnemyGetData > 9999) {
    base *= 100;
  } else if (indexEnemyGetData >= 1000) {
    base *= 10;
  }
  // Ids come from data files, so a wild one must not overflow.
  const long long index = static_cast<long long>(indexEnemyGetData) - 1 - base;
  return static_cast<int>(
      std::clamp<long long>(index, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game
