/*
 * Turns a drag release or a tap on a hero button into an order for the hero. Start settles which
 * object a drag moves, and the button's type then decides whether the point is a place to go or a
 * skill's target. Skill casts also restart the button's reload through the shared control.
 */
#include "game/heroes/buttons/BtnHeroOnToPlay.h"

#include "engine/core/Transform.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/buttons/BtnHeroControl.h"
#include "game/heroes/movement/ChooseHero.h"

namespace game {

namespace {

// Skills need a hero that is active in the scene, while move orders are passed on whenever a hero
// exists.
Sub_Hero* HeroInBattle() {
  Sub_Hero* hero = Sub_Hero::instan.Get();
  return hero && hero->gameObject->ActiveInHierarchy() ? hero : nullptr;
}

}  // namespace

void BtnHeroOnToPlay::Start() {
  // An object assigned beforehand is kept.
  if (objToSetPos) return;
  if (typeBtn == TypeBtnHero::normal) {
    if (HeroCheckPosMouse* pointer = HeroCheckPosMouse::instan.Get()) objToSetPos = pointer->gameObject;
    return;
  }
  if (transform->ChildCount() > 0) {
    objToSetPos = transform->GetChild(0)->gameObject;
    return;
  }
  engine::GameObject* pos = engine::GameObject::Create("PosSH");
  pos->transform->SetParent(transform, false);
  objToSetPos = pos;
}

void BtnHeroOnToPlay::ControlHeroInMap(engine::Vector3 point) {
  switch (typeBtn) {
    case TypeBtnHero::normal:
      if (Sub_Hero* hero = Sub_Hero::instan.Get()) hero->ChoosePosInMap(point);
      break;
    case TypeBtnHero::skill1:
      AttackSkill1(point);
      break;
    case TypeBtnHero::skill2:
      AttackSkill2(point);
      break;
    default:
      break;
  }
}

// The move button has no tap action, so any type but the two skills does nothing.
void BtnHeroOnToPlay::ControlHeroInMap() {
  if (typeBtn == TypeBtnHero::skill1) AttackSkill1(transform->Position());
  if (typeBtn == TypeBtnHero::skill2) AttackSkill2(transform->Position());
}

void BtnHeroOnToPlay::AttackSkill1(engine::Vector3 point) {
  Sub_Hero* hero = HeroInBattle();
  if (!hero) return;
  // The reload starts first, so LoadSkill1 judges the charge count as it stands before the hero's
  // cast.
  if (BtnHeroControl* control = BtnHeroControl::instan.Get()) control->LoadSkill1();
  hero->AttackSkill1(point);
}

void BtnHeroOnToPlay::AttackSkill2(engine::Vector3 point) {
  Sub_Hero* hero = HeroInBattle();
  if (!hero) return;
  if (BtnHeroControl* control = BtnHeroControl::instan.Get()) control->LoadSkill2();
  hero->AttackSkill2(point);
}

void BtnHeroOnToPlay::TutorialMoveHero(engine::GameObject* target) {
  if (!target) return;
  if (Sub_Hero* hero = Sub_Hero::instan.Get()) hero->ChoosePosInMap(target->transform->Position());
}

}  // namespace game
