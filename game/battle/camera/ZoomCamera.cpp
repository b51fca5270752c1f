/*
 * Turns touches into routines that ease the battle camera's orthographic size while holding its
 * centre within the map. Update and CheckDoubleClick read the input and call StartZoomCameraSmoot,
 * which stops whatever zoom is running before it starts another. The opening glide is launched by
 * Start and gives way to a player's zoom or pan. Both routines notify SpaceShipMap1 when they get
 * to their end, since its landing waits on the camera.
 */
#include "game/battle/camera/ZoomCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "game/battle/SpaceShipMap1.h"
#include "game/battle/input/CheckClickDownBtnWhenPlayGame.h"
#include "game/battle/placing/Sub_CreatNewObj.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/heroes/Sub_Hero.h"
#include "game/presentation/effects/shake/VibrateCamera.h"
#include "game/presentation/guide/Sub_Talk.h"
#include "game/presentation/guide/Tutorial_PlayGame.h"
#include "game/towers/relocation/CheckCannonChangPos.h"

namespace game {

bool BattleCameraMayMove() {
  return !Tutorial_PlayGame::IsTutorialPlayGame() && !VibrateCamera::IsVibrating() &&
         ControlClickPobup::GetPobupDisplaying() == TypePobup::None;
}

bool BattleDragUnderWay() {
  // The relocation's own flag: the panel's copy is missing when the panel is.
  return Sub_CreatNewObj::isPuttingObj || CheckCannonChangPos::isChangingPositionCannon || Sub_Hero::isActionSkillHero;
}

engine::Handle<ZoomCamera> ZoomCamera::instan;

void ZoomCamera::Awake() {
  // The base step computes maxZoomSize, which Start needs for the middle size.
  CondisionZoomMoveCamera::Awake();
  if (!instan) instan = this;
}

void ZoomCamera::OnDestroy() {
  // Only the registered instance clears the handle, so destroying a duplicate leaves the first one
  // in place.
  if (instan.Get() == this) instan.Reset();
}

void ZoomCamera::Start() {
  // The middle decides which way a double tap goes: with limits 1 and 9 it is 5, so a tap at size
  // 4 widens the view and one at size 6 closes in.
  zoomSizeMiddle = (maxZoomSize + minZoomSize) / 2.0f;
  const bool tutorial = Tutorial_PlayGame::IsTutorialPlayGame();
  if (tutorial || isZoomWhenStartGame) {
    timeDelayWhenStart = tutorial ? 0.0f : timeDelayZoomWhenStartGame;
    IeZoomStart = StartRoutine(ZoomCameraWhenStart(tutorial));
  }
}

void ZoomCamera::Update() {
  if (!BattleCameraMayMove()) return;
  engine::Camera* cam = cameraZoomMove.Get();
  if (!cam) return;
  if (isClickDoubleZoom) CheckDoubleClick();
  if (engine::Input::TouchCount() == 2) {
    const engine::Touch t0 = engine::Input::GetTouch(0);
    const engine::Touch t1 = engine::Input::GetTouch(1);
    const engine::Vector2 p0{t0.position.x - t0.deltaPosition.x, t0.position.y - t0.deltaPosition.y};
    const engine::Vector2 p1{t1.position.x - t1.deltaPosition.x, t1.position.y - t1.deltaPosition.y};
    // The previous gap between the fingers minus the present one: positive when they close, which
    // widens the view. A gap shrinking from 300 to 274.64 gives 2, which the routine turns into a
    // step of 6.
    const float delta =
        (engine::Vector2::Distance(p0, p1) - engine::Vector2::Distance(t0.position, t1.position)) / 12.68f;
    if (delta != 0.0f) {
      const engine::Vector2 m = engine::Input::MousePosition();
      const engine::Vector3 screen(m.x, m.y, 0.0f);
      StartZoomCameraSmoot(delta > 0.0f, cam->ScreenToWorldPoint(screen), screen, delta);
    }
  }
  PosCameraCanUse1(cam);
}

void ZoomCamera::CheckDoubleClick() {
  engine::Camera* cam = cameraZoomMove.Get();
  const engine::Vector2 m = engine::Input::MousePosition();
  const engine::Vector3 screen(m.x, m.y, 0.0f);
  const bool down = engine::Input::GetMouseButtonDown(0);
  const bool up = engine::Input::GetMouseButtonUp(0);
  // The window runs on real time: a paused battle must not hold a first tap open for ever.
  if (indexClick == 1 && engine::Time::RealtimeSinceStartup() > timeClick2) indexClick = 0;
  if (!down && !up) return;
  const engine::Vector3 p = cam->ScreenToWorldPoint(screen);
  const engine::Ray ray = cam->ScreenPointToRay(screen);
  // Only empty ground takes a double tap. A press that began on something (an entry arrow
  // that hides itself when tapped, a button) stays a tap on it when it is let go.
  const bool onSomething = engine::Physics::Raycast(ray) || engine::Physics2D::GetRayIntersection(ray);
  if (down) isPressOnSomething = onSomething;
  if (onSomething || (up && isPressOnSomething)) {
    if (up) isPressOnSomething = false;
    ResetClickZoom(p);
    return;
  }
  const float near = DragDistance();
  if (down) {
    isClickZoom = false;
    // A second press near the first moves on to 2. One too far away is not wasted: it becomes the
    // press of a new first tap.
    if (indexClick == 1) {
      if (engine::Vector2::Distance({p.x, p.y}, {posMouseDownClick.x, posMouseDownClick.y}) <= near) {
        indexClick = 2;
      } else {
        indexClick = 0;
        posMouseDownClick = p;
      }
    } else {
      posMouseDownClick = p;
    }
  }
  if (up) {
    // A release far from its press was a drag, so it ends the sequence instead of counting as a
    // tap.
    if (engine::Vector2::Distance({p.x, p.y}, {posMouseDownClick.x, posMouseDownClick.y}) <= near) {
      if (indexClick == 2) {
        indexClick = 0;
        // Must be set before the call, because StartZoomCameraSmoot tells a double tap from a
        // pinch by this flag and clears it afterwards.
        isClickZoom = true;
        StartZoomCameraSmoot(cam->OrthographicSize() < zoomSizeMiddle, p, screen, speedZoom);
      } else if (indexClick == 0) {
        indexClick = 1;
        // With the default of 1 s, a first tap released at 10.0 needs its second press by 11.0.
        // Once that press sets indexClick to 2, the expiry test no longer applies, so the release
        // may come later.
        timeClick2 = engine::Time::RealtimeSinceStartup() + timeCheckClick;
      }
    } else {
      indexClick = 0;
    }
  }
}

void ZoomCamera::StartZoomCameraSmoot(bool isZoomIn, engine::Vector3 mouse, engine::Vector3 posInputMousePosition,
                                      float delta) {
  const bool doubleTap = isClickZoom;
  if (!doubleTap) {
    if (engine::Input::TouchCount() < 2) return;
    // The frame in which the second finger lifts still reports two touches; without this test it
    // would start one more zoom.
    const engine::TouchPhase phase = engine::Input::GetTouch(1).phase;
    if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) return;
  }
  StopIEZoom();
  StopStartZoom();
  corZoomSmoot = StartRoutine(ZoomCameraTypeSmoot(isZoomIn, mouse, posInputMousePosition, delta, doubleTap));
  isClickZoom = false;
}

