/*
 * Runs a boss whose lines each lead to a turret. The static new-wave hook calls WhenNewWave, which
 * triggers the appearing animation; that animation's event calls CreatAllLine, and each line then
 * runs its first stage, raises the pedestal and goes on to the attack stage that arms the turret.
 * A turret's death sends its line through the attack stage again, until the body's death puts the
 * lines out. The callbacks capture handles instead of raw pointers, so one that outlives its
 * object does nothing.
 */
#include "game/enemies/bosses/EnemyBossMap30.h"

#include <string>

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/enemies/bosses/Enemy_BossMap30_Line.h"
#include "game/enemies/turrets/EnemyCannonAttacked.h"
#include "game/enemies/turrets/EnemyCannonControl.h"

namespace game::Enemy {

void EnemyBossMap30_LineControl::Awake() {
  if (EnemyCannonControl* turret = enemyCannonScript.Get()) {
    engine::Handle<EnemyBossMap30_LineControl> self(this);
    turret->SetAcWhenCannonDie([self] {
      if (self) self->WhenCannonDie();
    });
  }
}

void EnemyBossMap30_LineControl::SetOnThisLine(std::function<void()> callBack) {
  isOnThis = true;
  Enemy_BossMap30_Line* line = lineScript.Get();
  if (!line) return;
  // Going dark sets the line's index to -1, which makes the run below pick stage 0 even if the
  // line had been lit before.
  line->OffLisPoint();
  engine::Handle<EnemyBossMap30_LineControl> self(this);
  line->RunLisPoint([self, callBack](TypeFinishLine) {
    if (!self) return;
    if (EnemyCannonControl* turret = self->enemyCannonScript.Get()) turret->AppearPedestal();
    if (callBack) callBack();
    // The index is 0 by now, so this run picks stage 1. It comes after callBack, and RunAttack
    // tests isOnThis again in case the line was put out meanwhile.
    self->RunAttack();
  });
}

void EnemyBossMap30_LineControl::RunAttack() {
  Enemy_BossMap30_Line* line = lineScript.Get();
  if (!line || !isOnThis) return;
  engine::Handle<EnemyBossMap30_LineControl> self(this);
  line->RunLisPoint([self](TypeFinishLine) {
    if (!self || !self->isOnThis) return;
    if (EnemyCannonControl* turret = self->enemyCannonScript.Get()) turret->AppearEnemyCannonAttack();
  });
}

void EnemyBossMap30_LineControl::WhenCannonDie() {
  // A line put out never re-arms its turret.
  if (!isOnThis) return;
  // The next run would be the attack stage even without this reset. It puts the dots back to the
  // first picture, so that they can be seen lighting up again.
  if (Enemy_BossMap30_Line* line = lineScript.Get()) line->ResetLisPoint();
  RunAttack();
}

void EnemyBossMap30_LineControl::SetOffThisLine() {
  // Cleared before anything else, so that a turret death reported during the steps below stops at
  // the check in WhenCannonDie.
  isOnThis = false;
  if (Enemy_BossMap30_Line* line = lineScript.Get()) {
    // The routine is stopped before the dots are blanked; a stage still running would go on
    // lighting the dots after them.
    line->StopLisPoint();
    line->OffLisPoint();
  }
  if (EnemyCannonControl* turret = enemyCannonScript.Get()) turret->OffEnemyCannon();
}

void EnemyBossMap30::Awake() {
  engine::AnimationEvents::Register<EnemyBossMap30>("CreatAllLine", &EnemyBossMap30::CreatAllLine);
  engine::AnimationEvents::Register<EnemyBossMap30>("WhenOffThis", &EnemyBossMap30::WhenOffThis);
}

void EnemyBossMap30::Start() {
  // The map screen returns before the hook is set, so this instance neither replaces the battle's
  // callback nor clears it in OnDestroy.
  if (engine::Engine::ActiveSceneName() == "ChooseMap") {
    isSceneChooseMap = true;
    engine::Log::Info("BossMap30: on the map screen");
    OnAniBoss();
    return;
  }
  isSceneChooseMap = false;
  engine::Handle<EnemyBossMap30> self(this);
  Sub_GamePlay::acWhenNewWaveForBossMap30 = [self] {
    if (self) self->WhenNewWave();
  };
  isHookOwner_ = true;
  engine::Log::Info("BossMap30: new-wave hook set");
  if (EnemyCannonAttacked* body = attackedScript.Get()) {
    body->whenDie = [self] {
      if (self) self->WhenDie();
    };
    engine::Log::Info("BossMap30: body death set");
  }
}

void EnemyBossMap30::OnDestroy() {
  // Only the battle's boss set the hook.
  if (isHookOwner_) {
    Sub_GamePlay::acWhenNewWaveForBossMap30 = nullptr;
    engine::Log::Info("BossMap30: new-wave hook cleared");
  }
}

void EnemyBossMap30::OnAniBoss() {
  if (engine::GameObject* shadow = objShadow.Get()) shadow->SetActive(false);
  engine::Animator* ani = aniBoss.Get();
  if (!ani) return;
  ani->gameObject->SetActive(true);
  // An earlier hide leaves isOff true in the animator, so it is cleared before the appearing is
  // triggered.
  ani->SetBool("isOff", false);
  ani->SetTrigger("isAppear");
}

void EnemyBossMap30::SetIsOff(bool isOff) {
  if (engine::Animator* ani = aniBoss.Get()) ani->SetBool("isOff", isOff);
}

void EnemyBossMap30::WhenNewWave() {
  waveCurrent = Sub_GamePlay::GetWaveCurrent();
  engine::Log::Info("BossMap30: wave " + std::to_string(waveCurrent));
  // The higher bound is tested first because wave 10 also passes the test for 2. Wave 2 shows the
  // boss and sets indexAppear to 1, waves 3 to 9 change nothing, wave 10 shows it again and opens
  // the body to attack, and wave 11 finds isCanAttacked set.
  if (waveCurrent >= kWaveStay) {
    indexAppear = 2;
    if (!isCanAttacked) {
      OnAniBoss();
      if (EnemyCannonAttacked* body = attackedScript.Get()) body->Appear();
      isCanAttacked = true;
    }
  } else if (waveCurrent >= kWaveAppear) {
    if (indexAppear == 0) {
      indexAppear = 1;
      OnAniBoss();
    }
  }
}

void EnemyBossMap30::CreatAllLine() {
  // The appearing is triggered at wave 2 and again at wave 10, so this event can come twice; the
  // lines are raised on the first only.
  if (isCreatAllLine) return;
  isCreatAllLine = true;
  engine::Handle<EnemyBossMap30> self(this);
  for (const engine::Handle<EnemyBossMap30_LineControl>& handle : lisLineControl) {
    EnemyBossMap30_LineControl* line = handle.Get();
    if (!line || line->isOnThis) continue;
    line->SetOnThisLine([self] {
      // The wave is read when the first stage finishes, not when it starts, so a boss that reaches
      // wave 10 in between stays out.
      if (self && !self->isSceneChooseMap && self->waveCurrent < kWaveStay) self->SetIsOff(true);
    });
  }
}

void EnemyBossMap30::WhenOffThis() {
  if (engine::GameObject* shadow = objShadow.Get()) shadow->SetActive(true);
}

void EnemyBossMap30::WhenDie() {
  for (const engine::Handle<EnemyBossMap30_LineControl>& handle : lisLineControl) {
    if (EnemyBossMap30_LineControl* line = handle.Get()) line->SetOffThisLine();
  }
  CheckLisEnemy::CheckEndGame();
  gameObject->SetActive(false);
}

}  // namespace game::Enemy
