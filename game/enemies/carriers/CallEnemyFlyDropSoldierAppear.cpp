/*
 * Launches a timed run of flying carriers for a wave, on roads of the flyDropSoldier kind. The
 * road check runs from Start and again before a wave's launch, until a RoundController exists to
 * answer it; a map without such roads then switches the object off. A new wave's call stops the
 * run still in progress and starts its own, and each carrier goes out through CallEnemyAppear.
 */
#include "game/enemies/carriers/CallEnemyFlyDropSoldierAppear.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/battlefield/roads/RoundController.h"
#include "game/enemies/waves/CallEnemyAppear.h"

namespace game {

engine::Handle<CallEnemyFlyDropSoldierAppear> CallEnemyFlyDropSoldierAppear::instan;

void CallEnemyFlyDropSoldierAppear::Awake() {
  if (!instan) instan = this;
}

void CallEnemyFlyDropSoldierAppear::Start() { CheckRoads(); }

bool CallEnemyFlyDropSoldierAppear::CheckRoads() {
  if (checked_) return true;
  // Nothing can be decided yet: checked_ stays false, so the next call asks again.
  if (!RoundController::instan) return true;
  checked_ = true;
  if (RoundController::GetIndexMaxOnRoadType(TypeRoadDraw::flyDropSoldier) == 0) {
    gameObject->SetActive(false);
    return false;
  }
  if (lisIndexToGetDataFlyDropSoldier.empty()) {
    engine::Log::Warning("CallEnemyFlyDropSoldierAppear: the map has carrier roads but no carrier ids");
  }
  return true;
}

int CallEnemyFlyDropSoldierAppear::CountForWave(int waveIndex) {
  const int low = waveIndex / 6;
  const int high = waveIndex / 3;
  // Waves 0 to 5 give 0 and wave 7 gives 1; wave 12 has low 2 and high 4, so 2 or 3. The test
  // keeps an empty range, as in waves 0 to 2, away from Range.
  return high > low ? engine::Random::Range(low, high) : low;
}

void CallEnemyFlyDropSoldierAppear::StartCallFlyDropSoldier(int waveIndex) {
  if (!CheckRoads()) return;
  StopRoutine(corIEDropSoldier);
  corIEDropSoldier = StartRoutine(DropSoldier(CountForWave(waveIndex)));
}

engine::Routine CallEnemyFlyDropSoldierAppear::DropSoldier(int count) {
  for (int i = 0; i < count; ++i) {
    CallEnemyAppear* spawner = CallEnemyAppear::instan.Get();
    // An empty id list sends nothing.
    if (spawner && !lisIndexToGetDataFlyDropSoldier.empty()) {
      const int id = engine::Random::Pick(lisIndexToGetDataFlyDropSoldier);
      spawner->CallNewEnemyWhenPlaying(id, 0, RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::flyDropSoldier),
                                       false);
    }
    co_await engine::WaitForSeconds(timeOneFlyAppear);
  }
}

}  // namespace game
