/*
 * Runs two area skills, a rocket barrage and a spreading ring. For the barrage the launcher flies
 * the rockets and reports each landing, which moves one shared explosion zone there and sets a
 * timer to hide it. The ring is a single routine that charges, grows and fades step by step, then
 * puts the sprite's colour back for the next cast.
 */
#include "game/heroes/skills/HeroSkillBursts.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/presentation/effects/shake/VibrateCamera.h"
#include "game/towers/shared/AttackTypeRocketHero.h"
#include "game/towers/targeting/TowerLayerMask.h"

namespace game {

void HeroSkillManyRocket::Start() {
  if (engine::GameObject* zone = objMinusHeartEnmey.Get()) zone->SetActive(false);
}

void HeroSkillManyRocket::AttackSkill(engine::Vector3 posTarget, TypeSkillHero /*typeSkillHero*/) {
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  AttackTypeRocketHero* launcher = attackRocketScript.Get();
  if (!launcher) return;
  // Rockets may land after this skill object is gone, so the callback holds a handle and checks
  // it.
  engine::Handle<HeroSkillManyRocket> self(this);
  launcher->AttackRocket(
      {posTarget.x, posTarget.y, 0.0f}, numberBullet,
      [self](engine::Vector3 p) {
        if (HeroSkillManyRocket* s = self.Get()) s->WhenRocketMoveFinish(p);
      },
      TypePosTarget::randomAroundPT, true);
}

void HeroSkillManyRocket::WhenRocketMoveFinish(engine::Vector3 posRocket) {
  Sub_Sound::PlaySoundSingleStatic(arrClipRocketExplose);
  engine::GameObject* zone = objMinusHeartEnmey.Get();
  if (!zone) return;
  // Taken out of the hero's hierarchy so that the zone stays where the rocket landed while the
  // hero moves on.
  zone->transform->SetParent(nullptr, true);
  zone->transform->SetPosition({posRocket.x, posRocket.y, zone->transform->Position().z});
  zone->SetActive(true);
  // Each arrival schedules its own hide: an earlier one cuts a later zone short.
  Invoke("OffExplose", kTimeExplose, [this] { OffExplose(); });
}

void HeroSkillManyRocket::OffExplose() {
  if (engine::GameObject* zone = objMinusHeartEnmey.Get()) zone->SetActive(false);
}

// The sprite is searched for only when none is assigned, and inactive children are included.
void HeroSkillRadiate::Start() {
  if (!srScale)
    if (engine::GameObject* ring = objScale.Get()) srScale = ring->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (engine::GameObject* ring = objScale.Get()) ring->SetActive(false);
  if (engine::GameObject* particle = objParticle.Get()) particle->SetActive(false);
}

void HeroSkillRadiate::AttackSkill(engine::Vector3 /*posTarget*/, TypeSkillHero /*typeSkillHero*/) {
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  StartRoutine(Radiate());
}

// Ring and sprite are looked up again after each wait, since either may be destroyed while the
// routine sleeps.
engine::Routine HeroSkillRadiate::Radiate() {
  if (engine::GameObject* particle = objParticle.Get()) particle->SetActive(true);
  co_await engine::WaitForSeconds(kTimeCharge);
  if (engine::GameObject* particle = objParticle.Get()) particle->SetActive(false);
  engine::GameObject* ring = objScale.Get();
  // The colour is saved before the fade and restored at the end; otherwise the next cast would
  // start from the faded opacity.
  if (engine::SpriteRenderer* sr = srScale.Get()) colorScale = sr->GetColor();
  scale = 0.0f;
  if (ring) {
    ring->transform->SetLocalScale({0.0f, 0.0f, 0.0f});
    ring->SetActive(true);
  }
  VibrateCamera::ActionVibrateStatic();
  // The repair radius is ten times the ring's final scale: 0.3 reaches 3 units.
  if (isAddHeartForCannon) {
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(engine::Vector2(transform->Position()),
                                                                    scaleMax * 10.0f, TowerLayerMask(TypeLayer::Cannon)))
      if (IHeart* heart = c->gameObject->GetComponent<IHeart>()) heart->AddHeart(TypeTerrain(true, true, true), 99999.0f);
  }
  // A growth of 0 or less would never reach the end.
  const float grow = speedScale > 0.0f ? speedScale : scaleMax;
  while (scale < scaleMax) {
    // Opacity comes from the scale before this step's growth, so the first step is fully opaque.
    // With 0.3 and 0.006 the spread takes about 50 steps, and at scale 0.15 the opacity is 0.5.
    const float opacity = scaleMax > 0.0f ? (scaleMax - scale) / scaleMax : 0.0f;
    scale += grow;
    if (ring = objScale.Get(); ring) ring->transform->SetLocalScale({scale, scale, 0.0f});
    if (engine::SpriteRenderer* sr = srScale.Get()) {
      engine::Color c = colorScale;
      c.a = opacity;
      sr->SetColor(c);
    }
    // The growth per step is fixed and not scaled by time, so the spread lasts longer at a low
    // frame rate.
    co_await engine::WaitForSeconds(engine::Time::DeltaTime());
  }
  if (ring = objScale.Get(); ring) ring->SetActive(false);
  if (engine::SpriteRenderer* sr = srScale.Get()) sr->SetColor(colorScale);
}

}  // namespace game
