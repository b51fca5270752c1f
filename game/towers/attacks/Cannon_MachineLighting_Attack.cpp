/*
 * Fires a fixed pool of lightning balls in rotation. A shot gives the ball at index its target and
 * a hit callback, moves it to the muzzle and switches it on; its hits return through
 * MinusHeartTargetTypeLaze.
 */
#include "game/towers/attacks/Cannon_MachineLighting_Attack.h"

namespace game::Cannon {

using engine::GameObject;

void Cannon_MachineLighting_Attack::Appear() {
  Cannon_AttackTypeMachineGun_Parent::Appear();
  for (const auto& ball : arr_BulletScript) {
    if (Bullet_MachineLight* b = ball.Get(); b && b->gameObject->ActiveSelf()) b->OffThis();
  }
}

void Cannon_MachineLighting_Attack::WhenCannonGun(GameObject* objTarget) {
  Sub_Sound::PlaySoundSingleStatic(arr_ClipAttack);
  OnOffAnimationAttack(true);
  if (arr_BulletScript.empty()) return;
  if (index < 0 || index >= static_cast<int>(arr_BulletScript.size())) index = 0;
  if (Bullet_MachineLight* ball = arr_BulletScript[static_cast<size_t>(index)].Get()) {
    // The ball may outlive the tower, so the callback holds a handle and drops the hit when that
    // no longer resolves.
    const engine::Handle<Cannon_MachineLighting_Attack> self(this);
    ball->MoveToTarget(objTarget, this, [self](GameObject* target, float x) {
      if (Cannon_MachineLighting_Attack* attack = self.Get()) attack->MinusHeartTargetTypeLaze(target, x);
    });
    engine::Transform* muzzle = posSpawnBullet.Get();
    ball->transform->SetPosition(muzzle ? muzzle->Position() : transform->Position());
    ball->gameObject->SetActive(true);
  }
  // An empty slot still uses up its turn. With three balls index runs 0, 1, 2, 0.
  index = index + 1 >= static_cast<int>(arr_BulletScript.size()) ? 0 : index + 1;
}

void Cannon_MachineLighting_Attack::WhenCannonNormal() {
  OnOffAnimationAttack(false);
  ResetMachineGun();
}

void Cannon_MachineLighting_Attack::MinusHeartTargetTypeLaze(GameObject* target, float xDamage) {
  HitByTypeAttack(target, xDamage);
}

}  // namespace game::Cannon
