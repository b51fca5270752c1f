#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/sound/AudioClip.h"
#include "game/enemies/Enemy_Move_Parent.h"
#include "game/enemies/unit/Enemy_Appear_Parent.h"
#include "game/enemies/unit/Enemy_GetComponentData.h"
#include "game/enemies/unit/IndexEnemyGetDataMinMax.h"

namespace game::BossDropSoldierPosThis {

// The boss that, while more than 6800 points from its lane's end, stops at random pauses
// and puts land soldiers on its own lane where it stands.
class Enemy_BossDropSoldierPosThis_DropSolider : public Enemy_GetComponentData {
 public:
  // No drops within this many points of the lane's end.
  static constexpr int kPointsNoDrop = 6800;
  static constexpr float kDelayDrop = 1.8f;

  int numberSoldierDrop = 3;
  float timeDelayToAppearOneEnemy = 0.4f;
  float timeMinDropEnemy = 5;
  float timeMaxDropEnemy = 20;
  engine::Handle<engine::Animator> animator;
  IndexEnemyGetDataMinMax indexSoliderMinMax;
  std::vector<engine::AudioClipPtr> arrClipGun;
  engine::RoutineHandle corRandomSoldier;

  void Start() override;
  void Appear();
  // One attempt: the sound always; a drop four times in ten while the boss walks.
  void BossDropSoldierPosThis();
  engine::Routine CreatNewEnemy(int indexEnemyGetData, std::function<void()> callBack);

 private:
  engine::Routine RandomSoldier();
  void SetAnimatorOn(bool on);
};

// Its appearance: the standard one, then its attempts start.
class Enemy_BossDropSoldierPosThis_Appear : public Enemy_Appear_Parent {
 public:
  engine::Handle<Enemy_BossDropSoldierPosThis_DropSolider> bossDropScript;

  void Appear(int indexPosInLisToMove, std::shared_ptr<IntityPath> intityPathMove, bool isAppearFromFly) override;
};

// Its walk: lane 0 of a random road of its kind open to its level, whatever lane it is given.
class Enemy_BossDropSoldierPosThis_Move : public Enemy_Move_Parent {
 public:
  void StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<IntityPath> intityPath, bool isAppearFromFly) override;
};

}  // namespace game::BossDropSoldierPosThis
