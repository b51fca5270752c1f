#pragma once

#include <vector>

#include "engine/codecs/Json.h"

namespace game {

// One entry of a wave: how many units of one enemy kind, the spacing between them and the
// pause before the entry (ignored for a wave's first entry).
struct ParameterSortEnemy {
  float timeAppearTop = 0.0f;
  int enemyID = 0;
  int numberEnemy = 0;
  float timeAppearEnemy = 0.0f;

  ParameterSortEnemy() = default;
  ParameterSortEnemy(int id, int nEnemy, float tAppear, float tTop)
      : timeAppearTop(tTop), enemyID(id), numberEnemy(nEnemy), timeAppearEnemy(tAppear) {}
};

// One wave: its entries in sending order. An empty wave is a valid wave.
struct LisParaInWave {
  std::vector<ParameterSortEnemy> lisParaEnemyInWave;
};

ENGINE_JSON_RECORD(ParameterSortEnemy, timeAppearTop, enemyID, numberEnemy, timeAppearEnemy)
ENGINE_JSON_RECORD(LisParaInWave, lisParaEnemyInWave)

}  // namespace game
