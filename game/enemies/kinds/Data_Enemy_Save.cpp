/*
 * Searches the generated stat table row by row and builds a record from the first match, so
 * tournament growth is applied at each lookup.
 */
#include "game/enemies/kinds/Data_Enemy_Save.h"

#include "game/enemies/kinds/EnemyTables.h"

namespace game {

IntityEnemy Data_Enemy_Save::GetIntityEnemy(int indexEnemy) {
  for (const EnemyStatRow& row : EnemyTables::kStats) {
    if (row.id != indexEnemy) continue;
    // Terrain 0, 1 or 2 sets the first, second or third flag alone.
    const TypeTerrain terrain(row.terrain == 0, row.terrain == 1, row.terrain == 2);
    return IntityEnemy("", "", row.moneyWhenDie, row.hp, row.damage, row.speedMove, terrain);
  }
  return IntityEnemy("", "", 0, 0, 0, 0, TypeTerrain());
}

}  // namespace game
