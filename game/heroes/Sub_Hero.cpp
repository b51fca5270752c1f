/*
 * Passes calls on to the hero's data, selection, attack and appearance components, each held by a
 * handle that is tested on every call. Awake fills most of the handles, and a missing component
 * turns an order into nothing and a query into a neutral answer. Setters that change what the hero
 * may attack also drop its current target. The statics instan and isActionSkillHero are shared by
 * the whole battle and belong to the first hero that woke.
 */
#include "game/heroes/Sub_Hero.h"

#include "game/heroes/attack/HeroAttackParent.h"
#include "game/heroes/battle/DataHeroInObj.h"
#include "game/heroes/entry/HeroAppear.h"
#include "game/heroes/movement/HeroCheckChoosed.h"

namespace game {

engine::Handle<Sub_Hero> Sub_Hero::instan;
bool Sub_Hero::isActionSkillHero = false;

void Sub_Hero::Awake() {
  // The first hero to wake keeps the place; a later one does not replace it.
  if (!instan) instan = this;
  // The data comes from the static handle and not from this object, so DataHeroInObj::instan has
  // to be set before this runs. If it is empty, dataHero stays null and the queries answer their
  // neutral values.
  dataHero = DataHeroInObj::instan;
  if (DataHeroInObj* data = dataHero.Get()) data->SetTypeTerrainDefault();
  heroCheckChooseScript = gameObject->GetComponent<HeroCheckChoosed>();
  // A component set beforehand is kept, and the object's own one is looked up only when none was
  // given.
  if (!heroAppearScript) heroAppearScript = gameObject->GetComponent<HeroAppear>();
}

void Sub_Hero::OnDestroy() {
  // Only the registered hero clears the shared state, so removing a duplicate leaves the real hero
  // and its active skill alone.
  if (instan.Get() == this) {
    instan.Reset();
    isActionSkillHero = false;
  }
}

float Sub_Hero::GetDamage(engine::GameObject* /*objOffAppterGetDamage*/) {
  const DataHeroInObj* data = dataHero.Get();
  // xDamage scales the plain attack alone: a damage of 200 with xDamage 1.5 gives 300.
  return data ? data->GetDamage() * xDamage : 0.0f;
}

TypeDamageAttack Sub_Hero::GetTypeDamageAttack() {
  const DataHeroInObj* data = dataHero.Get();
  return data ? data->GetTypeDamageAttack() : TypeDamageAttack::pk_Heart;
}

TypeTerrain Sub_Hero::GetTypeTerrain() {
  const DataHeroInObj* data = dataHero.Get();
  // Without data every terrain is open, the opposite of the zero that the damage queries return.
  return data ? data->typeTerrain : TypeTerrain(true, true, true);
}

float Sub_Hero::GetDamage(TypeGetDamage type) {
  const DataHeroInObj* data = dataHero.Get();
  if (!data) return 0.0f;
  switch (type) {
    case TypeGetDamage::damageHero:
      // Goes through the other overload so that xDamage is applied. The skill damages below are
      // returned as the data gives them.
      return GetDamage(nullptr);
    case TypeGetDamage::damageSkill1:
      return data->GetDamageSkill1();
    default:
      return data->GetDamageSkill2();
  }
}

void Sub_Hero::MinusHeartTarget(TypeSkillHero type, engine::GameObject* target) {
  const DataHeroInObj* data = dataHero.Get();
  HeroAttackParent* attack = heroAttackParentScript.Get();
  // Both are needed: the data supplies the amount and the attack component delivers it. Awake does
  // not fill heroAttackParentScript, so hits do nothing until it is set.
  if (!data || !attack) return;
  // The attack damage is the starting value and stays in force for TypeSkillHero::none.
  float damage = data->GetDamage();
  if (type == TypeSkillHero::skill1) damage = data->GetDamageSkill1();
  if (type == TypeSkillHero::skill2) damage = data->GetDamageSkill2();
  attack->MinusHeartTarget(damage, target);
}

// Changes the hero's live terrain set, the one GetTypeTerrain reports. The target is dropped
// because it may stand on a terrain that was just switched off; the sea and fly setters follow the
// same rule.
void Sub_Hero::SetOnOffTerrainLand(bool on) {
  if (DataHeroInObj* data = dataHero.Get()) data->typeTerrain.isLand = on;
  SetTargetAttackNull();
}

void Sub_Hero::SetOnOffTerrainSea(bool on) {
  if (DataHeroInObj* data = dataHero.Get()) data->typeTerrain.isSea = on;
  SetTargetAttackNull();
}

void Sub_Hero::SetOnOffTerrainFly(bool on) {
  if (DataHeroInObj* data = dataHero.Get()) data->typeTerrain.isFly = on;
  SetTargetAttackNull();
}

void Sub_Hero::SetTypeFindTarget(TypeTargetFind type) {
  if (DataHeroInObj* data = dataHero.Get()) data->typeFindTarget = type;
  // The held target was picked under the old search type, so it is dropped and a new one has to be
  // found.
  SetTargetAttackNull();
}

void Sub_Hero::SetTargetAttackNull() {
  // Clears only the reference; the target object itself is not touched.
  if (DataHeroInObj* data = dataHero.Get()) data->objTargetToAttack.Reset();
}

engine::GameObject* Sub_Hero::GetObjTarget() const {
  const DataHeroInObj* data = dataHero.Get();
  // Null both when there is no data and when the hero has no target, so callers must test the
  // result.
  return data ? data->objTargetToAttack.Get() : nullptr;
}

void Sub_Hero::SetIsActionHero(bool on) {
  if (DataHeroInObj* data = dataHero.Get()) data->isAction = on;
}

void Sub_Hero::SetX2SpeedMove(bool on) {
  if (DataHeroInObj* data = dataHero.Get()) data->isX2Speed = on;
}

int Sub_Hero::GetIndexHero() const {
  const DataHeroInObj* data = dataHero.Get();
  return data ? data->indexHerro : 0;
}

void Sub_Hero::AddHeart(TypeTerrain /*typeTerrain*/, float minusHeart) {
  // The amount is passed on with its sign unchanged, despite the parameter's name.
  if (DataHeroInObj* data = dataHero.Get()) data->AddHeart(minusHeart);
}

float Sub_Hero::GetHeart() {
  const DataHeroInObj* data = dataHero.Get();
  return data ? data->GetHeart() : 0.0f;
}

void Sub_Hero::SetHeartDefault() {
  if (DataHeroInObj* data = dataHero.Get()) data->SetHeartDefault();
}

int Sub_Hero::GetNumberMaxSkill(TypeSkillHero type) const {
  const DataHeroInObj* data = dataHero.Get();
  return data ? data->GetNumberMaxSkill(type) : 0;
}

float Sub_Hero::GetRangerSkill(TypeSkillHero type) const {
  const DataHeroInObj* data = dataHero.Get();
  return data ? data->GetRangerSkill(type) : 0.0f;
}

bool Sub_Hero::CheckIsPutOnLand(TypeGetDamage type) const {
  const DataHeroInObj* data = dataHero.Get();
  // No data counts as not placeable on land.
  return data && data->IsCheckPutLand(type);
}

// The four timing queries return 0 without data, so a caller that divides by one of them needs its
// own check.
float Sub_Hero::GetTimeAttackSkill1() const { return dataHero ? dataHero->GetTimeAttackSkill1() : 0.0f; }
float Sub_Hero::GetTimeLoadSkill1() const { return dataHero ? dataHero->GetTimeLoadSkill1() : 0.0f; }
float Sub_Hero::GetTimeAttackSkill2() const { return dataHero ? dataHero->GetTimeAttackSkill2() : 0.0f; }
float Sub_Hero::GetTimeLoadSkill2() const { return dataHero ? dataHero->GetTimeLoadSkill2() : 0.0f; }

TypeClickSkill Sub_Hero::GetTypeClickBtnSkill1() const {
  return dataHero ? dataHero->GetTypeClickSkill1() : TypeClickSkill::oneClickUse;
}

TypeClickSkill Sub_Hero::GetTypeClickBtnSkill2() const {
  return dataHero ? dataHero->GetTypeClickSkill2() : TypeClickSkill::oneClickUse;
}

void Sub_Hero::AttackSkill1(engine::Vector3 point) {
  // Progress goes back to 0 before the cast is handed over, so the new skill does not start with
  // the progress of the last one. This happens even when no selection component is there.
  timeSkillAttack = 0.0f;
  if (HeroCheckChoosed* choose = heroCheckChooseScript.Get()) choose->AttackSkill1(point);
}

void Sub_Hero::AttackSkill2(engine::Vector3 point) {
  timeSkillAttack = 0.0f;
  if (HeroCheckChoosed* choose = heroCheckChooseScript.Get()) choose->AttackSkill2(point);
}

void Sub_Hero::ChoosePosInMap(engine::Vector3 point) {
  if (HeroCheckChoosed* choose = heroCheckChooseScript.Get()) choose->ChoosePosInMap(point);
}

void Sub_Hero::ChooseThis() {
  if (HeroCheckChoosed* choose = heroCheckChooseScript.Get()) choose->ChooseThis();
}

void Sub_Hero::ResetChoose() {
  if (HeroCheckChoosed* choose = heroCheckChooseScript.Get()) choose->ResetChoose();
}

bool Sub_Hero::IsChoosed() const {
  const HeroCheckChoosed* choose = heroCheckChooseScript.Get();
  // A hero without a selection component counts as not chosen.
  return choose && choose->isChoosed;
}

void Sub_Hero::FixHeart(const std::function<void(bool)>& callBack) {
  if (DataHeroInObj* data = dataHero.Get()) {
    // With data the callback is handed on and the answer comes from there. Without data it is
    // called at once with false, so the caller is not left waiting; an empty callback is skipped.
    data->FixHeart(callBack);
  } else if (callBack) {
    callBack(false);
  }
}

void Sub_Hero::Appear(engine::Vector3 posAppear) {
  if (HeroAppear* appear = heroAppearScript.Get()) appear->Appear(posAppear);
}

}  // namespace game
