#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/foundation/geometry/RotateToTargetParent.h"

namespace game {

class HeroFindTarget;
class HeroAttackParent;

// The turret a skill drops on the map: it finds its own target, turns to it and fires, on
// its own (no shared target with the hero, no idle marker).
class BulletHeroRotate : public RotateToTargetParent {
 public:
  float speedRotate = 300.0f;
  engine::Handle<HeroFindTarget> findTargetToGunScript;
  engine::Handle<HeroAttackParent> attackSript;
  engine::Handle<engine::GameObject> objToAttack;
  engine::Handle<engine::GameObject> objToRotate;
  // What turns; the turret's own object when none is given.
  engine::Handle<engine::GameObject> objRotate;
  engine::Handle<engine::Transform> traShadow;
  // A holder on a build spot that the turret follows.
  engine::Handle<engine::GameObject> objToSetPos;

  void Start() override;
  void Update() override;
  // Frees the shadow; with a parent, the turret follows a new "ObjToSetPos" holder made
  // under it at the point.
  void SetPosThis(engine::GameObject* parent, engine::Vector3 point);
  void StopAttack();

 private:
  engine::Vector3 shadowOffset_;
};

}  // namespace game
