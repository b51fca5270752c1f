#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/heroes/TypeSkillHero.h"

namespace game {

class HeroMove;
class DataHeroInObj;

// A hero skill: cast at a point. The skills themselves derive from this.
class HeroSkillParent : public engine::Behaviour {
 public:
  virtual void AttackSkill(engine::Vector3 point, TypeSkillHero type) = 0;
};

// The hero's selection: the range circle while selected, and the orders given then.
class HeroCheckChoosed : public engine::Behaviour {
 public:
  float rateScale = 1.0f;
  engine::Handle<engine::GameObject> objRanger;
  engine::Handle<HeroMove> heroMoveScript;
  engine::Handle<HeroSkillParent> heroSkill1;
  engine::Handle<HeroSkillParent> heroSkill2;
  engine::Handle<DataHeroInObj> dataHero;
  bool isChoosed = false;

  void Start() override;

  void ChooseThis();
  // The selected-hero board closes unless the touch is on it; the circle hides.
  void ResetChoose();
  // Only while selected: fly to the point, then deselect.
  void ChoosePosInMap(engine::Vector3 point);
  void AttackSkill1(engine::Vector3 point);
  void AttackSkill2(engine::Vector3 point);
  // As if the move button had been picked.
  void ObjBtnChoosed(engine::GameObject* button);
  void OnOffRanger(bool on);
};

}  // namespace game
