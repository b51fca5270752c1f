/*
 * Turns the per-frame attack call of a beam weapon into one of two hooks: the firing hook with the
 * current target, or the idle hook when there is nothing to attack. Subclasses fill in the hooks
 * and use the helpers here to show the beam and to pass hits on to the base class.
 */
#include "game/towers/attacks/Cannon_AttackLaze_Parent.h"

#include "engine/math/Quaternion.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

void Cannon_AttackLaze_Parent::Appear() {
  OnOffBullet(false);
  Cannon_Attack_Base::Appear();
}

void Cannon_AttackLaze_Parent::Attack() {
  if (dataCannon && dataCannon->isTagetToAttack()) {
    WhenCannonRotateFixTarget(dataCannon->GetObjTarget().Get());
  } else {
    StopAttack();
  }
}

void Cannon_AttackLaze_Parent::StopAttack() { WhenCannonNormal(); }

void Cannon_AttackLaze_Parent::OnOffBullet(bool isOn) {
  engine::GameObject* beam = bullet.objBullet.Get();
  if (!beam) return;
  if (!isOn) {
    beam->SetActive(false);
    return;
  }
  beam->SetActive(true);
  engine::GameObject* part = dataCannon ? dataCannon->GetObjRotate() : nullptr;
  // The parent is set on each switch-on because the turning part can change. Without a part the
  // beam keeps its old parent and is zeroed on that.
  if (part) beam->transform->SetParent(part->transform, true);
  beam->transform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  beam->transform->SetLocalRotation(engine::Quaternion::Identity());
}

void Cannon_AttackLaze_Parent::MinusHeartTargetTypeLaze(float xDamage) {
  MinusHeartTargetTypeLaze(dataCannon ? dataCannon->GetObjTarget().Get() : nullptr, xDamage);
}

void Cannon_AttackLaze_Parent::MinusHeartTargetTypeLaze(engine::GameObject* target, float xDamage) {
  HitByTypeAttack(target, xDamage);
}

}  // namespace game::Cannon
