/*
 * Lets a boss halt on its lane and release soldiers there, at pauses that shorten as it nears the
 * end. Appear runs the standard appearance and then starts the RandomSoldier loop; each attempt
 * may stop the boss and start CreatNewEnemy, whose callback sets it walking again. Movement is
 * separate: the boss picks its own road and keeps only the start index it was given.
 */
#include "game/enemies/spawners/BossDropSoldierPosThis.h"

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
#include "game/foundation/sound/Sub_Sound.h"

namespace game::BossDropSoldierPosThis {

void Enemy_BossDropSoldierPosThis_DropSolider::Start() {
  // The limit is used as a whole number, so 0.5 would become 0 and leave no valid step.
  if (static_cast<int>(timeMaxDropEnemy) < 1 || timeMaxDropEnemy >= kPointsNoDrop + 1) {
    engine::Log::Warning(gameObject->Name() + ": timeMaxDropEnemy " + std::to_string(timeMaxDropEnemy) +
                         " must lie from 1 to 6800; the boss drops no soldiers");
  }
  // indexMax is exclusive, and the check stops at the first kind without a table entry.
  bool ok = indexSoliderMinMax.indexMin < indexSoliderMinMax.indexMax;
  for (int k = indexSoliderMinMax.indexMin; ok && k < indexSoliderMinMax.indexMax; ++k) {
    ok = CreatNewEnemyFromEnemyOther::IdOf("11", k) != 0;
  }
  if (!ok) engine::Log::Warning(gameObject->Name() + ": soldier kinds leave the enemy table for land");
}

void Enemy_BossDropSoldierPosThis_DropSolider::SetAnimatorOn(bool on) {
  if (engine::Animator* a = animator.Get()) a->SetEnabled(on);
}

void Enemy_BossDropSoldierPosThis_DropSolider::Appear() {
  WireData();
  // An earlier loop is ended first, otherwise two would run side by side and double the attempts.
  StopRoutine(corRandomSoldier);
  SetAnimatorOn(true);
  corRandomSoldier = StartRoutine(RandomSoldier());
}

engine::Routine Enemy_BossDropSoldierPosThis_DropSolider::RandomSoldier() {
  auto pointsLeft = [this] { return dataEnemy ? dataEnemy->GetDistanIndexFromCurrentToEndPoint() : 0; };
  const int whole = static_cast<int>(timeMaxDropEnemy);
  // The step is the number of lane points per second of longest pause, fixed at the start: 20000
  // points left and a limit of 20 give 1000.
  const int step = whole > 0 ? pointsLeft() / whole : 0;
  // A step of 0 would divide by zero: such a boss drops nothing.
  if (step == 0) co_return;
  while (pointsLeft() > kPointsNoDrop) {
    BossDropSoldierPosThis();
    const float bound = static_cast<float>(pointsLeft() / step);
    // With step 1000 and 10000 points left the bound is 10, so the pause lies between 5 and 10 s.
    // A limit of 10 gives step 2000, and at 7000 points the bound is 3, below the minimum of 5;
    // min and max then keep the range in order, 3 to 5.
    co_await engine::WaitForSeconds(
        engine::Random::Range(std::min(timeMinDropEnemy, bound), std::max(timeMinDropEnemy, bound)));
  }
}

void Enemy_BossDropSoldierPosThis_DropSolider::BossDropSoldierPosThis() {
  if (!arrClipGun.empty()) Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  Enemy_Data_InObj* data = dataEnemy.Get();
  // A boss at speed 0 is passed over, so an attempt while it stands for a drop does not start
  // another.
  if (!data || data->GetSpeedMove() == 0) return;
  // The draw gives 0 to 9, and 6 to 9 go on to a drop.
  if (engine::Random::Range(0, 10) < 6) return;
  SetAnimatorOn(false);
  data->SetSpeedMove(0);
  const int kind = indexSoliderMinMax.indexMin < indexSoliderMinMax.indexMax
                       ? engine::Random::Range(indexSoliderMinMax.indexMin, indexSoliderMinMax.indexMax)
                       : indexSoliderMinMax.indexMin;
  // The callback runs after the drop's waits, about 3 s by default (1.8 + 3 x 0.4), so it holds a
  // handle and checks that the boss still exists.
  engine::Handle<Enemy_BossDropSoldierPosThis_DropSolider> self(this);
  StartRoutine(CreatNewEnemy(CreatNewEnemyFromEnemyOther::IdOf("11", kind), [self] {
    Enemy_BossDropSoldierPosThis_DropSolider* boss = self.Get();
    if (!boss) return;
    boss->SetAnimatorOn(true);
    if (boss->dataEnemy) boss->dataEnemy->SetSpeedMoveReturnDefault();
  }));
}

engine::Routine Enemy_BossDropSoldierPosThis_DropSolider::CreatNewEnemy(int indexEnemyGetData,
                                                                        std::function<void()> callBack) {
  // Lane and point are read before the first wait, so the whole group appears where the boss
  // stopped, even if its data is gone by then.
  std::shared_ptr<IntityPath> lane = dataEnemy ? dataEnemy->GetIntityPath() : nullptr;
  const int point = dataEnemy ? dataEnemy->GetIndexInLisMoveAtCurrent() : 0;
  co_await engine::WaitForSeconds(kDelayDrop);
  for (int i = 0; i < numberSoldierDrop; ++i) {
    // With id 0 or no lane nothing is sent, but the waits and the callback still run, so the boss
    // is not left standing.
    if (indexEnemyGetData != 0 && lane) {
      Sub_GamePlay::CallNewEnemyAppearWhenPlaying(indexEnemyGetData, point, lane, false);
    }
    co_await engine::WaitForSeconds(timeDelayToAppearOneEnemy);
  }
  if (callBack) callBack();
}

void Enemy_BossDropSoldierPosThis_Appear::Appear(int indexPosInLisToMove, std::shared_ptr<IntityPath> intityPathMove,
                                                 bool isAppearFromFly) {
  // The standard appearance comes first; the drop loop then starts with an immediate attempt.
  Enemy_Appear_Parent::Appear(indexPosInLisToMove, std::move(intityPathMove), isAppearFromFly);
  if (!bossDropScript) bossDropScript = gameObject->GetComponent<Enemy_BossDropSoldierPosThis_DropSolider>();
  if (Enemy_BossDropSoldierPosThis_DropSolider* drop = bossDropScript.Get()) drop->Appear();
}

void Enemy_BossDropSoldierPosThis_Move::StartMove(int indexPosInLisMoveToAppear, std::shared_ptr<IntityPath>, bool) {
  const int road = RoundController::GetIndexRoadRandom(typeRoadToMove, typeLevelEnemyToCheckMove);
  // A negative index means that no road was found, so no lane is looked up and the warning below
  // covers both cases.
  auto lane = road >= 0 ? RoundController::GetIntityPathOnRoadIndex(typeRoadToMove, road, 0) : nullptr;
  if (!lane) {
    engine::Log::Warning(gameObject->Name() + ": no road of its kind admits it, it stays where it is");
    return;
  }
  StartRoutine(MoveByList(std::move(lane), indexPosInLisMoveToAppear, nullptr));
}

}  // namespace game::BossDropSoldierPosThis
