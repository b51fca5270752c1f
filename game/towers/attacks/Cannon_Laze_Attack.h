#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/towers/attacks/Bullet_Laze_MoveAttack.h"
#include "game/towers/attacks/Bullet_Lightning.h"
#include "game/towers/attacks/Cannon_AttackLaze_Parent.h"

namespace game::Cannon {

class Cannon_Control_Base;

// The laser: a beam held on flying targets every frame, one bolt per reload at the
// others, and from its special level a second bolt at another enemy in range.
class Cannon_Laze_Attack : public Cannon_AttackLaze_Parent {
 public:
  void Appear() override;
  void StopSoundLoopWhenDie() override;
  void WhenCannonRotateFixTarget(engine::GameObject* objTarget) override;
  void WhenCannonNormal() override;

  float xDamageFly = 0.4f;
  engine::Handle<Bullet_Laze_MoveAttack> bullet1;
  engine::Handle<Bullet_Laze_MoveAttack> bullet2;
  Sub_Sound::Clips arr_AudioClipGunNormal;
  bool isPlaySoundAttack = false;
  float timeLoadAttack = 10000.0f;

 private:
  void SecondBolt(engine::GameObject* target);
  std::vector<engine::Collider2D*> found_;
};

// The multiple laser: never turns; its main beam and the extra beams of its level each
// hold an enemy in range every frame.
class Cannon_MultipleLaze_Attack : public Cannon_AttackLaze_Parent {
 public:
  void Appear() override;
  void StopSoundLoopWhenDie() override;
  void WhenCannonRotateFixTarget(engine::GameObject* objTarget) override;
  void WhenCannonNormal() override;
  // The main beam and every extra beam of the current level off.
  void SetActiveOffAllBullet();
  void StopSoundLoop();

  float xDamageFly = 0.4f;
  std::vector<LisBullet> lislisBullet;
  engine::Handle<Cannon_Control_Base> cannonControlScript;
  bool isPlaySoundAttack = false;
  std::vector<engine::Collider2D*> arrTarget;

 private:
  // The extra beams of the current level, empty (after one log line) when the level has none.
  std::vector<Bullet>* BeamsOfLevel();
  bool isNoBeamsLogged_ = false;
};

// The lightning tower: a beam to its target that chains one bolt per level to the
// target's neighbours, and from its special level a growing, fading ring.
class Cannnon_Lightning_Attack : public Cannon_AttackLaze_Parent {
 public:
  void Appear() override;
  void WhenCannonRotateFixTarget(engine::GameObject* objTarget) override;
  void WhenCannonNormal() override;

  float speedScale = 0.03f;
  float timeAppearBulletCircle = 3.0f;
  engine::Handle<engine::GameObject> objBulletLightningCircle;
  Sub_Sound::Clips arr_AudioClipSpecial;
  engine::Handle<Bullet_Lightning> bulletScript;
  bool isPlaySoundAttack = false;
  float timeAppear = 10000.0f;

 private:
  engine::Routine ScaleBulletIE(float sMax);
};

}  // namespace game::Cannon
