/*
 * Sends soldier boats to drop roads that come in pairs, a sea kind and the land kind after it,
 * numbered 1 to 5. The first call for a wave other than 0 serves each complete pair; later calls
 * serve just the numbers BoardDropSoldierDie has queued. Either list goes to DropSoldier, which
 * works through it in random order with a pause before each boat. CheckRoads fills the pair list
 * once, as soon as a RoundController exists.
 */
#include "game/enemies/carriers/CallEnemySeaDropSoldierAppear.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/battlefield/roads/RoundController.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/foundation/startup/MyDebug.h"

namespace game {

engine::Handle<CallEnemySeaDropSoldierAppear> CallEnemySeaDropSoldierAppear::instan;

namespace {

// Pair n: the sea drop kind 2n + 2 and the land drop kind after it.
TypeRoadDraw SeaKindOf(int n) { return static_cast<TypeRoadDraw>(2 * n + 2); }
TypeRoadDraw LandKindOf(int n) { return static_cast<TypeRoadDraw>(2 * n + 3); }

}  // namespace

void CallEnemySeaDropSoldierAppear::Awake() {
  if (!instan) instan = this;
}

void CallEnemySeaDropSoldierAppear::Start() { CheckRoads(); }

bool CallEnemySeaDropSoldierAppear::IsRoadDropSoldier(TypeRoadDraw typeRoad) {
  return RoundController::GetIndexMaxOnRoadType(typeRoad) > 0;
}

bool CallEnemySeaDropSoldierAppear::IsLandSeaDropSoldier(TypeRoadDraw typeLandDS, TypeRoadDraw typeSeaDS) {
  return IsRoadDropSoldier(typeLandDS) && IsRoadDropSoldier(typeSeaDS);
}

std::vector<int> CallEnemySeaDropSoldierAppear::GetLisRoadDropSoldier() const {
  std::vector<int> pairs;
  // Pair 1 is kinds 4 (sea) and 5 (land), pair 5 is kinds 12 and 13. A pair with one half present
  // is logged and left out, since its boat would have no water or its soldiers no land.
  for (int n = 1; n <= 5; ++n) {
    if (IsLandSeaDropSoldier(LandKindOf(n), SeaKindOf(n))) {
      pairs.push_back(n);
    } else if (IsRoadDropSoldier(LandKindOf(n)) || IsRoadDropSoldier(SeaKindOf(n))) {
      MyDebug::Log("drop road pair " + std::to_string(n) + " lacks one of its roads");
    }
  }
  return pairs;
}

bool CallEnemySeaDropSoldierAppear::CheckRoads() {
  if (checked_) return true;
  // Too early to judge the map, so checked_ stays false and a later call looks again.
  if (!RoundController::instan) return true;
  checked_ = true;
  lisIndexRoadSeaDropSoldier = GetLisRoadDropSoldier();
  if (lisIndexRoadSeaDropSoldier.empty()) {
    gameObject->SetActive(false);
    return false;
  }
  if (lisIndexToGetDataBoadDropSoldier.empty()) {
    engine::Log::Warning("CallEnemySeaDropSoldierAppear: the map has boat roads but no boat ids");
  }
  return true;
}

void CallEnemySeaDropSoldierAppear::StartCallBoadDropSoldier(int waveIndex) {
  // Wave 0 returns before isFistCall is touched, so the full round of boats is kept for the next
  // wave that calls.
  if (waveIndex == 0 || !CheckRoads()) return;
  StopRoutine(corIEDropSoldier);
  if (isFistCall) {
    isFistCall = false;
    corIEDropSoldier = StartRoutine(DropSoldier(lisIndexRoadSeaDropSoldier));
  } else if (!lisIndexRoadDropSoldierNull.empty()) {
    // DropSoldier takes its list by value, so the clear below does not empty the run just started,
    // and boats sunk from now on queue for a later wave.
    corIEDropSoldier = StartRoutine(DropSoldier(lisIndexRoadDropSoldierNull));
    lisIndexRoadDropSoldierNull.clear();
  }
}

void CallEnemySeaDropSoldierAppear::BoardDropSoldierDie(TypeRoadDraw typeRoadDraw) {
  const std::string name = TypeRoadDrawName(typeRoadDraw);
  // The pair number is the last character of the kind's name: a name ending in '3' queues pair 3.
  // A name that is empty or ends in anything but 1 to 5 queues nothing.
  if (name.empty() || name.back() < '1' || name.back() > '5') return;
  lisIndexRoadDropSoldierNull.push_back(name.back() - '0');
}

void CallEnemySeaDropSoldierAppear::CallNewEnemyBoadDropSoldier(int indexOfRoadDropSoldier) {
  if (indexOfRoadDropSoldier < 1 || indexOfRoadDropSoldier > 5) return;
  CallNewEnemyBoadDropSoldier(SeaKindOf(indexOfRoadDropSoldier));
}

void CallEnemySeaDropSoldierAppear::CallNewEnemyBoadDropSoldier(TypeRoadDraw typeRoadDraw) {
  CallEnemyAppear* spawner = CallEnemyAppear::instan.Get();
  // An empty id list sends nothing.
  if (!spawner || lisIndexToGetDataBoadDropSoldier.empty()) return;
  const int id = engine::Random::Pick(lisIndexToGetDataBoadDropSoldier);
  spawner->CallNewEnemyWhenPlaying(id, 0, RoundController::GetIntityPathOnRoadIndex(typeRoadDraw), false);
}

engine::Routine CallEnemySeaDropSoldierAppear::DropSoldier(std::vector<int> roads) {
  while (!roads.empty()) {
    // The wait comes first, so even the first boat appears timeOneBoadAppear seconds after the
    // call.
    co_await engine::WaitForSeconds(timeOneBoadAppear);
    const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(roads.size())));
    const int n = roads[pick];
    // Each entry is used once: with {1, 3, 5}, a pick of 1 sends pair 3 and leaves {1, 5}. A
    // number queued twice gets two boats.
    roads.erase(roads.begin() + static_cast<std::ptrdiff_t>(pick));
    CallNewEnemyBoadDropSoldier(n);
  }
}

}  // namespace game
