/*
 * Turns a road family and a range of soldier kinds into an enemy id, and sends a group of that id
 * onto a lane at timed intervals. Start checks the configured range once and only warns; the same
 * IdOf lookup later yields 0 for a bad kind, which the spawning routine treats as nothing to send.
 */
#include "game/enemies/spawners/CreatNewEnemyFromEnemyOther.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/enemies/kinds/Data_Enemy_Save.h"

namespace game {

void CreatNewEnemyFromEnemyOther::Start() { CheckSoldierRange(PrefixChecked()); }

std::string CreatNewEnemyFromEnemyOther::PrefixOf(TypeRoadDraw typeRoadDraw) {
  if (IsRoadLandFamily(typeRoadDraw)) return "11";
  if (IsRoadSeaFamily(typeRoadDraw)) return "22";
  return "33";
}

int CreatNewEnemyFromEnemyOther::IdOf(const std::string& prefix, int kind) {
  if (kind < 1 || kind > 99) return 0;
  // The id joins digits rather than adding: prefix 11 with kind 7 gives 117, with kind 12 gives
  // 1112.
  const int id = std::stoi(prefix + std::to_string(kind));
  // An unknown id comes back as a record with 0 hp, so positive hp serves as the test that the
  // kind exists.
  return Data_Enemy_Save::GetIntityEnemy(id).hp > 0 ? id : 0;
}

void CreatNewEnemyFromEnemyOther::CheckSoldierRange(const std::string& prefix) const {
  const IndexEnemyGetDataMinMax& r = indexSoliderMinMax;
  bool ok = r.indexMin < r.indexMax;
  // An empty range fails at once; otherwise the scan ends at the first kind missing from the
  // table.
  for (int k = r.indexMin; ok && k < r.indexMax; ++k) ok = IdOf(prefix, k) != 0;
  if (!ok) {
    engine::Log::Warning(gameObject->Name() + ": soldier kinds " + std::to_string(r.indexMin) + " to " +
                         std::to_string(r.indexMax) + " leave the enemy table for prefix " + prefix);
  }
}

int CreatNewEnemyFromEnemyOther::GetIndexEnemyGetData(TypeRoadDraw typeRoadDraw) {
  const IndexEnemyGetDataMinMax& r = indexSoliderMinMax;
  if (r.indexMin >= r.indexMax) return 0;
  // indexMax is exclusive: a range of 3 to 6 draws 3, 4 or 5.
  return IdOf(PrefixOf(typeRoadDraw), engine::Random::Range(r.indexMin, r.indexMax));
}

// Lane and callback are taken by value because the routine outlives the call that started it, and
// references could dangle across the waits.
engine::Routine CreatNewEnemyFromEnemyOther::CreatNewEnemys(std::shared_ptr<IntityPath> intityPathOfSoldier,
                                                            int indexEnemyGetData, int indexPosInLisMoveToSoldierAppear,
                                                            bool isEnemyFromFly, std::function<void()> callBack) {
  for (int i = 0; i < numberSoldierDrop; ++i) {
    // A kind the table lacks sends nothing.
    if (indexEnemyGetData != 0) {
      Sub_GamePlay::CallNewEnemyAppearWhenPlaying(indexEnemyGetData, indexPosInLisMoveToSoldierAppear,
                                                  intityPathOfSoldier, isEnemyFromFly);
    }
    // The wait also follows the last soldier, so three soldiers delay the callback by three
    // intervals.
    co_await engine::WaitForSeconds(timeDelayToAppearOneEnemy);
  }
  if (callBack) callBack();
}

}  // namespace game
