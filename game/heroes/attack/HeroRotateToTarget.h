#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/geometry/RotateToTargetParent.h"

namespace game {

class HeroFindTarget;
class HeroAttackParent;
class DataHeroInObj;
class HeroMove;

// Finds the hero's target, turns the hero to it and, once aimed and in range, fires the
// attack at it or at an enemy wall in the line of fire.
class HeroRotateToTarget : public RotateToTargetParent {
 public:
  float speedRotate = 300.0f;
  engine::Handle<HeroFindTarget> findTargetToGunScript;
  engine::Handle<HeroAttackParent> attackSript;
  engine::Handle<engine::GameObject> objToAttack;
  engine::Handle<engine::GameObject> objToRotate;
  // What turns; the hero itself when none is given.
  engine::Handle<engine::GameObject> objRotate;
  engine::Handle<DataHeroInObj> dataHero;
  engine::Handle<HeroMove> heroMoveScript;

  void Start() override;
  void Update() override;
  void StopAttack();

 private:
  // The wall between the hero and the target, or the target.
  engine::GameObject* WallOr(engine::GameObject* target) const;
};

}  // namespace game
