/*
 * Carries out several hero skills: a timed armour, a held beam, a volley of bolts and an aimed
 * shot. A cast comes in through AttackSkill, which ignores the point and type it is given; the
 * timed skills run as routines and report progress through SetTimeSkillAttack. The skills change
 * shared state on the hero, such as speed, damage factor and whether it can be attacked, and put
 * it back when they end. Routines look the hero up again after a wait, since it may be gone by
 * then.
 */
#include "game/heroes/skills/HeroSkillBeams.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/foundation/geometry/GetAnglePlugin.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/attack/BulletLaze.h"
#include "game/heroes/battle/DataHeroInObj.h"
#include "game/heroes/entry/HeroDie.h"
#include "game/towers/shared/AttackLazeParent.h"

namespace game {

void HeroSkillHidden::AttackSkill(engine::Vector3 /*posTarget*/, TypeSkillHero /*typeSkillHero*/) {
  Sub_Hero* hero = Sub_Hero::instan.Get();
  if (!hero) return;
  hero->SetIsNotMimusHust(true);
  hero->SetXDamage(hero->GetDamage(TypeGetDamage::damageSkill2));
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  if (engine::GameObject* efx = efxHidden.Get()) {
    const engine::Vector3 p = transform->Position();
    efx->transform->SetPosition({p.x, p.y, efx->transform->Position().z});
    efx->SetActive(true);
  }
  SetAlpha(anfa);
  const DataHeroInObj* data = hero->GetDataToShowInfo();
  // A new cast replaces a running one, so the armour lasts its full time again and the old routine
  // cannot undo the effects midway.
  if (cor_.IsRunning()) StopRoutine(cor_);
  cor_ = StartRoutine(Armour(data ? data->GetTimeAttackSkill2() : 0.0f));
}

void HeroSkillHidden::SetAlpha(float alpha) {
  if (engine::SpriteRenderer* sr = ren.Get()) {
    engine::Color c = sr->GetColor();
    c.a = alpha;
    sr->SetColor(c);
  }
}

engine::Routine HeroSkillHidden::Armour(float duration) {
  float t = 0.0f;
  while (t < duration) {
    co_await engine::NextFrame();
    t += engine::Time::DeltaTime();
    if (Sub_Hero* hero = Sub_Hero::instan.Get()) hero->SetTimeSkillAttack(t / duration);
  }
  // t can pass the duration by part of a frame, so 5.01 s of 5 reports about 1.002. A duration of
  // 0 skips the loop and reports 1 instead of dividing by it.
  if (Sub_Hero* hero = Sub_Hero::instan.Get()) hero->SetTimeSkillAttack(duration > 0.0f ? t / duration : 1.0f);
  co_await engine::NextFrame();
  if (Sub_Hero* hero = Sub_Hero::instan.Get()) {
    hero->SetIsNotMimusHust(false);
    hero->SetXDamage(1.0f);
  }
  SetAlpha(1.0f);
  if (engine::GameObject* efx = efxHidden.Get()) efx->SetActive(false);
  Sub_Sound::PlaySoundSingleStatic(arrClipWhenDisplayApterGun);
}

void HeroSkillLaze::Start() {
  if (!attackLazeScript) attackLazeScript = gameObject->AddComponent<AttackLazeParent>();
  attackLazeScript->SetUp(bullet, nullptr);
  // Read once: later casts keep this length, and without a hero the field's own value stands.
  if (const Sub_Hero* hero = Sub_Hero::instan.Get()) timeAttackSkill = hero->GetTimeAttackSkill2();
  HeroDie::deleWhenDie.Add(this, [this] { ResetSkill(); });
  if (engine::GameObject* beam = bullet.objBullet.Get()) beam->SetActive(false);
}

void HeroSkillLaze::AttackSkill(engine::Vector3 /*posTarget*/, TypeSkillHero /*typeSkillHero*/) {
  if (corAttackLaze.IsRunning()) StopRoutine(corAttackLaze);
  corAttackLaze = StartRoutine(AttackLaze());
}

void HeroSkillLaze::SetAnimationSkill(bool on) {
  if (engine::Animator* ani = aniHero.Get()) ani->SetBool("isSkillLaze", on);
  if (engine::GameObject* obj = objAniAppearWhenAttack.Get()) obj->SetActive(on);
}

void HeroSkillLaze::ResetSkill() {
  if (Sub_Hero* hero = Sub_Hero::instan.Get()) hero->SetX2SpeedMove(false);
  if (AttackLazeParent* beam = attackLazeScript.Get()) beam->StopAttack();
  if (engine::GameObject* efx = objEfxGunSkill.Get()) efx->SetActive(false);
}

engine::Routine HeroSkillLaze::AttackLaze() {
  if (Sub_Hero* hero = Sub_Hero::instan.Get()) {
    hero->SetX2SpeedMove(true);
    hero->SetIsCanAttacked(false);
  }
  if (engine::GameObject* efx = objEfxGunSkill.Get()) efx->SetActive(true);
  SetAnimationSkill(true);
  float t = 0.0f;
  Sub_Sound::PlaySoundSingleStatic(arrClip);
  while (t < timeAttackSkill) {
    Sub_Hero* hero = Sub_Hero::instan.Get();
    const DataHeroInObj* data = hero ? hero->GetDataToShowInfo() : nullptr;
    AttackLazeParent* beam = attackLazeScript.Get();
    // Time counts on while the hero flies, but the beam is off and the reported progress stands
    // still: in a 4 s skill, a flight from 1 s to 2 s holds progress at 0.25, and it then goes on
    // from 0.5.
    t += engine::Time::DeltaTime();
    if (data && !data->isMoving) {
      if (hero) hero->SetTimeSkillAttack(t / timeAttackSkill);
      if (beam) beam->Attack(engine::Handle<engine::GameObject>(hero ? hero->GetObjTarget() : nullptr));
    } else if (beam) {
      beam->StopAttack();
    }
    // Each pass adds one frame's delta, so the loop has to come round once a frame; a longer wait
    // would stretch the skill beyond timeAttackSkill.
    co_await engine::WaitForSeconds(0.001f);
  }
  if (AttackLazeParent* beam = attackLazeScript.Get()) beam->StopAttack();
  if (Sub_Hero* hero = Sub_Hero::instan.Get()) {
    hero->SetIsCanAttacked(true);
    hero->SetX2SpeedMove(false);
    hero->SetTimeSkillAttack(t / timeAttackSkill);
  }
  SetAnimationSkill(false);
  if (engine::GameObject* efx = objEfxGunSkill.Get()) efx->SetActive(false);
}

void HeroSkilllLazeGun::AttackSkill(engine::Vector3 /*posTarget*/, TypeSkillHero /*typeSkillHero*/) {
  StartRoutine(Volley());
}

void HeroSkilllLazeGun::Fire(BulletLaze* bolt, engine::Vector3 aim) {
  engine::Transform* muzzle = traPosAppearBullet.Get();
  if (!bolt || !muzzle) return;
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  bolt->gameObject->SetActive(true);
  const engine::Vector3 from = muzzle->Position();
  const float dis = engine::Vector2::Distance(engine::Vector2(from), engine::Vector2(aim));
  bolt->StartMoveBullet(muzzle, aim, dis, nullptr, nullptr);
}

engine::Routine HeroSkilllLazeGun::Volley() {
  if (engine::GameObject* efx = objEfxWait.Get()) efx->SetActive(true);
  Sub_Hero* hero = Sub_Hero::instan.Get();
  if (hero && !hero->GetObjTarget()) hero->SetTimeSkillAttack(0.99f);
  co_await engine::WaitUntil([] {
    const Sub_Hero* h = Sub_Hero::instan.Get();
    return h && h->GetObjTarget();
  });
  hero = Sub_Hero::instan.Get();
  const engine::GameObject* target = hero ? hero->GetObjTarget() : nullptr;
  // The aim is taken once, so the whole volley goes to where the target stood at the first bolt,
  // even if it moves on.
  const engine::Vector3 aim = target ? target->transform->Position() : transform->Position();
  if (!arrBulletLaze.empty()) Fire(arrBulletLaze[0].Get(), {aim.x, aim.y, 0.0f});
  for (size_t i = 1; i < arrBulletLaze.size(); ++i) {
    co_await engine::WaitForSeconds(timeDelayOne);
    // x and y are drawn apart, so the bolts scatter over a square: an aim of (2, 1) with a
    // rangerPos of 0.5 gives x from 1.5 to 2.5 and y from 0.5 to 1.5.
    const float dx = engine::Random::Range(-rangerPos, rangerPos);
    const float dy = engine::Random::Range(-rangerPos, rangerPos);
    pRd = {aim.x + dx, aim.y + dy, 0.0f};
    Fire(arrBulletLaze[i].Get(), pRd);
  }
  if (engine::GameObject* efx = objEfxWait.Get()) efx->SetActive(false);
  if (Sub_Hero* h = Sub_Hero::instan.Get()) h->SetTimeSkillAttack(0.0f);
}

void HeroSkillLight::RegisterEvents() {
  // The name is how the clip's event finds the method, so the two must be changed together.
  engine::AnimationEvents::Register<HeroSkillLight>("WhenAttack", &HeroSkillLight::WhenAttack);
}

void HeroSkillLight::Start() {
  ChooseObjOnToPlayPutMap::deleWhenMoveMouse.Set(
      this, [this](TypeObjMoving type, engine::Vector3 p) { WhenUseSkill(type, p); });
  ChooseObjOnToPlayPutMap::deleWhenCancel.Set(this, [this] { WhenCancel(); });
  if (engine::GameObject* shot = objBullet.Get()) shot->SetActive(false);
}

void HeroSkillLight::WhenUseSkill(TypeObjMoving type, engine::Vector3 posMouse) {
  if (type != TypeObjMoving::skill2) return;
  Sub_Hero* hero = Sub_Hero::instan.Get();
  if (!hero || !hero->gameObject->ActiveInHierarchy()) return;
  hero->SetIsCanAttacked(false);
  // The animator is woken only if it is off; as it is then enabled, further pointer moves skip
  // this and do not restart the animation.
  if (engine::Animator* ani = aniAtackSkill.Get(); ani && !ani->Enabled()) {
    ani->SetBool("isAttack", false);
    ani->SetTrigger("isAwake");
    ani->SetEnabled(true);
  }
  hero->SetIsActionHero(false);
  hero->SetTargetAttackNull();
  if (engine::Transform* body = traHero.Get())
    body->SetEulerAngles({0.0f, 0.0f, GetAnglePlugin::AngleFromObjToPos(body->gameObject, posMouse)});
}

// Gives back the two flags WhenUseSkill took; when the shot is fired instead, WhenAttack does it.
void HeroSkillLight::WhenCancel() {
  if (engine::Animator* ani = aniAtackSkill.Get()) ani->SetTrigger("isIdle");
  if (Sub_Hero* hero = Sub_Hero::instan.Get()) {
    hero->SetIsActionHero(true);
    hero->SetIsCanAttacked(true);
  }
}

void HeroSkillLight::AttackSkill(engine::Vector3 /*posTarget*/, TypeSkillHero /*typeSkillHero*/) {
  if (clipSkill) Sub_Sound::PlaySoundSingleStatic(clipSkill, true);
  // This only starts the animation. The shot leaves when its event calls WhenAttack.
  if (engine::Animator* ani = aniAtackSkill.Get()) ani->SetBool("isAttack", true);
}

void HeroSkillLight::WhenAttack() {
  if (engine::Animator* ani = aniAtackSkill.Get()) ani->SetBool("isAttack", false);
  if (engine::GameObject* shot = objBullet.Get()) {
    // Without a parent the shot flies on its own, unaffected by later turns of the hero.
    shot->transform->SetParent(nullptr, true);
    if (const engine::Transform* hero = traHero.Get()) {
      shot->transform->SetLocalEulerAngles(hero->LocalEulerAngles());
      shot->transform->SetPosition(hero->Position());
    }
    // Off and on again makes OnEnable run even for a shot still flying, which sets flown_ back to
    // 0.
    shot->SetActive(false);
    shot->SetActive(true);
  }
  if (Sub_Hero* hero = Sub_Hero::instan.Get()) {
    hero->SetIsActionHero(true);
    hero->SetIsCanAttacked(true);
  }
}

void HeroLightShot::OnEnable() { flown_ = 0.0f; }

void HeroLightShot::Update() {
  // The check comes before the step, so the shot may overshoot: steps of 0.3 with a reach of 1
  // carry it 1.2, and the next Update switches it off.
  if (flown_ >= reach) {
    gameObject->SetActive(false);
    return;
  }
  // Per frame at speed 1; still while the battle is paused.
  const float step = speedMove * engine::Time::TimeScale();
  transform->SetPosition(transform->Position() + transform->Up() * step);
  flown_ += step;
}

}  // namespace game
