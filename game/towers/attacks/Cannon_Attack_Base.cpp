/*
 * Applies the hits of a tower's weapon and switches its firing look. HitByTypeAttack picks from
 * typeAttack which of TakeDamage and TakeSpeedMove runs, while some weapons call TakeDamage
 * directly. The look belongs to the body of the current level, so its animator and object list are
 * cached and looked up again when that body changes.
 */
#include "game/towers/attacks/Cannon_Attack_Base.h"

#include "game/battle/interfaces/IHeart.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

namespace game::Cannon {

void Cannon_Attack_Base::Appear() {
  OnOffAnimationAttack(false);
  if (dataCannon) dataCannon->SetDamageWhenStart();
}

void Cannon_Attack_Base::TakeDamage(engine::GameObject* objTarget, float xDamage) {
  if (!objTarget || !objTarget->IsAlive() || !dataCannon) return;
  IHeart* heart = objTarget->GetComponent<IHeart>();
  if (!heart) return;
  // A terrain type set on the tower wins over the default one.
  TypeTerrain terrain =
      dataCannon->isTypeTerrainSeted ? dataCannon->typeTerrainSet : dataCannon->GetTypeTerrainDefault();
  // AddHeart adds, so the loss is passed as a negative number: damage 20 with xDamage 0.4 arrives
  // as -8.
  heart->AddHeart(terrain, -dataCannon->GetDamage(-1) * xDamage);
}

void Cannon_Attack_Base::HitByTypeAttack(engine::GameObject* target, float xDamage) {
  switch (typeAttack) {
    case TypeCannonAttack::OnlyRotateScaleBullet:
      return;
    case TypeCannonAttack::TakeDamage:
      TakeDamage(target, xDamage);
      return;
    case TypeCannonAttack::TakeSpeed:
      TakeSpeedMove(target, xDamage);
      return;
    default:
      TakeDamage(target, xDamage);
      TakeSpeedMove(target, xDamage);
      return;
  }
}

int Cannon_Attack_Base::levelAttackGunSpecial() const { return dataCannon ? dataCannon->levelAttackGunSpecial() : 3; }

void Cannon_Attack_Base::OnOffAnimationAttack(bool isOn) {
  if (!dataCannon) return;
  engine::GameObject* body = dataCannon->GetObjLevelCannon();
  // objLevelCannonOld tells which body the two cached handles belong to. A null body empties both,
  // and the steps below then do nothing.
  if (body != objLevelCannonOld.Get()) {
    animatorThis = body ? body->GetComponentInChildren<engine::Animator>(true) : nullptr;
    objAniOnOffScript = body ? body->GetComponent<GetObjToSetOnOff>() : nullptr;
    objLevelCannonOld = body;
  }
  if (engine::Animator* ani = animatorThis.Get()) {
    engine::Transform* parent = ani->transform->Parent();
    bool parentActive = !parent || parent->gameObject->ActiveInHierarchy();
    if (parentActive && ani->gameObject->ActiveSelf()) ani->SetBool("isGun", isOn);
  }
  if (GetObjToSetOnOff* list = objAniOnOffScript.Get()) {
    for (const auto& obj : list->lisObjToSetOnOff) {
      if (obj) obj->SetActive(isOn);
    }
  }
}

}  // namespace game::Cannon
