/*
 * Builds an enemy's stats and, in tournament mode, raises them by a factor taken from the current
 * wave. Other modes keep the given values.
 */
#include "game/enemies/kinds/IntityEnemy.h"

#include <cmath>
#include <limits>
#include <utility>

#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/foundation/store/DataController.h"

namespace game {

namespace {

// The truncated growth of a speed; huge growths stay within an int instead of overflowing.
int GrownSpeed(int sMove, float k) {
  const float grown = k * static_cast<float>(sMove);
  // Written as a negated comparison so that NaN also lands here instead of reaching the integer
  // cast, which would be undefined.
  if (!(std::fabs(grown) < 2.0e9f))
    return grown > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
  // Only the growth is truncated: speed 3 with k 0.8 adds 2.4, cut to 2, and gives 5. The sum is
  // formed in a wider type so it can be clamped.
  const long long sum = static_cast<long long>(sMove) + static_cast<long long>(grown);
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace

float IntityEnemy::GrowthNow() {
  if (!DataController::Ins || DataController::Ins->modePlay != ModePlay::TOURNAMENT) return 0;
  const float w = CallEnemyAppear::instan ? static_cast<float>(CallEnemyAppear::instan->currentWaveTournament) : 0.0f;
  return w * w * 0.8f;
}

IntityEnemy::IntityEnemy(std::string name_, std::string infor_, int moneyWhenDie_, float hp_, float damage_, int sMove,
                         TypeTerrain typeTerrain_)
    : name(std::move(name_)),
      infor(std::move(infor_)),
      moneyWhenDie(moneyWhenDie_),
      hp(hp_),
      damage(damage_),
      speedMove(sMove),
      typeTerrain(typeTerrain_) {
  if (!DataController::Ins || DataController::Ins->modePlay != ModePlay::TOURNAMENT) return;
  const float k = GrowthNow();
  // At wave 5, k is 25 x 0.8 = 20, so 100 hp becomes 2100.
  hp = k * hp + hp;
  damage = k * damage + damage;
  speedMove = GrownSpeed(sMove, k);
}

}  // namespace game
