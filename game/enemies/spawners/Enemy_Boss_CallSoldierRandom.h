#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/sound/AudioClip.h"
#include "game/enemies/spawners/CreatEnemyAppearRandomInMap.h"
#include "game/enemies/unit/Enemy_Appear_Parent.h"

namespace game {

class MoveObjToPos;

// The boss that calls soldiers: at random pauses, shorter as it nears the exit, it stops,
// flies an effect to each spawn point near it and releases soldiers where one lands.
class Enemy_Boss_CallSoldierRandom : public CreatEnemyAppearRandomInMap {
 public:
  float rangerCheckPosAppearEnemy = 2;
  float timeAppearOneEfx = 1;
  float timeMinDropEnemy = 15;
  float timeMaxDropEnemy = 28;
  TypeGetPointToAppearEnemy typeCallEnemyAppear = TypeGetPointToAppearEnemy::pointInRoadLand;
  // One per spawn point of a call; points beyond them get none.
  std::vector<engine::Handle<MoveObjToPos>> lisMoveEfxScript;
  engine::Handle<engine::Animator> animator;
  std::vector<engine::AudioClipPtr> arrClipGun;

  void Start() override;
  // Switches its object on and starts the calls for this appearance.
  void Appear();
  // The pause bound for D points left: D / (D / whole part of timeMaxDropEnemy), or 0.
  int PauseBound(int pointsLeft) const;
  static float RandomPause(float timeMin, int bound);

 protected:
  std::string PrefixChecked() const override;

 private:
  engine::Routine CallRoutine();
  void SetAttack(bool isAttack);
  void DropEnded();
  engine::RoutineHandle corCall;
  // Counts the appearances, so an effect of an earlier life releases nothing.
  int life_ = 0;
};

// The calling boss's appearance: its calls start, then the standard appearance.
class Enemy_Boss_CallSoldierRandom_Appear : public Enemy_Appear_Parent {
 public:
  engine::Handle<Enemy_Boss_CallSoldierRandom> callSoliderRandomScript;

  void Appear(int indexPosInLisToMove, std::shared_ptr<IntityPath> intityPathMove, bool isAppearFromFly) override;
};

}  // namespace game
