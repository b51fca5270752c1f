#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

class LoadToBtnCanUse;

// Which hero button this is; normal is the move button.
enum class TypeBtnHero { skill1 = 0, skill2 = 1, normal = 2, none = 3 };

// One hero button of the battle bar. The placing drags its objToSetPos and calls it back
// with the release point; a skill's tap button casts at its own place.
class BtnHeroOnToPlay : public engine::Behaviour {
 public:
  TypeBtnHero typeBtn = TypeBtnHero::normal;
  engine::Handle<LoadToBtnCanUse> loadScript;
  // What the placing drags: the hero's move pointer for the move button; for a skill
  // button its first child, or a new empty "PosSH" when it has none.
  engine::Handle<engine::GameObject> objToSetPos;

  void Start() override;
  // The release of a drag: normal flies the hero there, a skill casts there.
  void ControlHeroInMap(engine::Vector3 point);
  // The tap of a tap button: a skill casts at the button's own position.
  void ControlHeroInMap();
  // Only while the hero is in the battle: the skill's reload restarts, then it casts.
  void AttackSkill1(engine::Vector3 point);
  void AttackSkill2(engine::Vector3 point);
  // The first battle's guide walks the hero to the target.
  void TutorialMoveHero(engine::GameObject* target);
};

}  // namespace game
