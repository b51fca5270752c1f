/*
 * Holds a beam on one target at a time. Update keeps objTarget while it stays in range and calls
 * Attack, otherwise it stops the beam and searches again; the beam component set up in Awake calls
 * MinusHeartTarget for the damage. Since Attack and StopAttack are called frame after frame,
 * isPlaySound lets the sound loop start and stop only on a change.
 */
#include "game/enemies/bosses/Enemy_BossLazerRoket_Attack.h"

#include "engine/math/Quaternion.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/enemies/guns/Enemy_FindCanonToGun.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/foundation/geometry/GetAnglePlugin.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/sound/Sub_Sound.h"
#include "game/towers/shared/AttackLazeParent.h"

namespace game::Enemy {

void Enemy_BossLazerRoket_Attack::Awake() {
  if (attackScript) return;
  AttackLazeParent* beam = gameObject->AddComponent<AttackLazeParent>();
  engine::Handle<Enemy_BossLazerRoket_Attack> self(this);
  beam->SetUp(bullet, [self] {
    if (self) self->MinusHeartTarget();
  });
  attackScript = beam;
}

void Enemy_BossLazerRoket_Attack::Update() {
  Enemy_FindCanonToGun* finder = findTargetScript.Get();
  const engine::Handle<engine::GameObject> self(gameObject);
  // The cone counts only when a target is picked. One already held is kept on range alone, even
  // after it has moved out of the cone.
  if (finder && Static_Function::IsObjInRanger(objTarget, self, finder->rangerToFindTarget)) {
    Attack();
    return;
  }
  StopAttack();
  objTarget = finder ? finder->FindTargetInAngle(tra_PosToRotateDefault.Get()) : engine::Handle<engine::GameObject>();
}

void Enemy_BossLazerRoket_Attack::OnDisable() {
  // A destroyed or switched-off gun leaves no beam loop playing.
  if (isPlaySound) Sub_Sound::StopSoundLoopStatic(arrClip);
  isPlaySound = false;
}

void Enemy_BossLazerRoket_Attack::Attack() {
  if (!isPlaySound) {
    Sub_Sound::PlaySoundLoopStatic(arrClip);
    isPlaySound = true;
  }
  // The beam is turned again on each call, so it follows a moving target.
  if (engine::GameObject* beam = bullet.objBullet.Get()) {
    const float heading = GetAnglePlugin::AngleFromObjToObj(gameObject, objTarget.Get());
    beam->transform->SetRotation(engine::Quaternion::Euler(0, 0, heading));
  }
  if (AttackLazeParent* laze = attackScript.Get()) laze->Attack(objTarget);
}

void Enemy_BossLazerRoket_Attack::StopAttack() {
  if (isPlaySound) Sub_Sound::StopSoundLoopStatic(arrClip);
  isPlaySound = false;
  if (AttackLazeParent* laze = attackScript.Get()) laze->StopAttack();
}

void Enemy_BossLazerRoket_Attack::MinusHeartTarget() {
  Enemy_Data_InObj* data = dataEnemy.Get();
  engine::GameObject* target = objTarget.Get();
  // At move speed 0 the damage stops, but the beam and its sound go on, as Update does not look at
  // the speed.
  if (!data || data->GetSpeedMove() == 0 || !target) return;
  // The amount is per call and not scaled by frame time: 30 calls take 60.
  if (IHeart* heart = target->GetComponent<IHeart>()) heart->AddHeart(data->GetTypeTerrain(), -kDamagePerFrame);
}

}  // namespace game::Enemy
