/*
 * Builds a map's waves by drawing weighted ranks and mapping them onto the composed kind order.
 * For each wave RandomEnemy has MakeWave take a rank window from WindowOf and a unit count from
 * NumberInWave, draw a rank per unit and gather the units into entries by kind. The window climbs
 * with the wave index, so later waves reach further into lisDataEnemy, which must be composed
 * beforehand. WindowOf remembers the previous window, so waves have to be made in order, once
 * each.
 */
#include "game/enemies/waves/RandomEnemyAppearMorvane3.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace game::CreatDataMorvane3 {

namespace {

// Most units of one kind in one entry, bosses aside.
constexpr int kMaxPerEntry = 40;
constexpr int kMaxDangerPerEntry = 6;
// Entries of this many units or more come in bursts.
constexpr int kBurstCount = 12;

}  // namespace

RandomEnemyAppearMorvane3::RandomEnemyAppearMorvane3() {
  // Rank 1 most often; ranks 4 to 38 a little more often than 39 to 85; rank 86 once.
  auto add = [this](int rank, int times) { lisIntRandom.insert(lisIntRandom.end(), static_cast<size_t>(times), rank); };
  // Ranks must be added in ascending order, because GetNumberFromlisIntRandom finds its range by
  // binary search.
  add(1, 39);
  add(2, 18);
  add(3, 22);
  for (int r = 4; r <= 38; ++r) add(r, 8);
  for (int r = 39; r <= 85; ++r) add(r, 7);
  add(86, 1);
}

void RandomEnemyAppearMorvane3::Start() { RandomEnemy(); }

bool RandomEnemyAppearMorvane3::isCheckIDBoss(int idEnemy) const { return Contains(lisDataEnemyLandBoss, idEnemy); }

bool RandomEnemyAppearMorvane3::isCheckIDDanger(int idEnemy) const { return Contains(lisDEnemyDanger, idEnemy); }

int RandomEnemyAppearMorvane3::GetNumberFromlisIntRandom(int waveIndex, int numberMin, int numberMax) {
  auto first = std::lower_bound(lisIntRandom.begin(), lisIntRandom.end(), numberMin);
  auto last = std::upper_bound(lisIntRandom.begin(), lisIntRandom.end(), numberMax);
  if (first >= last) return numberMin;
  const int span = static_cast<int>(last - first);
  // Drawing a position instead of a rank applies the weights: ranks 1 to 3 fill 39 + 18 + 22 = 79
  // positions, so rank 1 has 39 chances in 79.
  int rank = *(first + engine::Random::Range(0, span));
  if (waveIndex * 2 >= numberWaveInMap) rank = std::max(rank, *(first + engine::Random::Range(0, span)));
  return rank;
}

RandomEnemyAppearMorvane3::Window RandomEnemyAppearMorvane3::WindowOf(int waveIndex) {
  const int waves = std::max(1, numberWaveInMap);
  const float progress = static_cast<float>(waveIndex + 1) / static_cast<float>(waves);
  const int spread = std::clamp(biggerAndSmaller, 0, 20);
  const int level = std::clamp(levelDifficult, 0, 20);
  // With 10 waves, difficulty 1 and spread 4, wave 0 gets top 6 + 7 + 4 = 17 and bottom 1 (raised
  // from -5); wave 9 gets top 76 + 4 = 80 and bottom 58.
  int top = static_cast<int>(std::lround(6.0f + progress * 70.0f)) + level * spread;
  top = std::clamp(top, 1, kRankMax);
  int bottom = std::clamp(top - 10 - spread * 3, 1, top);
  // A window that stopped climbing creeps up after two waves in place.
  if (waveOld >= 0 && bottom <= minOld) {
    ++numberWaveSameWaveOld;
    // At difficulty 20 and spread 20 the top stays at 86 and the computed bottom at 16, so the
    // bottoms of successive waves run 16, 16, 16, 17, 18.
    if (numberWaveSameWaveOld > 2) bottom = std::min(top, minOld + 1);
  } else {
    numberWaveSameWaveOld = 0;
  }
  waveOld = waveIndex;
  minOld = bottom;
  return {bottom, top};
}

int RandomEnemyAppearMorvane3::NumberInWave(int waveIndex, Window window) {
  if (waveIndex == 0) return engine::Random::Range(10, 24);
  const int low = std::max(1, numberEnemyMinInWave);
  const int high = std::max(low, numberEnemyMaxInWave);
  const int n = (window.max - window.min) + waveIndex * 2 + std::max(0, levelDifficult) * 3;
  // A count outside the limits is redrawn anywhere between them, not clamped to the nearer one.
  if (n < low || n > high) return engine::Random::Range(low, high + 1);
  return n;
}

