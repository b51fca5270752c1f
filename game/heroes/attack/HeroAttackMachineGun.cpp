/*
 * Turns the burst component's clock into shots. Attack only keeps the burst going; the component
 * calls WhenAttack back for a shot and WhenNotAttack to reset the gun. stepDelay carries over from
 * shot to shot within a burst and is zeroed by both StopAttack and WhenNotAttack. The laser
 * variant replaces only WhenAttack.
 */
#include "game/heroes/attack/HeroAttackMachineGun.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/battle/interfaces/IGetPos.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/attack/BulletLaze.h"
#include "game/heroes/battle/DataHeroInObj.h"
#include "game/presentation/effects/pool/Sub_Efx.h"

namespace game {

void HeroAttackMachineGun::Start() {
  // Copied once here; MinusHeartTarget passes this copy along with each hit.
  if (const DataHeroInObj* data = DataHeroInObj::instan.Get()) typeTerrain = data->typeTerrain;
  if (!attackScript) attackScript = gameObject->AddComponent<AttackMachineGunParent>();
  engine::Handle<HeroAttackMachineGun> self(this);
  attackScript->SetUp(
      timeDelayBullets,
      [self] {
        if (HeroAttackMachineGun* s = self.Get()) s->WhenAttack();
      },
      nullptr,
      [self] {
        if (HeroAttackMachineGun* s = self.Get()) s->WhenNotAttack();
      },
      arrTimeOneBullet);
  SetMuzzle(false);
}

bool HeroAttackMachineGun::IsHeroFlying() const {
  const DataHeroInObj* data = DataHeroInObj::instan.Get();
  return typeObjThis == TypeObj::hero && data && data->isMoving;
}

void HeroAttackMachineGun::Attack() {
  // Only the hero's own gun is held back by flight; one placed by a skill keeps firing while the
  // hero moves.
  if (IsHeroFlying()) {
    StopAttack();
    return;
  }
  if (AttackMachineGunParent* burst = attackScript.Get()) burst->Attack();
}

void HeroAttackMachineGun::WhenAttack() {
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  SetIdle(false);
  // Frame time, not the time since the previous shot; half of it at double speed.
  float frame = engine::Time::DeltaTime();
  if (engine::Time::TimeScale() > 1.1f) frame *= 0.5f;
  stepDelay += frame;
  // With the default 0.05 and frames of 0.02, the sum goes 0.02, 0.04, 0.06, so the third shot is
  // the first to hurt. The sum is not reset after a hit, so later shots of the burst hurt too.
  if (stepDelay > timeDelayMinusHeart) {
    if (typeObjThis == TypeObj::hero) {
      if (IsHeroFlying()) {
        StopAttack();
        return;
      }
      // -1 asks MinusHeartTarget for the hero's attack damage, and the null target makes it hit
      // objTarget.
      MinusHeartTarget(-1.0f, nullptr);
    } else {
      // A skill object's gun deals skill 1's damage whichever skill placed it.
      Sub_Hero* hero = Sub_Hero::instan.Get();
      MinusHeartTarget(hero ? hero->GetDamage(TypeGetDamage::damageSkill1) : 0.0f, nullptr);
    }
  }
  SetMuzzle(true);
  // The handle is read after the damage, so a target that is gone by now gets no hit effect.
  if (engine::GameObject* target = objTarget.Get()) {
    IGetPos* pos = target->GetComponent<IGetPos>();
    const engine::Vector3 at = pos ? pos->GetPos(TypeGetPos::posCurrent, gameObject) : target->transform->Position();
    Sub_Efx::CallEfx(TypeEfx::efxHitBullet, at, 1.0f);
  }
}

void HeroAttackMachineGunLaze::WhenAttack() {
  SetIdle(false);
  engine::GameObject* target = objTarget.Get();
  if (!target || arrBullet.empty() || arrTraPosBullet.empty()) return;
  // Starting from -1, three bolts are used in the order 0, 1, 2, 0. The index moves on even if the
  // slot turns out to be empty, so one missing bolt costs a single shot and does not block the
  // rest.
  indexBullet = (indexBullet + 1) % static_cast<int>(arrBullet.size());
  BulletLaze* bolt = arrBullet[static_cast<size_t>(indexBullet)].Get();
  engine::Transform* muzzle =
      arrTraPosBullet[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(arrTraPosBullet.size())))].Get();
  if (!bolt || !muzzle) return;
  IGetPos* pos = target->GetComponent<IGetPos>();
  engine::Vector3 at = pos ? pos->GetPos(TypeGetPos::posMoveNext, gameObject) : target->transform->Position();
  // Each axis is scattered on its own: with rangerPos 0.1, a point at x 2.0 ends up between 1.9
  // and 2.1.
  at.x += engine::Random::Range(-rangerPos, rangerPos);
  at.y += engine::Random::Range(-rangerPos, rangerPos);
  bolt->gameObject->SetActive(true);
  bolt->StartMoveBullet(
      muzzle, at, [] {}, nullptr);
  SetMuzzle(true);
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
}

void HeroAttackMachineGun::StopAttack() {
  stepDelay = 0.0f;
  SetIdle(true);
  SetMuzzle(false);
  if (AttackMachineGunParent* burst = attackScript.Get()) burst->StopAttack();
}

// Called by the burst component itself, so it resets the gun's state without telling the burst to
// stop, as StopAttack does.
void HeroAttackMachineGun::WhenNotAttack() {
  stepDelay = 0.0f;
  SetIdle(true);
  SetMuzzle(false);
}

void HeroAttackMachineGun::SetIdle(bool on) {
  engine::GameObject* idle = animatorHeroIdle.Get();
  if (!idle) return;
  if (!on && angleIdle.z != 0.0f) idle->transform->SetLocalEulerAngles(angleIdle);
}

void HeroAttackMachineGun::SetMuzzle(bool on) {
  if (engine::GameObject* muzzle = objGunAnimation.Get()) muzzle->SetActive(on);
}

}  // namespace game
