/*
 * Keeps whether the hero is selected and passes orders on to the move and skill scripts.
 * ChooseThis turns selection on, and ChoosePosInMap uses it up: one flight, then ResetChoose. The
 * skill calls do not look at isChoosed, so the caller decides when they are allowed.
 */
#include "game/heroes/movement/HeroCheckChoosed.h"

#include "game/heroes/battle/DataHeroInObj.h"
#include "game/heroes/board/Sub_BoardHerroChoosed.h"
#include "game/heroes/movement/ChooseHero.h"
#include "game/heroes/movement/HeroMove.h"

namespace game {

void HeroCheckChoosed::Start() {
  dataHero = DataHeroInObj::instan;
  if (!heroMoveScript) heroMoveScript = gameObject->GetComponent<HeroMove>();
  if (engine::GameObject* r = objRanger.Get(); r && rateScale != 0.0f) {
    // A ranger of 3 with a rateScale of 2 gives a circle scale of 1.5. This script sets the size
    // only here, not when ranger changes later.
    const float s = DataHeroInObj::intityHero.ranger / rateScale;
    r->transform->SetLocalScale({s, s, 1.0f});
  }
}

void HeroCheckChoosed::ChooseThis() {
  isChoosed = true;
  OnOffRanger(true);
}

void HeroCheckChoosed::ResetChoose() {
  if (Sub_BoardHerroChoosed* board = Sub_BoardHerroChoosed::instan.Get()) board->CheckOffBoard();
  isChoosed = false;
  OnOffRanger(false);
}

void HeroCheckChoosed::ChoosePosInMap(engine::Vector3 point) {
  if (!isChoosed) return;
  if (HeroMove* move = heroMoveScript.Get()) move->MoveToPosTarget(point);
  ResetChoose();
}

void HeroCheckChoosed::AttackSkill1(engine::Vector3 point) {
  if (HeroSkillParent* skill = heroSkill1.Get()) skill->AttackSkill(point, TypeSkillHero::skill1);
}

void HeroCheckChoosed::AttackSkill2(engine::Vector3 point) {
  if (HeroSkillParent* skill = heroSkill2.Get()) skill->AttackSkill(point, TypeSkillHero::skill2);
}

void HeroCheckChoosed::ObjBtnChoosed(engine::GameObject* /*button*/) {
  // No button is passed, so ChooseHeroMove falls back to its own object.
  if (ChooseHero* move = ChooseHero::instan.Get()) move->ChooseHeroMove(nullptr);
}

void HeroCheckChoosed::OnOffRanger(bool on) {
  engine::GameObject* r = objRanger.Get();
  if (on) {
    const engine::Vector3 p = transform->Position();
    if (r) r->transform->SetPosition({p.x, p.y, r->transform->Position().z});
    // Showing the circle also levels the hero: the x and y tilt go to zero and the heading about z
    // stays.
    const engine::Vector3 e = transform->EulerAngles();
    transform->SetEulerAngles({0.0f, 0.0f, e.z});
  }
  if (r) r->SetActive(on);
}

}  // namespace game
