#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class CreatObjBase;
class ChooseObjOnToPlayPutMap;

// The first-battle tutorial of map 1 at normal: move the hero, take the machine gun, build it
// on its spot, choose it, switch on its automatic hellfire and level it up. A circle marks the
// control, a hand shows the gesture and only the current step's click zone takes input. It
// keeps no stored mark: it applies again in every such battle until finished or skipped there.
class Tutorial_PlayGame : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> traHand;
  engine::Handle<engine::Animator> aniHand;
  engine::Handle<engine::Transform> traCircle;
  engine::Handle<engine::Camera> camUI;
  engine::Handle<engine::Camera> camMove;
  engine::Handle<engine::GameObject> objCheckPutCannon;
  engine::Handle<engine::SpriteRenderer> srRangerCannon;
  // [0] the tower can be put here, [1] it cannot.
  std::array<engine::Color, 2> arrColorRangerCannon{engine::Color(1, 1, 1, 0.5f), engine::Color(1, 0, 0, 0.5f)};

  // The click zones of the steps.
  engine::Handle<engine::Transform> posBtnHero;
  engine::Handle<engine::Transform> posTargetHeroMove;
  engine::Handle<engine::Transform> posBtnCannonMachineGun;
  engine::Handle<engine::Transform> posPutCannon1;
  engine::Handle<engine::Transform> posClickCannon1;
  engine::Handle<engine::Transform> posAutoHellfire;
  engine::Handle<engine::Transform> posPutUplevelCannon;

  bool isPuttingCannon = false;
  std::vector<std::function<void()>> lisActionTutorial;
  engine::RoutineHandle moveHandIE;

  static engine::Handle<Tutorial_PlayGame> instan;
  // The current step; -1 before the first one and once the scene has ended.
  static int indexNext;
  // Finished in this battle. True while no battle's tutorial lives, so nothing applies.
  static bool isTutoFinish;
  // The current press started inside the current click zone.
  static bool isTutorialClickOk;

  static constexpr const char* kHandClick = "isClick";
  // How near the dragged tower must come to its spot.
  static constexpr float kNearSpot = 0.5f;

  // Map 1 (the stored map to play) at difficulty 1, not finished in this battle.
  static bool IsTutorialPlayGame();
  static int indexTutorial() { return indexNext; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ClickOkay();
  void FinishTutorialPlayGame();
  void OnOffThis(bool isOn);
  void SetOnCheckPutCannon(bool isOn);
  void SetOnOnlyClick(engine::Transform* zone);
  void SetOnAndMoveHand(engine::Transform* target, bool isPosInCamUI, bool isMoveHand);
  // Where the interface layer shows a battle-map position.
  engine::Vector3 PosCovertToCamUI(engine::Vector3 mapPosition) const;
  void SetActiveCircleParent(bool isOn);
  void StepClick() {}

 private:
  void BuildSteps();
  void PutCircle(engine::Vector3 at);
  void Step(engine::Transform* zone, bool isPosInCamUI, bool isMoveHand);
  engine::Routine MoveHandToPos(engine::Handle<engine::Transform> target, bool isPosInCamUI, bool isMoveHand);
  void ShowHand(bool isOn);
  void UpdateMarker();
};

// A round click zone of one step: a press inside it releases the taps, a release runs its
// events.
class Tutorial_ClickNotBox : public engine::Behaviour {
 public:
  float rangerCheckClik = 1.0f;
  engine::Handle<engine::Camera> cam;
  // The zone also needs a chosen tower.
  bool isCheckClickCannon = false;
  engine::Event<> evenClick;

  void Update() override;
};

// The choose-the-tower step: advances once a tower is chosen.
class TutorialBtnChooseCannon : public engine::Behaviour {
 public:
  engine::Handle<Tutorial_PlayGame> tutoScript;
  void ChooseThis();
};

// The build-spot step: builds the tutorial tower unless one already stands, then advances.
class Tutorial_PosPutCannon : public engine::Behaviour {
 public:
  engine::Handle<Tutorial_PlayGame> tutoScript;
  engine::Handle<CreatObjBase> creatObjScript;
  void ChooseThis();
  // Whether a tower stands on the battle map.
  static bool IsCannonStanding();
};

// The machine-gun step: starts placing from the battle bar's first tower button.
class Tutorial_StepClickBtnMachineGun : public engine::Behaviour {
 public:
  engine::Handle<ChooseObjOnToPlayPutMap> chooseObjScript;
  engine::Handle<engine::Transform> traParentBtnCannon;
  static engine::Handle<Tutorial_StepClickBtnMachineGun> instan;

  void Awake() override;
  void OnDestroy() override;
  void WhenClickCannon();
};

// The guiding arrow from the machine-gun button to the build spot.
class DirectSprite : public engine::Behaviour {
 public:
  engine::Handle<engine::Transform> posPutCannon;
  engine::Handle<engine::Transform> posBtn;
  engine::Handle<engine::Camera> camUI;
  engine::Handle<engine::Camera> camMove;

  void OnEnable() override;
};

}  // namespace game
