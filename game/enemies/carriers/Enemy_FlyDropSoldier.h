#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "game/battle/interfaces/IFlyDropSoldier.h"
#include "game/enemies/Enemy_Move_Parent.h"
#include "game/enemies/spawners/CreatNewEnemyFromEnemyOther.h"

namespace game::EnemyDropSoldier {

// The flying carrier's drop: it hovers and lets soldiers down on the road a drop point
// names, then flies on.
class Enemy_FlyDropSoldier_DropSoldier : public CreatNewEnemyFromEnemyOther {
 public:
  void FlyDropSoldier(int indexInLisMove, int indexRoad, TypeRoadDraw typeRoadDraw);
};

// The carrier's answer to the drop points: one drop per drop point it passes.
class Sub_FlyDropSoldier : public engine::Behaviour, public IFlyDropSoldier {
 public:
  engine::Handle<Enemy_FlyDropSoldier_DropSoldier> enemyFlyDropScript;
  bool isDroped = false;

  // A pooled carrier starts its new life without a drop.
  void OnEnable() override { isDroped = false; }
  void FlyDropSoldier(int indexInLisMove, int indexRoad, TypeRoadDraw typeRoadDraw) override;
  bool IsDroped() override { return isDroped; }
  void ResetIsDroped() override { isDroped = false; }
};

// The carrier's flight: a random lane of the road it is given, or a road of its kind; the
// end of the lane is an escape.
class Enemy_FlyDropSoldier_Move : public Enemy_Move_Parent {
 public:
  static constexpr float kRateWaveAllRoad = 2.0f / 3.0f;

  void StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<IntityPath> intityPath, bool isAppearFromFly) override;
};

}  // namespace game::EnemyDropSoldier
