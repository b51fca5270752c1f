/*
 * Runs two towers that fire by a game-time clock and share one bomb launcher. Attack checks the
 * clock, TimedShotBomb::Throw sends the next pooled bomb flying, and its arrival calls back into
 * the tower's MinusHeartEnemy, which plays the burst and has Splash deal the damage. The second
 * tower also ties its shots to the boost state held in dataCannon.
 */
#include "game/towers/attacks/Cannon_GunLightingAttack.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics2D.h"
#include "game/foundation/geometry/GetAnglePlugin.h"
#include "game/presentation/effects/pool/InformationEfxToCall.h"
#include "game/presentation/effects/pool/Sub_Efx.h"
#include "game/presentation/effects/shake/VibrateCamera.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/towers/targeting/TowerLayerMask.h"
#include "game/towers/unit/Cannon_Data_InObj.h"
#include "game/towers/upgrade/Cannon_LevelUP_Base.h"

namespace game::Cannon {

using engine::GameObject;
using engine::Vector3;

void TimedShotBomb::Throw(Cannon_Attack_Base& owner, std::vector<engine::Handle<GameObject>>& pool, int& indexBullet,
                          Arrival arrival) {
  if (pool.empty()) return;
  // An index that no longer fits the pool starts over at the first bomb.
  if (indexBullet < 0 || indexBullet >= static_cast<int>(pool.size())) indexBullet = 0;
  GameObject* bomb = pool[static_cast<size_t>(indexBullet)].Get();
  // The index moves on before the checks below, so an entry that can't be thrown is passed over
  // next time instead of blocking the pool. With 3 bombs the order is 0, 1, 2, 0.
  indexBullet = indexBullet + 1 >= static_cast<int>(pool.size()) ? 0 : indexBullet + 1;
  GameObject* target = owner.dataCannon ? owner.dataCannon->GetObjTarget().Get() : nullptr;
  MoveObjToPos* move = bomb ? bomb->GetComponent<MoveObjToPos>() : nullptr;
  if (!bomb || !target || !move) return;
  const Vector3 from = owner.transform->Position();
  bomb->transform->SetPosition(from);
  // The angle runs from the bomb to the target, so the bomb must already stand at the tower here.
  bomb->transform->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, GetAnglePlugin::AngleFromObjToObj(bomb, target)));
  bomb->SetActive(true);
  // The tower may be gone when the bomb lands. The callback therefore holds a handle and does
  // nothing once that is empty.
  const engine::Handle<Cannon_Attack_Base> self(&owner);
  move->StartMove(true, target->transform->Position(), from,
                  MoveObjToPos::CallBack(&owner, [self, arrival](GameObject& b) {
                    if (Cannon_Attack_Base* attack = self.Get()) arrival(*attack, &b);
                  }));
}

void TimedShotBomb::ClearPool(std::vector<engine::Handle<GameObject>>& pool) {
  for (const auto& bomb : pool) {
    if (GameObject* b = bomb.Get()) b->SetActive(false);
  }
}

void TimedShotBomb::Splash(Cannon_Attack_Base& owner, GameObject* bomb) {
  // The bomb is used without a null check, so callers must test it first, as both MinusHeartEnemy
  // methods do.
  const std::vector<engine::Collider2D*> hit = engine::Physics2D::OverlapCircleAll(
      engine::Vector2(bomb->transform->Position()), 1.0f, TowerLayerMask(TypeLayer::Enemy));
  for (engine::Collider2D* c : hit) owner.TakeDamage(c->gameObject, 1.0f);
}

void Cannon_GunLightingAttack::Appear() {
  Cannon_Attack_Base::Appear();
  TimedShotBomb::ClearPool(arr_ObjBullet);
}

