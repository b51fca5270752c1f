#pragma once

#include "engine/core/Routine.h"
#include "game/battle/camera/CondisionZoomMoveCamera.h"

namespace game {

// The battle camera's zoom: two-finger pinch, a double tap on empty ground, and the glide
// out to the widest view at the start of a battle.
class ZoomCamera : public CondisionZoomMoveCamera {
 public:
  static engine::Handle<ZoomCamera> instan;

  float speedZoom = 0.6f;
  float speedZoomSmoot = 0.08f;
  float minZoomSize = 1.0f;
  bool isClickDoubleZoom = true;
  bool isZoomWhenStartGame = true;
  float timeDelayZoomWhenStartGame = 1.0f;
  float timeCheckClick = 1.0f;

  float timeDelayWhenStart = 0.0f;
  float zoomSizeMiddle = 0.0f;
  engine::RoutineHandle IeZoomStart;
  bool isClickZoom = false;
  engine::Vector3 posMouseDownClick;
  // 0 none, 1 a first tap waits, 2 a second press near it.
  int indexClick = 0;
  float timeClick2 = 0.0f;
  bool isPressOnSomething = false;
  float zoomSizeOld = -1.0f;
  engine::RoutineHandle corZoomSmoot;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

  // isZoomIn true means a larger view. A pinch needs two live touches.
  void StartZoomCameraSmoot(bool isZoomIn, engine::Vector3 mouse, engine::Vector3 posInputMousePosition, float delta);
  void StopIEZoom();
  void StopStartZoom();
  // Forgets a first tap.
  void ResetClickZoom(engine::Vector3 p);

 private:
  void CheckDoubleClick();
  engine::Routine ZoomCameraTypeSmoot(bool isZoomIn, engine::Vector3 mouse, engine::Vector3 screen, float delta,
                                      bool isDoubleTap);
  engine::Routine ZoomCameraWhenStart(bool isTutorial);
};

// Whether the battle camera may follow the finger this frame: not during the first-battle
// tutorial, a camera shake or an open popup.
bool BattleCameraMayMove();
// Whether a drag of the battle is under way: a placing, a tower move or a skill aiming.
bool BattleDragUnderWay();

}  // namespace game
