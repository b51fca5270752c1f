#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/heroes/MoveCircleTypeRocket.h"

namespace game {

class HeroRotateToTarget;

// The hero's curved flight: while it flies it neither turns nor shoots; a skill that takes
// the hero over ends a flight where it is; after 3 s without a flight or a target a
// marker grows under it.
class HeroMove : public MoveCircleTypeRocket {
 public:
  engine::Handle<HeroRotateToTarget> heroRotateScript;
  // The drawn body; the shadow follows its x scale against scaleMax.
  engine::Handle<engine::Transform> traObjHeroAnimation;
  engine::Handle<engine::Transform> traShadow;
  engine::Handle<engine::GameObject> objAppearWhenHeroIdle;
  float scaleMax = 1.0f;
  std::function<void()> callBackWhenMoveFinish;
  bool isStopMoveWhenDie = false;
  float zScale = 0.0f;

  void Start() override;
  void Update() override;

  void MoveToPosTarget(engine::Vector3 pTarget) override;
  // The same, with an action for the end of this flight only.
  void MoveToPosTarget(engine::Vector3 pTarget, std::function<void()> callBack);
  int GetSpeedMove() override;
  void WhenMoving() override;
  void MoveFinish() override;

  void StartAppearIdle();
  void StopAppearIdle();

  static constexpr float kIdleSeconds = 3.0f;
  static constexpr float kIdleGrowPerFrame = 0.06f;

 private:
  void BeginOrder();
  engine::Routine AppearIdle();
  engine::Routine ShrinkIdle();
  engine::RoutineHandle corAppearIdle_;
  engine::RoutineHandle corShrink_;
  bool isIdleWaiting_ = false;
};

}  // namespace game
