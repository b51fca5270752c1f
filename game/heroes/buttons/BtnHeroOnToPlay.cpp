#include "game/heroes/buttons/BtnHeroOnToPlay.h"

#include "engine/core/Transform.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/movement/ChooseHero.h"

namespace game {

void BtnHeroOnToPlay::Start() {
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
  Sub_Hero* hero = Sub_Hero::instan.Get();
  if (!hero) return;
  switch (typeBtn) {
    case TypeBtnHero::normal:
      hero->ChoosePosInMap(point);
      break;
    case TypeBtnHero::skill1:
      hero->AttackSkill1(point);
      break;
    default:
      hero->AttackSkill2(point);
      break;
  }
}

}  // namespace game
