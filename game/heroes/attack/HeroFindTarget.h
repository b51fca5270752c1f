#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/heroes/TypeSkillHero.h"
#include "game/towers/targeting/FindTargetParent.h"

namespace game {

// The hero's target finder: the hero's mode, and the hero's range and terrains or those
// of the skill that placed the finder.
class HeroFindTarget : public FindTargetParent {
 public:
  TypeObj typeFindTarget = TypeObj::hero;

  void Start() override { SetRanger(); }
  engine::GameObject* FindTarget();
  void SetRanger();
};

// An extra gun's finder: the hero's range, every terrain, its own mode.
class ChildrenFindTarget : public FindTargetParent {
 public:
  engine::GameObject* FindTarget();
};

}  // namespace game
