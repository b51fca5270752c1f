#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace game {

// Which hero button this is; normal is the move button.
enum class TypeBtnHero { skill1 = 0, skill2 = 1, normal = 2, none = 3 };

// One hero button of the battle bar: the placing drags its objToSetPos and calls it back
// with the release point. Only what the placing needs is here so far.
class BtnHeroOnToPlay : public engine::Behaviour {
 public:
  TypeBtnHero typeBtn = TypeBtnHero::normal;
  // What the placing drags: the hero's move pointer for the move button; for a skill
  // button its first child, or a new empty "PosSH" when it has none.
  engine::Handle<engine::GameObject> objToSetPos;

  void Start() override;
  // normal: the hero flies to the point; a skill: cast at the point.
  void ControlHeroInMap(engine::Vector3 point);
};

}  // namespace game