void ZoomCamera::StopIEZoom() { StopRoutine(corZoomSmoot); }
void ZoomCamera::StopStartZoom() { StopRoutine(IeZoomStart); }

void ZoomCamera::ResetClickZoom(engine::Vector3 p) {
  posMouseDownClick = p;
  indexClick = 0;
}

engine::Routine ZoomCamera::ZoomCameraTypeSmoot(bool isZoomIn, engine::Vector3 mouse, engine::Vector3 screen,
                                                float delta, bool isDoubleTap) {
  engine::Camera* cam = cameraZoomMove.Get();
  if (!cam) co_return;
  zoomSizeOld = cam->OrthographicSize();
  StopStartZoom();
  const float step = std::fabs(delta) * 3.0f;
  float target;
  // A double tap heads for the far limit, stopping 0.01 short of it, while a pinch moves by its
  // step and is capped: size 5 with a step of 6 and a maximum of 9 gives 9, not 11.
  if (isZoomIn)
    target = isDoubleTap ? maxZoomSize - 0.01f : std::min(cam->OrthographicSize() + step, maxZoomSize);
  else
    target = isDoubleTap ? minZoomSize + 0.01f : std::max(cam->OrthographicSize() - step, minZoomSize);
  const engine::Vector2 a{mouse.x, mouse.y};
  // A size that cannot settle (bad settings) stops after a bounded number of frames.
  for (int guard = 0; guard < 10000 && std::fabs(cam->OrthographicSize() - target) > 0.01f; ++guard) {
    StopStartZoom();
    float size = cam->OrthographicSize();
    // Covers a fixed share of what is left per frame. At the default 0.08, going from 5 to 9 gives
    // 5.32, then about 5.61, slowing toward the target.
    size += (target - size) * speedZoomSmoot;
    cam->SetOrthographicSize(size);
    // Has to follow the size change, since the limits depend on the size. The value is posNull
    // when the camera is inside, so it may be used only after IsInside says otherwise.
    const engine::Vector3 clamp = GetPosCameraCanUse(cam);
    if (!IsInside(cam)) {
      cam->transform->SetPosition(clamp);
    } else {
      const engine::Vector3 qw = cam->ScreenToWorldPoint(screen);
      const engine::Vector2 q{qw.x, qw.y};
      // How far the world point under the pointer slipped because of the new size. Closing in from
      // size 5 to 4 with the centre at 0 and the pointer at 10, the pointer now shows 8; moving
      // the centre 2 toward 10 brings 10 back under it. The cap at m stops the centre from passing
      // the point.
      const float dist = engine::Vector2::Distance(a, q);
      const engine::Vector3 c = cam->transform->Position();
      engine::Vector2 moved{c.x, c.y};
      if (!isZoomIn) {
        const engine::Vector2 toA{a.x - c.x, a.y - c.y};
        const float m = toA.Magnitude();
        if (m > 0.0f) moved = {c.x + toA.x / m * std::min(dist, m), c.y + toA.y / m * std::min(dist, m)};
      } else if (dist < 10.0f * std::fabs(size - zoomSizeOld)) {
        moved = PosC(a, {c.x, c.y}, dist);
      }
      cam->transform->SetPosition({moved.x, moved.y, zCameraDefault});
    }
    PosCameraCanUse1(cam);
    zoomSizeOld = size;
    co_await engine::NextFrame{};
  }
  // This zoom stopped the opening glide, which would otherwise have told the ship.
  if (SpaceShipMap1* ship = SpaceShipMap1::instan.Get()) ship->SetOnThis();
}

