#pragma once

#include <vector>

#include "game/enemies/waves/DataEnemyMorvane3.h"
#include "game/enemies/waves/ScriptableMapMorvane3.h"

namespace game::CreatDataMorvane3 {

// The wave generator: numberWaveInMap waves drawn from the composed kind order, on the
// seeded dice, when the component starts. The list is kept in dataMap for the wave tool.
class RandomEnemyAppearMorvane3 : public DataEnemyMorvane3 {
 public:
  static constexpr int kRankMax = 86;

  int numberEnemyMinInWave = 20;
  int numberEnemyMaxInWave = 60;
  // Widens the window of kind ranks and steepens its climb.
  int biggerAndSmaller = 4;
  // Kind ranks 1 to 86 in increasing order, each repeated by its weight (689 in all).
  std::vector<int> lisIntRandom;
  int waveOld = -1;
  int numberWaveSameWaveOld = 0;
  int minOld = 0;

  ScriptableMapMorvane3 dataMap;

  RandomEnemyAppearMorvane3();

  void Start() override;
  void RandomEnemy();
  // A kind rank from lisIntRandom between numberMin and numberMax (both included); in the
  // second half of the waves the higher of two draws. numberMin when none lies there.
  int GetNumberFromlisIntRandom(int waveIndex, int numberMin, int numberMax);
  bool isCheckIDBoss(int idEnemy) const;
  bool isCheckIDDanger(int idEnemy) const;

  // The window of kind ranks of a wave.
  struct Window {
    int min, max;
  };
  Window WindowOf(int waveIndex);
  // The number of units of a wave.
  int NumberInWave(int waveIndex, Window window);

 private:
  LisParaInWave MakeWave(int waveIndex);
  const EnemyToCreatData& KindOfRank(int rank) const;
};

}  // namespace game::CreatDataMorvane3
