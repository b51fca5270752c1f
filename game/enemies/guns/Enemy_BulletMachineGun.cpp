/*
 * Launches a reusable bullet, moves it every frame and turns its first accepted contact into a
 * burn effect or a loss of health. Each launch resets target, position and life timer; Update then
 * moves the bullet before testing for contact, and both a hit and the timer end in OffThis. The
 * heading follows the object's rotation, which StartMoveBullet does not set itself.
 */
#include "game/enemies/guns/Enemy_BulletMachineGun.h"

#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/heroes/Sub_Hero.h"
#include "game/presentation/effects/pool/Sub_Efx.h"

namespace game {

void Enemy_BulletMachineGun::StartMoveBullet(engine::Transform* _traPosAppear,
                                             const engine::Handle<engine::GameObject>& _objTarget, float _damage) {
  StartMoveBullet(_traPosAppear ? _traPosAppear->Position() : transform->Position(), _objTarget, _damage);
}

void Enemy_BulletMachineGun::StartMoveBullet(engine::Vector3 _posAppear,
                                             const engine::Handle<engine::GameObject>& _objTarget, float _damage) {
  damage = _damage;
  objTarget = _objTarget;
  isTargetHero = objTarget && objTarget->GetComponent<Sub_Hero>() != nullptr;
  transform->SetParent(nullptr, true);
  // The first launch records the bullet's scale and later ones restore it, so a change made in
  // between does not carry over.
  if (!isReuse) {
    scaleDefault = transform->LocalScale();
  } else {
    transform->SetLocalScale(scaleDefault);
  }
  transform->SetPosition(_posAppear);
  gameObject->SetActive(true);
  isReuse = true;
  // A relaunch within 2 s still has the old timer pending, which would cut the new flight short.
  CancelInvoke("OffThis");
  Invoke("OffThis", kLife, [this] { OffThis(); });
}

void Enemy_BulletMachineGun::Update() {
  transform->SetPosition(transform->Position() +
                         transform->TransformDirection(direcMove) * (speedMove * engine::Time::DeltaTime()));
  const engine::Vector3 at = traPosCheck ? traPosCheck->Position() : transform->Position();
  engine::Physics2D::OverlapCircleAll(engine::Vector2(at), disCheckCannon, hits_,
                                      engine::LayerMask{Static_Function::GetMask(TypeLayer::Cannon)});
  for (engine::Collider2D* c : hits_) {
    // If the hero is gone, nothing matches and the bullet flies on until its timer ends.
    if (isTargetHero && c->gameObject != objTarget.Get()) continue;
    Attack(c->gameObject);
    // One contact uses up the bullet; going on would hit a second tower in the same frame.
    return;
  }
}

void Enemy_BulletMachineGun::Attack(engine::GameObject* _obj) {
  Sub_Efx::CallEfx(gameObject, transform->Position());
  if (isCreatEfxBurnCannon) {
    Sub_Efx::CallEfx(TypeEfx::efxBurnHeartCannon, _obj->transform->Position(), 1);
  } else if (IHeart* heart = _obj->GetComponent<IHeart>()) {
    // Health changes by a signed amount, so damage 5 is sent as -5.
    heart->AddHeart(TypeTerrain{true, true, true}, -damage);
  }
  OffThis();
}

void Enemy_BulletMachineGun::SetAngleFlowParent(engine::Transform* _traParent) {
  transform->SetParent(_traParent, true);
  transform->SetLocalRotation(engine::Quaternion::Identity());
}

void Enemy_BulletMachineGun::SetAngleThis(engine::Vector3 _angle) {
  transform->SetLocalRotation(engine::Quaternion::Euler(_angle.x, _angle.y, _angle.z));
}

void Enemy_BulletMachineGun::OffThis() {
  CancelInvoke("OffThis");
  gameObject->SetActive(false);
}

}  // namespace game
