#include "game/campaign/scroll/SwipeMapLarge.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/presentation/buttons/CheckClickPobup.h"
#include "game/presentation/guide/Tutorial_ChooseMap.h"

namespace game {

using engine::Input;
using engine::Vector3;

engine::Handle<SwipeMapLarge> SwipeMapLarge::instan;

namespace {

// A horizontal fling lasts at most this long.
constexpr float kFlingSeconds = 2.0f;
// A programmatic move stops this close to its target.
constexpr float kMoveClose = 0.1f;
// The hard clamp puts the content back this far inside the bound.
constexpr float kInsideHardBound = 0.1f;

}  // namespace

void SwipeMapLarge::Awake() {
  if (!instan) instan = this;
}

void SwipeMapLarge::Start() {
  // With a rest point the screen glides to its focused map before the player may drag.
  if (posWhenOn) isFinishStart = false;
}

void SwipeMapLarge::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

float SwipeMapLarge::AxisOf(const engine::Handle<engine::GameObject>& marker, StypeSwipe axis) {
  const engine::GameObject* m = marker.Get();
  if (!m) return 0.0f;
  const Vector3 p = m->transform->Position();
  return axis == StypeSwipe::Horizontal ? p.x : p.y;
}

Vector3 SwipeMapLarge::PointerWorld() const {
  const engine::Vector2 screen = Input::MousePosition();
  if (engine::Camera* cam = engine::Camera::Main()) return cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  return {screen.x, screen.y, 0.0f};
}

void SwipeMapLarge::SetVelocity(engine::Vector2 v) {
  if (engine::GameObject* content = selectMapObject.Get())
    if (auto* body = content->GetComponent<engine::Rigidbody2D>()) body->SetVelocity(v);
}

void SwipeMapLarge::Update() {
  if (isNotMoveWhenTutorial && Tutorial_ChooseMap::IsTutorialChooseMap()) return;
  engine::GameObject* content = selectMapObject.Get();
  if (!content) return;
  if (isFinishStart) {
    if (ControlClickPobup::GetPobupDisplaying() != TypePobup::None || !CheckClickPobup::HomeAllowsClick()) return;
    if (Input::GetMouseButtonDown(0)) {
      xFloat = PointerWorld().x - content->transform->Position().x;
      return;
    }
    AxisStep();
    return;
  }
  if (Input::GetMouseButton(0)) {
    StopMoveToPos();
  } else {
    const Vector3 w = PointerWorld();
    const Vector3 c = content->transform->Position();
    xFloat = w.x - c.x;
    yFloat = w.y - c.y;
  }
  xFloat = PointerWorld().x - content->transform->Position().x;
}

void SwipeMapLarge::AxisStep() {
  engine::Transform* t = selectMapObject->transform;
  const bool horizontal = stypeSwipe == StypeSwipe::Horizontal;
  const Vector3 w = PointerWorld();
  float& grab = horizontal ? xFloat : yFloat;
  const float pointer = horizontal ? w.x : w.y;
  const float anchorLow = AxisOf(posAnchorLeft, stypeSwipe);
  const float anchorHigh = AxisOf(posAnchorRight, stypeSwipe);
  auto inside = [&] {
    const float c = Axis(t->Position());
    return anchorLow < c && c < anchorHigh;
  };
  auto setAxis = [&](float v) {
    Vector3 p = t->Position();
    (horizontal ? p.x : p.y) = v;
    t->SetPosition(p);
  };

  // A finger landing or lifting restarts the drag from where the pointer is.
  if (Input::TouchCount() != touchIndex) {
    touchIndex = Input::TouchCount();
    grab = pointer - Axis(t->Position());
  }
  if (Input::GetMouseButton(0)) {
    if (inside()) setAxis(pointer - grab);
  } else {
    grab = pointer - Axis(t->Position());
    const float c = Axis(t->Position());
    if (c > AxisOf(posMoveRight, stypeSwipe) || c < AxisOf(posMoveLeft, stypeSwipe)) EaseBack();
  }
  const float c = Axis(t->Position());
  if (c < anchorLow)
    setAxis(anchorLow + kInsideHardBound);
  else if (c > anchorHigh)
    setAxis(anchorHigh - kInsideHardBound);
  if (Input::GetMouseButtonUp(0) && inside()) {
    if (horizontal) {
      if (!isStartTime) {
        isStartTime = true;
        StopRoutine(corTime_);
        corTime_ = StartRoutine(FlingTimer());
      }
      SetVelocity({Input::GetAxis("Mouse X") * force, 0.0f});
    } else {
      SetVelocity({0.0f, Input::GetAxis("Mouse Y") * force});
    }
  }
}

void SwipeMapLarge::EaseBack() {
  engine::Transform* t = selectMapObject->transform;
  const float c = Axis(t->Position());
  const engine::GameObject* target = c < AxisOf(posMoveLeft, stypeSwipe) ? posMoveLeft.Get() : posMoveRight.Get();
  if (!target) return;
  SetVelocity({0.0f, 0.0f});
  t->SetPosition(Vector3::Lerp(t->Position(), target->transform->Position(), engine::Time::DeltaTime() * speed));
}

engine::Routine SwipeMapLarge::FlingTimer() {
  co_await engine::WaitForSeconds(kFlingSeconds);
  // This routine is ending: the stop below must not stop it under itself.
  corTime_ = engine::RoutineHandle();
  StopMoveToPos();
}

void SwipeMapLarge::MoveToPosWhenSetOnStatic(engine::GameObject* target) {
  if (SwipeMapLarge* s = instan.Get()) s->SetMoveToPosWithObj(target);
}

void SwipeMapLarge::MoveToPosStatic(float x, float y, float z) {
  if (SwipeMapLarge* s = instan.Get()) s->SetMoveToPos(x, y, z);
}

void SwipeMapLarge::MoveToPosWhenSetOnStatic(float disWithSelectMapObject) {
  if (SwipeMapLarge* s = instan.Get()) s->MoveToPosWhenSetOnIE(disWithSelectMapObject);
}

void SwipeMapLarge::SetFinishMoveWhenSetOn() {
  if (SwipeMapLarge* s = instan.Get()) s->isFinishStart = true;
}

void SwipeMapLarge::SetMoveToPosWithObj(engine::GameObject* obj) {
  if (!obj) return;
  const Vector3 p = obj->transform->Position();
  SetMoveToPos(p.x, p.y, p.z);
}

void SwipeMapLarge::SetMoveToPos(float x, float y, float z) {
  const engine::GameObject* content = selectMapObject.Get();
  if (!content) return;
  const Vector3 target{x, y, z};
  MoveToPosWhenSetOnIE(Axis(target) - Axis(content->transform->Position()));
}

void SwipeMapLarge::MoveToPosWhenSetOnIE(float offset) {
  StopRoutine(corMoveToPos);
  corMoveToPos = StartRoutine(MoveToPosRoutine(offset));
}

engine::Routine SwipeMapLarge::MoveToPosRoutine(float offset) {
  isFinishStart = false;
  engine::GameObject* rest = posWhenOn.Get();
  engine::GameObject* content = selectMapObject.Get();
  if (!rest || !content) {
    isFinishStart = true;
    co_return;
  }
  const float target = Axis(rest->transform->Position()) - offset;
  const float k = speed * 0.02f;
  const engine::Handle<engine::GameObject> held(content);
  // Each step takes a share of the distance left, so the glide always ends.
  while (engine::GameObject* c = held.Get()) {
    Vector3 p = c->transform->Position();
    float& axis = stypeSwipe == StypeSwipe::Horizontal ? p.x : p.y;
    if (std::fabs(axis - target) < kMoveClose) break;
    axis += (target - axis) * k;
    c->transform->SetPosition(p);
    co_await engine::WaitForSeconds(0.0001f);
  }
  co_await engine::WaitForSeconds(0.0001f);
  isFinishStart = true;
}

void SwipeMapLarge::StopMoveToPos() {
  StopRoutine(corMoveToPos);
  SetVelocity({0.0f, 0.0f});
  isStartTime = false;
  isFinishStart = true;
  StopRoutine(corTime_);
}

}  // namespace game
