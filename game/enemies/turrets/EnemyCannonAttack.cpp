/*
 * Fires a beam in timed shots, driven by one Attack call per frame from the aimer. Two timers hold
 * the state: countTime charges a shot and cTOneAttack adds up the burst, and -2 in either one
 * blocks Attack until a callback or the cool-down clears it. The growing picture decides when
 * damage starts and ends through isMinusHeart. While that flag is set, Update keeps the beam on
 * the target and the beam's callback takes the health.
 */
#include "game/enemies/turrets/EnemyCannonAttack.h"

#include "engine/core/Time.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/enemies/turrets/EnemyCannonControl.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/motion/ScaleObj.h"
#include "game/towers/shared/AttackLazeParent.h"

namespace game {

void EnemyCannonAttack::Awake() {
  Enemy_GetComponentData::Awake();
  SetUpBeam();
}

// Runs from Awake and again from Attack; once the beam exists, a repeat adds no second one.
void EnemyCannonAttack::SetUpBeam() {
  if (!attackScript) {
    attackScript = gameObject->AddComponent<AttackLazeParent>();
    engine::Handle<EnemyCannonAttack> self(this);
    attackScript->SetUp(bullet, [self] {
      if (EnemyCannonAttack* a = self.Get()) a->MinusHeartTarget();
    });
  }
  if (!scaleBullet && bullet.objBullet) scaleBullet = bullet.objBullet->GetComponent<ScaleObj>();
}

void EnemyCannonAttack::ResetGun() {
  // A cool-down left from the earlier appearance would otherwise zero the new burst's count
  // midway.
  StopRoutine(corCoolDown);
  cTOneAttack = 0;
  StopAttack();
}

// Leaves cTOneAttack alone, so losing the target neither ends a cool-down nor starts a fresh
// burst; the charge does start over.
void EnemyCannonAttack::StopAttack() {
  countTime = 0;
  isMinusHeart = false;
  if (!arrClip.empty()) Sub_Sound::StopSoundLoopStatic(arrClip);
  if (EnemyCannonControl* control = enemyControlScript.Get()) control->SetAnimation(false);
  objTarget = nullptr;
  if (AttackLazeParent* beam = attackScript.Get()) beam->StopAttack();
}

void EnemyCannonAttack::MinusHeartTarget() {
  if (!isMinusHeart || !objTarget) return;
  if (IHeart* heart = objTarget->GetComponent<IHeart>(); heart && dataEnemy) {
    // All three terrain flags are set, and the damage is negated because AddHeart adds.
    heart->AddHeart(TypeTerrain{true, true, true}, -dataEnemy->GetDamage());
  }
}

engine::Routine EnemyCannonAttack::CoolDown() {
  // The shrink is only the picture: a beam hidden meanwhile must not hold the gun for ever.
  while (scaleBullet && scaleBullet->gameObject->ActiveInHierarchy() && scaleBullet->corScale.IsRunning()) {
    co_await engine::NextFrame();
  }
  // With timeDelay 0.05 the gun rests 1.5 s, counted from the end of the shrink.
  co_await engine::WaitForSeconds(timeDelay * 30);
  cTOneAttack = 0;
}

void EnemyCannonAttack::Attack(const engine::Handle<engine::GameObject>& target) {
  SetUpBeam();
  if (countTime < -1 || cTOneAttack < -1) return;
  // At 0.02 s a frame, three shots add up to 0.06, which passes 0.05, so the next call starts the
  // cool-down instead of a fourth shot.
  if (cTOneAttack > timeDelay) {
    cTOneAttack = -2;
    if (ScaleObj* s = scaleBullet.Get()) s->ScaleToZero();
    StopRoutine(corCoolDown);
    corCoolDown = StartRoutine(CoolDown());
    return;
  }
  if (countTime < timeDelayAttack) {
    countTime += engine::Time::DeltaTime();
    return;
  }
  if (EnemyCannonControl* control = enemyControlScript.Get()) control->SetAnimation(true);
  objTarget = target;
  // The beam is shown from here on but does no harm until atFull sets the flag.
  isMinusHeart = false;
  if (AttackLazeParent* beam = attackScript.Get()) beam->Attack(objTarget);
  countTime = -2;
  // Adds one frame's time per shot, not the shot's length, since the calls in between return
  // early.
  cTOneAttack += engine::Time::DeltaTime();
  engine::Handle<EnemyCannonAttack> self(this);
  auto atFull = [self] {
    EnemyCannonAttack* a = self.Get();
    if (!a) return;
    a->isMinusHeart = true;
    if (!a->arrClip.empty()) Sub_Sound::PlaySoundSingleStatic(a->arrClip);
  };
  auto atDefault = [self] {
    EnemyCannonAttack* a = self.Get();
    if (!a) return;
    a->countTime = 0;
    a->isMinusHeart = false;
  };
  if (ScaleObj* s = scaleBullet.Get()) {
    s->ScaleToTargetAutoReturnDefault(timeDelayWhenBulletMax, atFull, atDefault);
  } else {
    // Without a growing picture the beam is at full size at once.
    atFull();
    Invoke("ShotEnd", timeDelayWhenBulletMax, atDefault);
  }
}

void EnemyCannonAttack::Update() {
  if (!isMinusHeart) return;
  if (AttackLazeParent* beam = attackScript.Get()) beam->Attack(objTarget);
}

}  // namespace game
