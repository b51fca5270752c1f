#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/presentation/effects/sprite/FadingSpr.h"

namespace game {

// The laser tower's bolt: grows from a third of the way to the enemy until it reaches
// disWithEnemy beyond it, then leaves a fading trail piece and switches itself off. What
// it does to the enemies it covers is its contact zone's.
class Bullet_Laze_MoveAttack : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;
  // Dropped while a shot is under way.
  void ScaleMoveBullet(engine::Vector3 posEnemy, Sub_Sound::Clips arrClip);
  void StopSoundLoopWhenCannonDie();

  float highBullet = 5.1f;
  float speedMoveBullet = 0.1f;
  float disWithEnemy = 5.0f;
  std::vector<engine::Handle<FadingSpr>> arrFadingScript;
  engine::Vector3 posEfxDefault;
  engine::Vector3 localScaleEfxDefault;
  engine::Handle<engine::GameObject> objParentEfx;
  bool isAwake = false;
  int indexObjEfx = -1;
  bool isScale = false;
  engine::Vector3 posTT;
  engine::Vector3 posStep;
  Sub_Sound::Clips arrClipGun;
  bool isPlaySound = false;

 private:
  void SetUp();
  void LeaveTrail();
};

// Gives its object a new random z angle (a whole number of degrees from 0 to 179) every
// timeChangeAngle seconds of game time.
class BulletGunRandomAngle : public engine::Behaviour {
 public:
  void Update() override;

  float timeChangeAngle = 0.05f;
  float tRd = 0.0f;
};

}  // namespace game
