/*
 * Draws lightning from a struck enemy to its neighbours and flies the ball that carries it.
 * Bullet_MachineLight moves towards its target and, once on it, calls AttackEnemyOther each frame;
 * that places the bolts and reports hits through acMinusHeartObj. When no chain can be drawn, a
 * callback leads back to WhenChainResult, which hurts an enemy directly. MoveToTarget hands the
 * same hit call to ball and chain, and OffThis clears both.
 */
#include "game/towers/attacks/Bullet_Lightning.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics2D.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/presentation/effects/pool/Sub_Efx.h"
#include "game/towers/attacks/CannonLineOfFire.h"
#include "game/towers/attacks/Cannon_Attack_Base.h"
#include "game/towers/targeting/TowerLayerMask.h"

namespace game::Cannon {

using engine::GameObject;
using engine::Vector3;

void Bullet_Lightning::OffAllBulletLight() { OffBulletLightFrom(0); }

void Bullet_Lightning::OffBulletLightFrom(size_t first) {
  for (size_t i = first; i < arr_traBulletLight.size(); ++i) {
    if (engine::Transform* bolt = arr_traBulletLight[i].Get()) bolt->gameObject->SetActive(false);
  }
}

// Three outcomes call back differently: a wall target gives only the false answer, a drawn chain
// calls neither callback, and a target that is gone or has no neighbours switches the bolts off
// and then calls both.
void Bullet_Lightning::AttackEnemyOther(GameObject* objTarget, Cannon_Attack_Base* cannonAttack, int numberBullet,
                                        float hightBullet, const std::function<void()>& WhenNotTargetOther,
                                        const std::function<void(bool)>& WhenNotTargetOtherCheckE) {
  // The layer table is fixed for the run; the chain asks once per frame per ball.
  static const int wallEnemyLayer = Static_Function::GetNameToLayer(TypeLayer::WallEnemy);
  if (objTarget && objTarget->IsAlive() && objTarget->Layer() == wallEnemyLayer) {
    if (WhenNotTargetOtherCheckE) WhenNotTargetOtherCheckE(false);
    return;
  }
  const bool hasTarget = objTarget && objTarget->IsAlive();
  std::vector<engine::Collider2D*> candidates;
  if (hasTarget) {
    // The count includes the target's own collider: three bolts ask for four colliders.
    const Vector3 center = objTarget->transform->Position();
    // Only the first n after the target's own collider can be used: the sight filter runs
    // on those alone unless it drops some, and then on the whole list.
    const size_t wanted = static_cast<size_t>(std::max(0, numberBullet)) + 1;
    const engine::LayerMask enemies = TowerLayerMask(TypeLayer::Enemy);
    engine::Physics2D::OverlapCircleFirst(engine::Vector2(center), rangerToCheckEnemy, static_cast<int>(wanted),
                                          first_, enemies);
    candidates = Static_Function::CheckLisColli(center, first_);
    // A full first query may have left more colliders outside it. With four wanted and four found,
    // one dropped by the sight filter leaves three, so the whole circle is searched; had only two
    // been found, there would be nothing further to fetch.
    if (candidates.size() < wanted && first_.size() == wanted) {
      engine::Physics2D::OverlapCircleAll(engine::Vector2(center), rangerToCheckEnemy, found_, enemies);
      candidates = Static_Function::CheckLisColli(center, found_);
    }
    found_.clear();
    first_.clear();
    // The target lies in its own circle and must go, or a bolt would be drawn from it to itself.
    auto self = std::find_if(candidates.begin(), candidates.end(),
                             [objTarget](const engine::Collider2D* c) { return c->gameObject == objTarget; });
    if (self != candidates.end()) candidates.erase(self);
  }
  if (!candidates.empty() && hasTarget && gameObject->ActiveInHierarchy()) {
    size_t n = static_cast<size_t>(std::max(0, numberBullet));
    // Clamped to the bolts held, since the loop indexes arr_traBulletLight by i; the warning is
    // logged once per component, not each frame.
    if (n > arr_traBulletLight.size()) {
      if (!isShortLogged_) {
        engine::Log::Warning("Bullet_Lightning " + Name() + ": asked for " + std::to_string(n) + " bolts, holds " +
                             std::to_string(arr_traBulletLight.size()) + "; the ones held are used");
        isShortLogged_ = true;
      }
      n = arr_traBulletLight.size();
    }
    // The hit call runs inside the loop below and may end a unit, so the target is kept by handle
    // and its life is tested again for each bolt.
    const engine::Handle<GameObject> tower(cannonAttack ? cannonAttack->gameObject : nullptr);
    const engine::Handle<GameObject> target(objTarget);
    size_t used = 0;
    for (size_t i = 0; i < n && i < candidates.size(); ++i) {
      const engine::Handle<GameObject> other(candidates[i]->gameObject);
      if (!Static_Function::IsSameTypeTerrain(other, tower) ||
          !Static_Function::IsObjInRanger(other, target, rangerToCheckEnemy) || !Static_Function::IsObjLife(target)) {
        OffAllBulletLight();
        return;
      }
      engine::Transform* bolt = arr_traBulletLight[i].Get();
      if (!bolt) continue;
      const Vector3 from = objTarget->transform->Position();
      const Vector3 to = other->transform->Position();
      // The bolt takes the target's x and y but keeps its own z, which leaves its depth as it was
      // laid out.
      bolt->SetPosition(Vector3(from.x, from.y, bolt->Position().z));
      bolt->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, CannonLineOfFire::Heading(from, to)));
      engine::RaycastHit2D wall = CannonLineOfFire::WallBetween(bolt->Position(), to);
      // A wall in between cuts the bolt short at the struck point; the wall is told of the hit and
      // the neighbour behind it is not hurt.
      if (wall) {
        Static_Function::ScaleObjFlowTarget(bolt, hightBullet, Vector3(wall.point.x, wall.point.y, 0.0f));
        CannonLineOfFire::OnWall(wall);
      } else {
        Static_Function::ScaleObjFlowTarget(bolt, hightBullet, other->transform);
        if (acMinusHeartObj) acMinusHeartObj(other.Get(), 1.0f);
      }
      bolt->gameObject->SetActive(true);
      // An index, not a count: if bolt 1 is missing and bolts 0 and 2 are placed, used is 3 and
      // switching off starts after bolt 2.
      used = i + 1;
    }
    // Bolts this frame did not use would otherwise keep pointing at last frame's enemies.
    OffBulletLightFrom(used);
    return;
  }
  OffAllBulletLight();
  if (WhenNotTargetOther) WhenNotTargetOther();
  if (WhenNotTargetOtherCheckE) WhenNotTargetOtherCheckE(true);
}

