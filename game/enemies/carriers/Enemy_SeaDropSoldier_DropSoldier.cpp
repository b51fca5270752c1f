/*
 * Sails a soldier boat to the end of its sea road, lands soldiers from there and handles its
 * death. StartMove gives MoveByList a callback that calls SeaDropSoldier, which finds the paired
 * land road and starts Landing, a loop with no exit of its own. Landing works in turns and holds
 * its soldiers back while the next-wave countdown is not 0. Die tells Sub_GamePlay the road of a
 * boat whose health ran out, then retires the unit.
 */
#include "game/enemies/carriers/Enemy_SeaDropSoldier_DropSoldier.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/battlefield/roads/RoundController.h"
#include "game/enemies/spawners/CreatNewEnemyFromEnemyOther.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/foundation/utils/EventDispatcher.h"

namespace game::EnemySeaDropSoldier {

std::shared_ptr<IntityPath> Enemy_SeaDropSoldier_DropSoldier::GetIntityPathSoldierLand(const IntityPath* intityPath) {
  if (!intityPath || !IsRoadSeaDropSoldier(intityPath->typeRoadDraw)) return nullptr;
  // Each sea drop kind is followed by its land kind.
  const auto land = static_cast<TypeRoadDraw>(static_cast<int>(intityPath->typeRoadDraw) + 1);
  return RoundController::GetIntityPathOnRoadIndex(land);
}

void Enemy_SeaDropSoldier_DropSoldier::SeaDropSoldier(std::shared_ptr<IntityPath> intityPath) {
  auto land = GetIntityPathSoldierLand(intityPath.get());
  if (!land) {
    engine::Log::Warning(gameObject->Name() + ": no land road for its soldiers, the boat lands none");
    return;
  }
  StartRoutine(Landing(std::move(land)));
}

engine::Routine Enemy_SeaDropSoldier_DropSoldier::Landing(std::shared_ptr<IntityPath> land) {
  // A cap of 0 or less still becomes 1, so the kind never rises above a usable top.
  const int top = std::max(1, indexEnemyMax);
  // With a cap of 15, wave 3 starts at kind 4; the next turns land 5, 6 and so on, and once 15 is
  // reached it repeats.
  int kind = std::min(Sub_GamePlay::GetWaveCurrent() + 1, top);
  while (true) {
    const int id = CreatNewEnemyFromEnemyOther::IdOf("11", kind);
    while (Sub_GamePlay::GetTimeCountNextWave() != 0) co_await engine::NextFrame();
    // Range leaves out its upper bound, so id 114 comes 1 or 2 a turn whatever numberSoldierToCall
    // says.
    const int count = id == 114 ? engine::Random::Range(1, 3) : numberSoldierToCall;
    for (int i = 0; i < count; ++i) {
      while (Sub_GamePlay::GetTimeCountNextWave() != 0) co_await engine::NextFrame();
      // An id of 0 sends nothing but still takes its place and its wait in the turn.
      if (id != 0) Sub_GamePlay::CallNewEnemyAppearWhenPlaying(id, 0, land, false);
      co_await engine::WaitForSeconds(timeOneSoldierAppear);
    }
    kind = std::min(kind + 1, top);
    co_await engine::WaitForSeconds(timeTurnSoldierAppear);
    // Makes each turn give up at least one frame, even with a count of 0 and waits of 0; without
    // it the endless loop might never hand control back.
    co_await engine::NextFrame();
  }
}

void Enemy_SeaDropSoldier_Move::StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<IntityPath> intityPath, bool) {
  if (!intityPath) {
    // Sent from a wave list rather than to a drop road: it sails a sea road like a warship.
    MoveWithRoadIndex(RoadIndexRandom(), indexPosInLisMoveToAppear, 2.0f / 3.0f);
    return;
  }
  if (!seaDropSoldierScript) seaDropSoldierScript = gameObject->GetComponent<Enemy_SeaDropSoldier_DropSoldier>();
  engine::Handle<Enemy_SeaDropSoldier_DropSoldier> landing = seaDropSoldierScript;
  // Copied first because intityPath is moved away in the same call that builds the callback;
  // capturing intityPath there could find it already empty.
  std::shared_ptr<IntityPath> lane = intityPath;
  StartRoutine(MoveByList(std::move(intityPath), indexPosInLisMoveToAppear, [landing, lane] {
    if (Enemy_SeaDropSoldier_DropSoldier* boat = landing.Get()) boat->SeaDropSoldier(lane);
  }));
}

}  // namespace game::EnemySeaDropSoldier

namespace game {

void Enemy_SeaDropSoldier_Die::Die(TypeEnemyDie typeDie, int) {
  // Leaving play happens once: a second call in the same life reports no road and posts no second
  // event.
  if (isLeftPlay) return;
  isLeftPlay = true;
  Enemy_Data_InObj* data = gameObject->GetComponent<Enemy_Data_InObj>();
  if (typeDie == TypeEnemyDie::heartZero && isLife) {
    isLife = false;
    if (data && data->GetIntityPath()) Sub_GamePlay::WhenEnemySeaDropSoldierDie(data->GetIntityPath());
  }
  // Worked out before ReuseThis hands the unit back, since the event that carries it is posted
  // afterwards.
  const int score = typeDie == TypeEnemyDie::heartZero && data ? data->GetMoneyWhenDie() : 0;
  WhenDieDefault(typeDie);
  ReuseThis();
  // Counted like every other death: the reward for a kill, 0 for an escape.
  Kp31::EventDispatcherExtension::PostEvent(this, Kp31::EventID::EnemyDie, score);
}

}  // namespace game
