/*
 * Moves the battle camera with the held pointer, either as a pan or as a drift while something is
 * dragged on the map. On each permitted frame Update picks the mode, sets the press point, waits
 * for the pointer to travel far enough, then shifts the camera and clamps it. The camera is shared
 * with ZoomCamera, whose routines are stopped during a move so that the two don't pull it in
 * different directions.
 */
#include "game/battle/camera/MoveCamera_.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/battle/camera/ZoomCamera.h"
#include "game/foundation/startup/CameraUI.h"

namespace game {

void MoveCamera_::Start() {
  xScreen = static_cast<float>(engine::Screen::Width());
  yScreen = static_cast<float>(engine::Screen::Height());
}

bool MoveCamera_::IsInsideInnerRect(engine::Camera* cam, engine::Vector3 p) const {
  const float a = cam->OrthographicSize();
  const float w = xScreen, h = yScreen;
  // At size 9 on a 1600 by 900 screen with the default rate, hx is about 11.3 of the view's half
  // width of 16, and hy about 6.0 of its half height of 9. The band outside that is where drift
  // acts.
  const float hx = a * rateCheckMoveCannon * (w + w * 50.0f / h) / h;
  const float hy = a * rateCheckMoveCannon + 1.0f / (w * 50.0f / h);
  const engine::Vector3 c = cam->transform->Position();
  return std::fabs(p.x - c.x) <= hx && std::fabs(p.y - c.y) <= hy;
}

bool MoveCamera_::IsInPanArea(engine::Vector3 uiPoint) {
  engine::Transform* marker = tra_CheckMouse.Get();
  if (!marker) return true;
  pCheckMouse1 = marker->Position();
  const engine::Vector3 parent = marker->Parent() ? marker->Parent()->Position() : engine::Vector3();
  // A marker at (-8, 4) under a parent at (0, 1) mirrors to (8, -2). The min and max below let the
  // marker sit at whichever corner it likes.
  pCheckMouse3 = {2.0f * parent.x - pCheckMouse1.x, 2.0f * parent.y - pCheckMouse1.y, pCheckMouse1.z};
  pCheckMouse2 = {pCheckMouse1.x, pCheckMouse3.y, pCheckMouse1.z};
  pCheckMouse4 = {pCheckMouse3.x, pCheckMouse1.y, pCheckMouse1.z};
  return uiPoint.x >= std::min(pCheckMouse1.x, pCheckMouse3.x) &&
         uiPoint.x <= std::max(pCheckMouse1.x, pCheckMouse3.x) &&
         uiPoint.y >= std::min(pCheckMouse1.y, pCheckMouse3.y) && uiPoint.y <= std::max(pCheckMouse1.y, pCheckMouse3.y);
}

void MoveCamera_::Update() {
  if (!BattleCameraMayMove()) return;
  engine::Camera* cam = cameraZoomMove.Get();
  if (!cam) return;
  const engine::Vector2 m = engine::Input::MousePosition();
  const engine::Vector3 screen(m.x, m.y, 0.0f);
  const engine::Vector3 p = cam->ScreenToWorldPoint(screen);

  if (BattleDragUnderWay()) {
    if (IsInsideInnerRect(cam, p)) return;
    typeMoveCame = -1;
  } else {
    typeMoveCame = 1;
    engine::Camera* ui = camUI.Get() ? camUI.Get() : CameraUI::CamUI();
    const engine::Vector3 uiPoint = ui ? ui->ScreenToWorldPoint(screen) : screen;
    // This is tested on every pan frame, not just at the press, so a pan also pauses while the
    // pointer is outside the area.
    if (!IsInPanArea(uiPoint)) return;
  }

  const int touches = engine::Input::TouchCount();
  const bool held = engine::Input::GetMouseButton(0);
  // A change in the number of touches moves the pointer position abruptly. Taking a new press
  // point then keeps the camera from jumping when a second finger lands or lifts.
  if (engine::Input::GetMouseButtonDown(0) || (held && touches != touchCount)) {
    touchCount = touches;
    positionMouseDown = p;
    isMoveCamera = false;
  }
  if (touches > 1) return;

  if (held) {
    if (!isMoveCamera) {
      if (engine::Vector2::Distance({p.x, p.y}, {positionMouseDown.x, positionMouseDown.y}) > DragDistance()) {
        isMoveCamera = true;
        // Restarting from here keeps the distance spent on reaching the threshold from showing up
        // as a jump.
        positionMouseDown = p;
        if (ZoomCamera* zoom = ZoomCamera::instan.Get()) zoom->ResetClickZoom(p);
      }
    }
    if (isMoveCamera) {
      if (ZoomCamera* zoom = ZoomCamera::instan.Get()) {
        zoom->StopIEZoom();
        zoom->StopStartZoom();
      }
      if (!IsInside(cam)) {
        cam->transform->SetPosition(GetPosCameraCanUse(cam));
      } else {
        const engine::Vector3 c = cam->transform->Position();
        // A pan moves the camera against the pointer: pressed at x 3 and now at 5, it goes 2 left,
        // which puts the pressed world point back under the finger, so positionMouseDown needs no
        // update. Drift takes 2% of the way to the pointer per frame, and the factor -1 turns the
        // subtraction below into a move toward it.
        engine::Vector2 d = typeMoveCame == 1 ? engine::Vector2{p.x - positionMouseDown.x, p.y - positionMouseDown.y}
                                              : engine::Vector2{(p.x - c.x) * 0.02f, (p.y - c.y) * 0.02f};
        const float k = static_cast<float>(typeMoveCame);
        cam->transform->SetPosition({c.x - d.x * k, c.y - d.y * k, zCameraDefault});
      }
    }
  }
  if (engine::Input::GetMouseButtonUp(0)) isMoveCamera = false;
  PosCameraCanUse1(cam);
}

}  // namespace game