void Bullet_MachineLight::Awake() {
  if (!infoEfxBulletMachineGunToCall) infoEfxBulletMachineGunToCall = GetComponent<InformationEfxToCall>();
  if (!bulletLightning) bulletLightning = gameObject->GetComponentInChildren<Bullet_Lightning>(true);
}

// Both clocks restart here because the same ball is launched again and again. The old bolts go off
// before the new target is set, so none shows from the previous flight.
void Bullet_MachineLight::MoveToTarget(GameObject* target, Cannon_Attack_Base* attack,
                                       Bullet_Lightning::HitCall callBack) {
  countTime = 0.0f;
  timeLife = 0.0f;
  if (Bullet_Lightning* chain = bulletLightning.Get()) chain->OffAllBulletLight();
  objTarget = target;
  cannonAttackBase = attack;
  acMinusHeartObj = std::move(callBack);
  if (Bullet_Lightning* chain = bulletLightning.Get()) chain->acMinusHeartObj = acMinusHeartObj;
}

void Bullet_MachineLight::Update() {
  if (!Static_Function::IsObjLife(objTarget)) {
    isCallEfx = false;
    OffThis();
    return;
  }
  const float dt = engine::Time::DeltaTime();
  timeLife += dt;
  // Counts flight and stay together. countTime cannot bound the life alone, since it drops to zero
  // in each frame the ball is away from its point.
  if (timeLife > timeLifeMax) {
    OffThis();
    return;
  }
  GameObject* target = objTarget.Get();
  const Vector3 here = transform->Position();
  engine::RaycastHit2D wall = CannonLineOfFire::WallBetween(here, target->transform->Position());
  // With a wall in the way the ball heads for the struck point instead, and ends there once within
  // 0.1 of it.
  posTarget = wall ? Vector3(wall.point.x, wall.point.y, here.z) : target->transform->Position();
  if (CannonLineOfFire::Distance2D(here, posTarget) > 0.1f) {
    // The stay must be unbroken: after 5 seconds of chaining, a target that slips out of reach
    // makes the count start again from 0.
    countTime = 0.0f;
    engine::Vector2 next =
        engine::Vector2::MoveTowards(engine::Vector2(here), engine::Vector2(posTarget), speedMove * dt);
    transform->SetPosition(Vector3(next.x, next.y, here.z));
    return;
  }
  if (wall) {
    OffThis();
    return;
  }
  transform->SetPosition(Vector3(posTarget.x, posTarget.y, here.z));
  // The target passed the alive test at the top of this frame.
  if (countTime < timeAttackLighting) {
    // Shown once per launch, as the flag is lowered only when the ball ends, not when it has to
    // catch up with its target.
    if (!isCallEfx) {
      if (const InformationEfxToCall* efx = infoEfxBulletMachineGunToCall.Get()) {
        Sub_Efx::CallEfx(*efx, target->transform->Position());
      }
      isCallEfx = true;
    }
    if (Bullet_Lightning* chain = bulletLightning.Get()) {
      // The callback holds a handle rather than the bare pointer, so a ball that is gone by then
      // is passed over.
      const engine::Handle<Bullet_MachineLight> self(this);
      chain->AttackEnemyOther(target, cannonAttackBase.Get(), numberBulletLight, highBullet, nullptr,
                              [self](bool isEnemy) {
                                if (Bullet_MachineLight* ball = self.Get()) ball->WhenChainResult(isEnemy);
                              });
    }
    countTime += dt;
  }
  if (countTime >= timeAttackLighting) OffThis();
}

// True means the target had no neighbour to chain to, so the target itself takes the hit. False
// means the target is an enemy wall, and an enemy within 0.1 of the ball is hit instead, if there
// is one.
void Bullet_MachineLight::WhenChainResult(bool isEnemy) {
  if (!acMinusHeartObj) return;
  if (isEnemy) {
    if (GameObject* target = objTarget.Get()) acMinusHeartObj(target, 1.0f);
    return;
  }
  if (engine::Collider2D* near = engine::Physics2D::OverlapCircle(engine::Vector2(transform->Position()), 0.1f,
                                                                  TowerLayerMask(TypeLayer::Enemy))) {
    acMinusHeartObj(near->gameObject, 1.0f);
  }
}

// Dropping the hit call on both sides releases what it captured and keeps a resting chain from
// hurting anyone. The object is switched off last, after its state is ready for the next launch.
void Bullet_MachineLight::OffThis() {
  isCallEfx = false;
  acMinusHeartObj = nullptr;
  if (Bullet_Lightning* chain = bulletLightning.Get()) {
    chain->acMinusHeartObj = nullptr;
    chain->OffAllBulletLight();
  }
  countTime = 0.0f;
  objTarget.Reset();
  gameObject->SetActive(false);
}

}  // namespace game::Cannon