const EnemyToCreatData& RandomEnemyAppearMorvane3::KindOfRank(int rank) const {
  const size_t size = lisDataEnemy.size();
  // Multiplying before dividing keeps the spread even: with 10 kinds, ranks 1 to 9 give index 0,
  // rank 10 gives 90 / 86 = 1 and rank 86 gives 9. The list must not be empty, or size - 1 would
  // wrap around; RandomEnemy checks that first.
  const size_t at = static_cast<size_t>(std::clamp(rank - 1, 0, kRankMax - 1)) * size / kRankMax;
  return lisDataEnemy[std::min(at, size - 1)];
}

LisParaInWave RandomEnemyAppearMorvane3::MakeWave(int waveIndex) {
  const Window window = WindowOf(waveIndex);
  const int n = NumberInWave(waveIndex, window);
  // Units per kind, kinds in the composed order.
  std::map<size_t, int> counts;
  for (int u = 0; u < n; ++u) {
    const EnemyToCreatData& kind = KindOfRank(GetNumberFromlisIntRandom(waveIndex, window.min, window.max));
    // The address difference is the kind's position in lisDataEnemy, so an id listed at two
    // positions keeps two counts.
    counts[static_cast<size_t>(&kind - lisDataEnemy.data())]++;
  }

  LisParaInWave wave;
  if (waveIndex == 0 && levelDifficult <= 5) {
    wave.lisParaEnemyInWave.emplace_back(111, engine::Random::Range(10, 20), 0.8f, 0.0f);
  }
  const bool lateHalf = waveIndex * 2 >= numberWaveInMap;
  const float scale = 1.0f + 0.1f * static_cast<float>(std::clamp(levelDifficult, 0, 20));
  for (const auto& [at, drawn] : counts) {
    const EnemyToCreatData& kind = lisDataEnemy[at];
    // Rounded up, so 5 units drawn at difficulty 1 become 6 (from 5.5). The caps below apply after
    // this scaling.
    int count = static_cast<int>(std::ceil(static_cast<float>(drawn) * scale));
    if (isCheckIDBoss(kind.enemyID)) {
      count = 1;
    } else if (isCheckIDDanger(kind.enemyID)) {
      count = std::min(count, kMaxDangerPerEntry);
    } else {
      count = std::min(count, kMaxPerEntry);
    }
    float spacing = kind.timeAppear * (lateHalf ? 0.8f : 1.0f);
    float pause = kind.timeTop;
    if (count >= kBurstCount || isCheckIDDanger(kind.enemyID)) {
      spacing *= 0.5f;
      // Bursts and danger kinds trade timeTop for a drawn pause: a timeAppear of 1.5 draws from
      // 1.5 to 6 and ends between 4 and 6 seconds.
      pause = std::clamp(engine::Random::Range(kind.timeAppear, kind.timeAppear * 4), 4.0f, 8.0f);
    }
    wave.lisParaEnemyInWave.emplace_back(kind.enemyID, count, spacing, pause);
  }
  // A boss never closes a wave when another kind can: the last ordinary entry goes to the end.
  auto& entries = wave.lisParaEnemyInWave;
  // The search runs backwards: for A, B, boss it finds B, and the rotation gives A, boss, B. A
  // wave of bosses alone, or one already ending in an ordinary kind, stays as it is.
  auto lastOrdinary = std::find_if(entries.rbegin(), entries.rend(),
                                   [this](const ParameterSortEnemy& e) { return !isCheckIDBoss(e.enemyID); });
  if (lastOrdinary != entries.rend() && lastOrdinary != entries.rbegin()) {
    auto at = std::prev(lastOrdinary.base());
    std::rotate(at, std::next(at), entries.end());
  }
  return wave;
}

void RandomEnemyAppearMorvane3::RandomEnemy() {
  dataMap.lisWave.clear();
  // The window memory must be cleared too, or a second run would compare its first wave with the
  // last wave of the run before.
  waveOld = -1;
  numberWaveSameWaveOld = 0;
  minOld = 0;
  if (lisDataEnemy.empty()) {
    engine::Log::Warning("Wave generator: no kinds composed for map " + std::to_string(indexMap));
    return;
  }
  for (int w = 0; w < numberWaveInMap; ++w) dataMap.lisWave.push_back(MakeWave(w));
}

}  // namespace game::CreatDataMorvane3
