/*
 * Fires rockets in bursts and deals their damage when they land. Update holds or looks for a
 * target and switches the burst component on or off; that component calls back into WhenAttack,
 * and a landing rocket comes back through WhenRocketMoveFinish. Both callbacks read objTarget
 * afresh, so a landing is judged against the target held at that moment, not the one at launch.
 */
#include "game/enemies/bosses/Enemy_BossAttackRoket.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/enemies/guns/Enemy_FindCanonToGun.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/towers/shared/AttackMachineGunParent.h"
#include "game/towers/shared/AttackTypeRocketHero.h"

namespace game::Enemy {

void Enemy_BossAttackRoket::Start() { SetUpBurst(); }

void Enemy_BossAttackRoket::SetUpBurst() {
  if (attackScript) return;
  AttackMachineGunParent* burst = gameObject->AddComponent<AttackMachineGunParent>();
  engine::Handle<Enemy_BossAttackRoket> self(this);
  burst->SetUp(
      timeDelayBullets,
      [self] {
        if (self) self->WhenAttack();
      },
      [self] {
        if (self) self->WhenNotAttack();
      },
      arrTimeOneBullet);
  attackScript = burst;
}

void Enemy_BossAttackRoket::Update() {
  timeDelayAttackWhenAppear += engine::Time::DeltaTime();
  // During the silence Update does nothing else, so no target is looked for either; Appear starts
  // the count again from 0.
  if (timeDelayAttackWhenAppear < kTimeSilent) return;
  // The calls below use attackScript without a check, so the component must exist by here; when it
  // does, this returns at once.
  SetUpBurst();
  Enemy_FindCanonToGun* finder = findTargetScript.Get();
  const engine::Handle<engine::GameObject> self(gameObject);
  // A held target must be inside the finder's range but not too close, measured without depth.
  // With rangerNotAttack at 3, a target at 3.0 is kept and one at 2.5 is dropped.
  if (finder && Static_Function::IsObjInRanger(objTarget, self, finder->rangerToFindTarget) &&
      engine::Vector2::Distance(engine::Vector2(objTarget->transform->Position()),
                                engine::Vector2(transform->Position())) >= rangerNotAttack) {
    attackScript->Attack();
    return;
  }
  attackScript->StopAttack();
  // A target found here is first fired at in a later Update, once it has passed the range test
  // above.
  objTarget = finder ? finder->FindTargetNotInRanger(rangerNotAttack) : engine::Handle<engine::GameObject>();
}

void Enemy_BossAttackRoket::WhenAttack() {
  engine::GameObject* target = objTarget.Get();
  AttackTypeRocketHero* rockets = attackRocketScript.Get();
  if (!target || !rockets) return;
  if (!arrClipGun.empty()) Sub_Sound::PlaySoundSingleStatic(engine::Random::Pick(arrClipGun), true);
  engine::Handle<Enemy_BossAttackRoket> self(this);
  rockets->AttackRocket(
      target->transform->Position(), 1,
      [self](engine::Vector3 p) {
        if (self) self->WhenRocketMoveFinish(p);
      },
      TypePosTarget::randomAroundPT, true, arrPosAppearRocket);
}

void Enemy_BossAttackRoket::WhenRocketMoveFinish(engine::Vector3 posLanding) {
  if (!arrClipRocketExplose.empty()) Sub_Sound::PlaySoundSingleStatic(engine::Random::Pick(arrClipRocketExplose), true);
  Enemy_Data_InObj* data = dataEnemy.Get();
  engine::GameObject* target = objTarget.Get();
  // A body whose move speed is 0 deals no damage, though the explosion has already been heard.
  if (!data || data->GetSpeedMove() == 0 || !target) return;
  const float dis =
      engine::Vector2::Distance(engine::Vector2(posLanding), engine::Vector2(target->transform->Position()));
  // A landing at (1.0, 2.0) with the target at (1.1, 2.1) is about 0.14 away and hits; with the
  // target at (1.2, 2.1) it is about 0.22 away and misses.
  if (dis > kDisLanding) return;
  // Damage is a negative amount of heart: a body damage of 40 gives -120.
  if (IHeart* heart = target->GetComponent<IHeart>())
    heart->AddHeart(data->GetTypeTerrain(), -kRateDamage * data->GetDamage());
}

}  // namespace game::Enemy
