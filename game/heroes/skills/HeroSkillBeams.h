#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sound/AudioClip.h"
#include "game/battle/ChooseObjOnToPlayPutMap.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/heroes/movement/HeroCheckChoosed.h"
#include "game/towers/shared/Bullet.h"

namespace game {

class AttackLazeParent;
class BulletLaze;

// Armour: for skill 2's action time the hero loses no heart, deals its damage times
// skill 2's figure and is drawn see-through.
class HeroSkillHidden : public HeroSkillParent {
 public:
  float anfa = 0.1f;
  engine::Handle<engine::SpriteRenderer> ren;
  engine::Handle<engine::GameObject> efxHidden;
  Sub_Sound::Clips arrClipGun;
  Sub_Sound::Clips arrClipWhenDisplayApterGun;

  void AttackSkill(engine::Vector3 posTarget, TypeSkillHero typeSkillHero) override;

 private:
  engine::Routine Armour(float duration);
  void SetAlpha(float alpha);
  engine::RoutineHandle cor_;
};

// A beam on the hero's target for skill 2's action time: the hero flies at double speed
// and cannot be targeted meanwhile; the beam holds while it flies, and the clock still runs.
class HeroSkillLaze : public HeroSkillParent {
 public:
  engine::Handle<engine::GameObject> objAniAppearWhenAttack;
  engine::Handle<engine::Animator> aniHero;
  engine::Handle<engine::GameObject> objEfxGunSkill;
  Bullet bullet;
  Sub_Sound::Clips arrClip;
  engine::Handle<AttackLazeParent> attackLazeScript;
  float timeAttackSkill = 1.0f;
  engine::RoutineHandle corAttackLaze;

  void Start() override;
  void AttackSkill(engine::Vector3 posTarget, TypeSkillHero typeSkillHero) override;
  // At the hero's death.
  void ResetSkill();
  void SetAnimationSkill(bool on);

 private:
  engine::Routine AttackLaze();
};

// A volley of laser bolts at the hero's target: the first straight at it, the rest
// scattered round the same aim. With no target the skill button holds at 99% until one
// comes in reach.
class HeroSkilllLazeGun : public HeroSkillParent {
 public:
  float rangerPos = 0.3f;
  float timeDelayOne = 0.12f;
  engine::Handle<engine::GameObject> objEfxWait;
  engine::Handle<engine::Transform> traPosAppearBullet;
  Sub_Sound::Clips arrClipGun;
  std::vector<engine::Handle<BulletLaze>> arrBulletLaze;
  engine::Vector3 pRd;

  void AttackSkill(engine::Vector3 posTarget, TypeSkillHero typeSkillHero) override;

 private:
  engine::Routine Volley();
  void Fire(BulletLaze* bolt, engine::Vector3 aim);
};

// A light shot aimed by dragging skill 2: while the drag lasts the hero turns to the finger
// and holds its fire; the release plays the attack, whose animation lets the shot go.
class HeroSkillLight : public HeroSkillParent {
 public:
  engine::Handle<engine::GameObject> objBullet;
  engine::Handle<engine::Transform> traHero;
  engine::Handle<engine::Animator> aniAtackSkill;
  engine::AudioClipPtr clipSkill;

  static void RegisterEvents();

  void Start() override;
  void AttackSkill(engine::Vector3 posTarget, TypeSkillHero typeSkillHero) override;
  void WhenUseSkill(TypeObjMoving type, engine::Vector3 posMouse);
  void WhenCancel();
  // From the attack animation.
  void WhenAttack();
};

// The light shot: it flies along its own up axis for its reach, then hides. Per frame.
class HeroLightShot : public engine::Behaviour {
 public:
  float speedMove = 0.25f;
  float reach = 12.0f;

  void OnEnable() override;
  void Update() override;

 private:
  float flown_ = 0.0f;
};

}  // namespace game
