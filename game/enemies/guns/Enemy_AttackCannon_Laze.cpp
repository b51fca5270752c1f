/*
 * Runs an enemy's laser through an AttackLazeParent added to its own object: Attack passes on the
 * target, and the beam's callback deals the damage. isPlaySound remembers that the loop was
 * started, so Attack can be called every frame and StopAttack repeatedly.
 */
#include "game/enemies/guns/Enemy_AttackCannon_Laze.h"

#include "engine/core/GameObject.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/towers/shared/AttackLazeParent.h"

namespace game {

void Enemy_AttackCannon_Laze::Awake() {
  Enemy_AttackCannon_Parent::Awake();
  if (attackScript) return;
  attackScript = gameObject->AddComponent<AttackLazeParent>();
  // The beam keeps the callback, so it holds a handle rather than a bare this.
  engine::Handle<Enemy_AttackCannon_Laze> self(this);
  attackScript->SetUp(bullet, [self] {
    if (Enemy_AttackCannon_Laze* laze = self.Get()) laze->MinusHeartTarget();
  });
}

void Enemy_AttackCannon_Laze::Attack() {
  if (!isPlaySound) {
    isPlaySound = true;
    if (!arrClip.empty()) Sub_Sound::PlaySoundLoopStatic(arrClip);
  }
  if (AttackLazeParent* beam = attackScript.Get()) beam->Attack(objTarget);
}

void Enemy_AttackCannon_Laze::StopAttack() {
  if (isPlaySound && !arrClip.empty()) Sub_Sound::StopSoundLoopStatic(arrClip);
  isPlaySound = false;
  if (AttackLazeParent* beam = attackScript.Get()) beam->StopAttack();
}

void Enemy_AttackCannon_Laze::OnDisable() { StopAttack(); }

}  // namespace game
