#include "game/heroes/Sub_Hero.h"

#include "game/heroes/board/Sub_BoardHerroChoosed.h"

namespace game {

engine::Handle<Sub_Hero> Sub_Hero::instan;
bool Sub_Hero::isActionSkillHero = false;

void Sub_Hero::Awake() {
  if (!instan) instan = this;
}

void Sub_Hero::OnDestroy() {
  if (instan.Get() == this) {
    instan.Reset();
    isActionSkillHero = false;
  }
}

void Sub_Hero::ChooseThis() {
  isChoosed = true;
  if (engine::GameObject* r = objRanger.Get()) {
    const engine::Vector3 p = transform->Position();
    r->transform->SetPosition({p.x, p.y, r->transform->Position().z});
    r->SetActive(true);
  }
}

void Sub_Hero::ResetChoose() {
  if (Sub_BoardHerroChoosed* board = Sub_BoardHerroChoosed::instan.Get()) board->CheckOffBoard();
  isChoosed = false;
  if (engine::GameObject* r = objRanger.Get()) r->SetActive(false);
}

float Sub_Hero::GetRangerSkill(TypeSkillHero type) const {
  return type == TypeSkillHero::skill1 ? rangerSkill1 : rangerSkill2;
}

bool Sub_Hero::CheckIsPutOnLand(TypeGetDamage type) const {
  return type == TypeGetDamage::damageSkill1 ? isPutLandSkill1 : isPutLandSkill2;
}

void Sub_Hero::ChoosePosInMap(engine::Vector3 point) {
  if (!isChoosed) return;
  deleMoveToPosTarget.Invoke(point);
  ResetChoose();
}

void Sub_Hero::AttackSkill1(engine::Vector3 point) {
  timeSkillAttack = 0.0f;
  deleAttackSkill1.Invoke(point);
}

void Sub_Hero::AttackSkill2(engine::Vector3 point) {
  timeSkillAttack = 0.0f;
  deleAttackSkill2.Invoke(point);
}

}  // namespace game
