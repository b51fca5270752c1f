#pragma once

#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

// The map-screen tutorial: leads a new player once through the loadout board (machine gun,
// slow tower, unlock and level it, use it, an item, Play). A blocker leaves only the step's
// control pressable and a hand points at it. "CheckTutorial" = 1 marks it done.
class Tutorial_ChooseMap : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> traHand;
  engine::Handle<engine::Animator> aniHand;
  float speedMoveHand = 0.1f;

  engine::Handle<engine::Transform> posBtnMachineGun;
  engine::Handle<engine::GameObject> objOnlyClickMachineGun;
  engine::Handle<engine::Transform> posBtnSlow;
  engine::Handle<engine::GameObject> objOnlyClickSlow;
  engine::Handle<engine::Transform> posUnlockOrUpCannon;
  engine::Handle<engine::GameObject> objOnlyClickUnlockOrUp;
  engine::Handle<engine::Transform> posUseItem;
  engine::Handle<engine::GameObject> objOnlyClickItem;
  engine::Handle<engine::Transform> posBtnPlay;
  engine::Handle<engine::GameObject> objOnlyClickPlay;

  int indexNext = -1;
  std::vector<std::function<void()>> lisActionTutorial;
  engine::RoutineHandle corMoveHand;

  static engine::Handle<Tutorial_ChooseMap> instan;

  static constexpr const char* kKeyCheckTutorial = "CheckTutorial";
  static constexpr const char* kHandClick = "isClick";
  // Seconds after the screen opens before the tutorial decides, and before its hand shows.
  static constexpr float kDelayStart = 0.2f;
  static constexpr float kDelayHand = 4.0f;

  // True while the tutorial has not been completed.
  static bool IsTutorialChooseMap();
  static void SetTutorialChooseMapFinish();
  // Advances the running tutorial; nothing when none runs.
  static void ClickOkayStatic();

  void Start() override;
  void OnDestroy() override;

  void ClickOkay();
  void SetOnOnlyClick(engine::GameObject* blocker);
  void MoveHandToPos(engine::Transform* target, float delay);
  void DelayOnTraHandStart();

 private:
  void CheckStart();
  void BuildSteps();
  void ShowHand(bool isOn);
  void SetHandClick(bool isClick);
  engine::Routine MoveHandToPosIE(engine::Handle<engine::Transform> target, float delay);
  engine::Routine DelaySetPosTraHandIE(engine::Handle<engine::Transform> target, float delay);
};

}  // namespace game
