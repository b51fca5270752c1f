/*
 * Flies a carrier along a lane and drops soldiers on request. A drop call reaches
 * Sub_FlyDropSoldier, which passes it to the drop script and marks the drop as done; the drop
 * script sets the carrier's speed to 0, starts CreatNewEnemys and restores the speed in the
 * callback it hands over. The flight itself is started separately by StartMove.
 */
#include "game/enemies/carriers/Enemy_FlyDropSoldier.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/battlefield/roads/IntityPath.h"
#include "game/battlefield/roads/RoundController.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"

namespace game::EnemyDropSoldier {

void Enemy_FlyDropSoldier_DropSoldier::FlyDropSoldier(int indexInLisMove, int indexRoad, TypeRoadDraw typeRoadDraw) {
  WireData();
  if (dataEnemy) dataEnemy->SetSpeedMove(0);
  auto lane = RoundController::GetIntityPathOnRoadIndex(typeRoadDraw, indexRoad, -1);
  const int id = GetIndexEnemyGetData(typeRoadDraw);
  // The callback can run after the carrier is gone, so it holds a handle and tests it before use.
  engine::Handle<Enemy_FlyDropSoldier_DropSoldier> self(this);
  StartRoutine(CreatNewEnemys(std::move(lane), id, indexInLisMove, true, [self] {
    Enemy_FlyDropSoldier_DropSoldier* carrier = self.Get();
    if (carrier && carrier->dataEnemy) carrier->dataEnemy->SetSpeedMoveReturnDefault();
  }));
}

void Sub_FlyDropSoldier::FlyDropSoldier(int indexInLisMove, int indexRoad, TypeRoadDraw typeRoadDraw) {
  if (!enemyFlyDropScript) enemyFlyDropScript = gameObject->GetComponent<Enemy_FlyDropSoldier_DropSoldier>();
  if (Enemy_FlyDropSoldier_DropSoldier* drop = enemyFlyDropScript.Get()) {
    drop->FlyDropSoldier(indexInLisMove, indexRoad, typeRoadDraw);
  }
  // Set even when no drop script was found, so the carrier counts as having dropped until OnEnable
  // or ResetIsDroped clears it.
  isDroped = true;
}

void Enemy_FlyDropSoldier_Move::StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<IntityPath> intityPath, bool) {
  if (intityPath) {
    // The given path supplies its kind and road index for the lookup; it is flown itself when the
    // lookup finds no lane.
    auto lane = RoundController::GetIntityPathOnRoadIndex(intityPath->typeRoadDraw, intityPath->indexRoad, -1);
    if (!lane) lane = std::move(intityPath);
    StartRoutine(MoveByList(std::move(lane), indexPosInLisMoveToAppear, nullptr));
    return;
  }
  // Sent from a wave list: a carrier road when the map has one.
  if (auto lane = RoundController::GetIntityPathOnRoadIndex(TypeRoadDraw::flyDropSoldier)) {
    StartRoutine(MoveByList(std::move(lane), indexPosInLisMoveToAppear, nullptr));
    return;
  }
  MoveWithRoadIndex(RoadIndexRandom(), indexPosInLisMoveToAppear, kRateWaveAllRoad);
}

}  // namespace game::EnemyDropSoldier