engine::Routine ZoomCamera::ZoomCameraWhenStart(bool isTutorial) {
  co_await engine::WaitForSeconds(0.86f);
  if (isTutorial) co_await engine::WaitUntil([] { return Sub_Talk::IsStartZoomStatic(); });
  co_await engine::WaitForSeconds(timeDelayWhenStart);
  engine::Camera* cam = cameraZoomMove.Get();
  if (!cam) co_return;
  if (std::fabs(cam->OrthographicSize() - maxZoomSize) <= 0.01f) {
    // Already at the widest view: the ship still lands, or map 1 would never begin.
    if (SpaceShipMap1* ship = SpaceShipMap1::instan.Get()) ship->SetOnThis();
    co_return;
  }
  co_await engine::WaitForSeconds(0.8f);
  for (int guard = 0; guard < 100000; ++guard) {
    // Fetched again on each pass, as the camera may have gone during the wait.
    cam = cameraZoomMove.Get();
    if (!cam || std::fabs(cam->OrthographicSize() - maxZoomSize) <= 0.01f) break;
    const float size = cam->OrthographicSize();
    // A third of the normal easing: at the default speed about 2.7% of the remaining distance per
    // pass.
    cam->SetOrthographicSize(size + (maxZoomSize - size) * speedZoomSmoot / 3.0f);
    PosCameraCanUse1(cam);
    // With epsilon at 0.01 the ship is told once the size is within 1.0 of the widest, before the
    // glide ends, and again on each later pass.
    if (std::fabs(cam->OrthographicSize() - maxZoomSize) <= epsilon * 100.0f) {
      if (SpaceShipMap1* ship = SpaceShipMap1::instan.Get()) ship->SetOnThis();
    }
    co_await engine::WaitForSeconds(0.0001f);
  }
}

}  // namespace game
