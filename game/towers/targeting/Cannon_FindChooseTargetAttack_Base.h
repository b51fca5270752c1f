#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "game/towers/targeting/FindTargetParent.h"
#include "game/towers/targeting/TypeTarget.h"

namespace game::Cannon {

class Cannon_Control_Base;
class Cannon_Data_InObj;

// Keeps a tower's target filled: whenever the tower holds no live target within its
// turning range (and is neither upgrading nor being relocated) it chooses one, by the
// tower's target mode.
class Cannon_FindChooseTargetAttack_Base : public FindTargetParent {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  void ChoseNewTarget();
  void FindNewTargetWhenUpFinish() { ChoseNewTarget(); }

  engine::Handle<Cannon_Data_InObj> dataCannon;
  engine::Handle<Cannon_Control_Base> cannonControl;
  std::vector<engine::Handle<engine::Collider2D>> ListEnemyCollider;

 private:
  // Whether an enemy in the outer ring faces away from the tower: one unit along its own
  // x axis (rotation and mirroring included) lies farther from the tower than it does.
  bool FacesAway(const engine::GameObject* enemy) const;
  ObjRef Pick(const Colliders& list, TypeTarget mode, float range) const;
  Colliders scratch_;
};

}  // namespace game::Cannon
