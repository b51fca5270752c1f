#include "game/campaign/scroll/SwipeMapLarge2.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/campaign/scroll/SwipeAxis.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"

namespace game {

using engine::Input;
using engine::Vector3;

engine::Handle<SwipeMapLarge2> SwipeMapLarge2::instan;

namespace {

constexpr float kMoveClose = 0.1f;

Vector3 At(const engine::Handle<engine::GameObject>& marker) {
  const engine::GameObject* m = marker.Get();
  return m ? m->transform->Position() : Vector3{};
}

}  // namespace

void SwipeMapLarge2::Awake() {
  if (!instan) instan = this;
}

void SwipeMapLarge2::Start() {
  if (posWhenOn) isFinishStart = false;
}

void SwipeMapLarge2::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void SwipeMapLarge2::Update() {
  if (ControlClickPobup::GetPobupDisplaying() != typePobupUseThis) return;
  engine::GameObject* content = selectMapObject.Get();
  if (!content) return;
  engine::Transform& t = *content->transform;
  const Vector3 w = SwipeAxis::PointerWorld(nullptr);
  if (isFinishStart) {
    if (Input::GetMouseButtonDown(0)) {
      xFloat = w.x - t.Position().x;
      return;
    }
    SwipeAxis::Bounds b;
    b.hardLow = SwipeAxis::Of(At(posAnchorLeft), stypeSwipe);
    b.hardHigh = SwipeAxis::Of(At(posAnchorRight), stypeSwipe);
    b.softLow = At(posMoveLeft);
    b.softHigh = At(posMoveRight);
    float& grab = stypeSwipe == StypeSwipe::Horizontal ? xFloat : yFloat;
    SwipeAxis::Step(t, content->GetComponent<engine::Rigidbody2D>(), stypeSwipe, w, b, grab, touchIndex, force,
                    engine::Time::DeltaTime() * speed);
    return;
  }
  if (Input::GetMouseButton(0)) {
    // Holding stops the glide where it is; the body keeps what it had.
    StopRoutine(corMoveToPos);
    isFinishStart = true;
  } else {
    yFloat = w.y - t.Position().y;
  }
  xFloat = w.x - t.Position().x;
}

void SwipeMapLarge2::MoveToPosWhenSetOnStatic(engine::GameObject* target) {
  if (SwipeMapLarge2* s = instan.Get()) s->SetMoveToPosWithObj(target);
}

void SwipeMapLarge2::MoveToPosStatic(float x, float y, float z) {
  if (SwipeMapLarge2* s = instan.Get()) s->SetMoveToPos(x, y, z);
}

void SwipeMapLarge2::MoveToPosWhenSetOnStatic(float disWithSelectMapObject) {
  if (SwipeMapLarge2* s = instan.Get()) s->MoveToPosWhenSetOnIE(disWithSelectMapObject);
}

void SwipeMapLarge2::SetFinishMoveWhenSetOn() {
  if (SwipeMapLarge2* s = instan.Get()) s->isFinishStart = true;
}

void SwipeMapLarge2::SetMoveToPosWithObj(engine::GameObject* obj) {
  if (!obj) return;
  const Vector3 p = obj->transform->Position();
  SetMoveToPos(p.x, p.y, p.z);
}

void SwipeMapLarge2::SetMoveToPos(float x, float y, float z) {
  const engine::GameObject* content = selectMapObject.Get();
  if (!content) return;
  MoveToPosWhenSetOnIE(SwipeAxis::Of({x, y, z}, stypeSwipe) - SwipeAxis::Of(content->transform->Position(), stypeSwipe));
}

void SwipeMapLarge2::MoveToPosWhenSetOnIE(float offset) {
  StopRoutine(corMoveToPos);
  corMoveToPos = StartRoutine(MoveToPosRoutine(offset));
}

engine::Routine SwipeMapLarge2::MoveToPosRoutine(float offset) {
  isFinishStart = false;
  const engine::GameObject* rest = posWhenOn.Get();
  const engine::Handle<engine::GameObject> held = selectMapObject;
  if (!rest || !held) {
    isFinishStart = true;
    co_return;
  }
  const float target = SwipeAxis::Of(rest->transform->Position(), stypeSwipe) - offset;
  const float k = speed * 0.02f;
  while (engine::GameObject* c = held.Get()) {
    Vector3 p = c->transform->Position();
    const float v = SwipeAxis::Of(p, stypeSwipe);
    if (std::fabs(v - target) < kMoveClose || k <= 0.0f || k >= 2.0f) break;
    SwipeAxis::Set(p, stypeSwipe, v + (target - v) * k);
    c->transform->SetPosition(p);
    co_await engine::WaitForSeconds(0.0001f);
  }
  co_await engine::WaitForSeconds(0.0001f);
  isFinishStart = true;
}

}  // namespace game
