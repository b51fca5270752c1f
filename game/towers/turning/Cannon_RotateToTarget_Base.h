#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/geometry/RotateToTargetParent.h"
#include "game/presentation/effects/shadow/Shadow.h"

namespace game::Cannon {

class Cannon_Control_Base;
class Cannon_Data_InObj;

// Drives a tower's fighting once per frame: turns the current level's turning part to
// the target the target choice found, takes an enemy wall in the line of fire as the
// target, and lets the tower attack once it faces a target within its attack range.
class Cannon_RotateToTarget_Base : public RotateToTargetParent {
 public:
  void Awake() override;
  void Update() override;

  // After an upgrade the new level's turning part takes the last heading.
  void WhenLevelUp();
  void SetNotRotate() { isNotRotate = true; }

  float speedRotate = 360.0f;
  std::vector<engine::Handle<engine::GameObject>> arr_ObjRotate;
  std::vector<EnemyShadow> arrEShadow;
  engine::Handle<Cannon_Control_Base> cannonControl;
  engine::Handle<Cannon_Data_InObj> dataCannon;
  std::vector<engine::Handle<Shadow>> arrShadowScript = std::vector<engine::Handle<Shadow>>(5);
  bool isNotRotate = false;
  engine::Handle<engine::GameObject> objTargetRotate;

 private:
  void StopAndClear();
  void PlaceShadow();
};

}  // namespace game::Cannon