void Cannon_GunLightingAttack::Attack() {
  const float now = engine::Time::GameTime();
  if (now <= timeWaitFireCount) return;
  // This is the time after which the next shot may leave: a throw at 10.0 with a wait of 1.5
  // blocks further ones up to and including 11.5.
  timeWaitFireCount = now + timeWaitFireOneBullet;
  Sub_Sound::PlaySoundSingleStatic(arrClipGun);
  TimedShotBomb::Throw(*this, arr_ObjBullet, indexBullet, [](Cannon_Attack_Base& owner, GameObject* bomb) {
    // Arrival is a plain function pointer, so the lambda can't capture the tower. The cast holds
    // because Throw hands back the same owner it was given here.
    static_cast<Cannon_GunLightingAttack&>(owner).MinusHeartEnemy(bomb);
  });
}

void Cannon_GunLightingAttack::MinusHeartEnemy(GameObject* objBullet) {
  if (!objBullet) return;
  Sub_Sound::PlaySoundSingleStatic(arrClipRocketExplose);
  Sub_Efx::CallEfx(TypeEfx::efxExploseGunLighting, objBullet->transform->Position(), 1.0f);
  TimedShotBomb::Splash(*this, objBullet);
}

void Cannon_Item6_Attack::Appear() {
  Cannon_Attack_Base::Appear();
  TimedShotBomb::ClearPool(arr_ObjBullet);
  if (!dataCannon) return;
  dataCannon->isAutoHellFire = true;
  // The level must be raised before OnObjWithLevelCannon runs below, or the body would be chosen
  // for the old level.
  dataCannon->levelCannon = dataCannon->levelCannonMax;
  // The top level's body is the one that stands and turns.
  if (Cannon_LevelUP_Base* levels = GetComponent<Cannon_LevelUP_Base>()) levels->OnObjWithLevelCannon();
}

void Cannon_Item6_Attack::ShowGun(size_t i) {
  engine::SpriteRenderer* sr = srItem6.Get();
  // A missing renderer or sprite leaves the current picture in place.
  if (sr && i < sprGun.size() && sprGun[i]) sr->SetSprite(sprGun[i]);
}

void Cannon_Item6_Attack::Attack() {
  if (!dataCannon) return;
  const float now = engine::Time::GameTime();
  if (dataCannon->isHellfiring) {
    if (now > timeWaitFireCount) {
      timeWaitFireCount = now + timeWaitFireOneBullet;
      ShowGun(1);
      // The firing sprite stays for 0.1 seconds; with the default wait of 0.25 the resting one
      // shows for about the other 0.15.
      timeSetSprGunCount = now + 0.1f;
      Sub_Sound::PlaySoundSingleStatic(arrClipGun);
      TimedShotBomb::Throw(*this, arr_ObjBullet, indexBullet, [](Cannon_Attack_Base& owner, GameObject* bomb) {
        static_cast<Cannon_Item6_Attack&>(owner).MinusHeartEnemy(bomb);
      });
    }
  } else if (dataCannon->persentHellFire >= 99.99f) {
    // The limit sits just under 100, so a charge that rounds to 99.995 still counts as full. With
    // the clock and index cleared, the boost's first bomb leaves at once, from pool entry 0.
    dataCannon->isCanClickHellfire = true;
    timeWaitFireCount = 0.0f;
    indexBullet = 0;
  } else {
    dataCannon->isCanClickHellfire = false;
  }
  if (now > timeSetSprGunCount) ShowGun(0);
}

void Cannon_Item6_Attack::StopAttack() {
  // Without a target the boost can't be started; Attack sets the flag again if the charge is still
  // full.
  if (dataCannon) dataCannon->isCanClickHellfire = false;
}

void Cannon_Item6_Attack::MinusHeartEnemy(GameObject* objBullet) {
  if (!objBullet) return;
  Sub_Sound::PlaySoundSingleStatic(arrClipRocketExplose);
  VibrateCamera::ActionVibrateStatic();
  if (const InformationEfxToCall* efx = GetComponent<InformationEfxToCall>()) {
    Sub_Efx::CallEfx(*efx, objBullet->transform->Position());
  }
  TimedShotBomb::Splash(*this, objBullet);
}

}  // namespace game::Cannon
