#include "game/campaign/scroll/SwipeMapLarge1.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/campaign/scroll/SwipeAxis.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"

namespace game {

using engine::Input;
using engine::Vector3;

engine::Handle<SwipeMapLarge1> SwipeMapLarge1::instan;

namespace {

constexpr float kMoveClose = 0.1f;

Vector3 At(const engine::Handle<engine::GameObject>& marker) {
  const engine::GameObject* m = marker.Get();
  return m ? m->transform->Position() : Vector3{};
}

}  // namespace

void SwipeMapLarge1::Awake() {
  if (!instan) instan = this;
}

// The scene sets the content and markers after the component is added, so what is taken
// "when made" is taken here, before the first frame.
void SwipeMapLarge1::Start() {
  started_ = true;
  if (engine::GameObject* content = selectMapObject.Get()) {
    rigidbodyMapObj = content->GetComponent<engine::Rigidbody2D>();
    posDefault = content->transform->LocalPosition();
  }
  if (posWhenOn) isFinishStart = false;
}

void SwipeMapLarge1::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void SwipeMapLarge1::Update() {
  engine::GameObject* content = selectMapObject.Get();
  if (!content) return;
  engine::Transform& t = *content->transform;
  const float ease = engine::Time::FixedDeltaTime() * speed;
  if (const engine::GameObject* rest = posWhenOn.Get(); rest && isMoveToPosWhenOn) {
    if (engine::Rigidbody2D* body = rigidbodyMapObj.Get()) body->SetVelocity({0.0f, 0.0f});
    t.SetPosition(Vector3::Lerp(t.Position(), rest->transform->Position(), ease));
    const Vector3 d = t.Position() - rest->transform->Position();
    if (std::sqrt(d.x * d.x + d.y * d.y) < kMoveClose) isMoveToPosWhenOn = false;
  }
  if (isFinishStart && ControlClickPobup::GetPobupDisplaying() == typePobupToClick) {
    SwipeAxis::Bounds b;
    b.hardLow = SwipeAxis::Of(At(posAnchorLeft), stypeSwipe);
    b.hardHigh = SwipeAxis::Of(At(posAnchorRight), stypeSwipe);
    b.softLow = At(posMoveLeft);
    b.softHigh = At(posMoveRight);
    float& grab = stypeSwipe == StypeSwipe::Horizontal ? xFloat : yFloat;
    SwipeAxis::Step(t, rigidbodyMapObj.Get(), stypeSwipe, SwipeAxis::PointerWorld(nullptr), b, grab, touchIndex, force,
                    ease);
  }
  if (!isFinishStart && Input::GetMouseButtonUp(0)) {
    force = 8.0f;
    isFinishStart = true;
  }
}

void SwipeMapLarge1::SetSeleceMapObjReturnPosDefault() {
  // Called before the list's first frame too: the start position is its own then.
  if (!started_) Start();
  force = 0.0f;
  isFinishStart = false;
  if (engine::GameObject* content = selectMapObject.Get()) content->transform->SetLocalPosition(posDefault);
}

void SwipeMapLarge1::MoveToPosWhenSetOnIE(float offset) { StartRoutine(MoveToPosRoutine(offset)); }

engine::Routine SwipeMapLarge1::MoveToPosRoutine(float offset) {
  const engine::GameObject* rest = posWhenOn.Get();
  const engine::Handle<engine::GameObject> held = selectMapObject;
  if (!rest || !held) co_return;
  const float target = SwipeAxis::Of(rest->transform->Position(), stypeSwipe) - offset;
  const float k = speed * 0.02f;
  while (engine::GameObject* c = held.Get()) {
    Vector3 p = c->transform->Position();
    const float v = SwipeAxis::Of(p, stypeSwipe);
    // Each step takes a share of the distance left; a factor that cannot close it ends the glide.
    if (std::fabs(v - target) < kMoveClose || k <= 0.0f || k >= 2.0f) break;
    SwipeAxis::Set(p, stypeSwipe, v + (target - v) * k);
    c->transform->SetPosition(p);
    co_await engine::WaitForSeconds(0.0001f);
  }
  co_await engine::WaitForSeconds(0.0001f);
  isFinishStart = true;
}

void SwipeMapLarge1::MoveToPosWhenSetOnStatic(float offset) {
  if (SwipeMapLarge1* s = instan.Get()) s->MoveToPosWhenSetOnIE(offset);
}

void SwipeMapLarge1::MoveToPosWhenSetOnStatic(engine::GameObject* target) {
  SwipeMapLarge1* s = instan.Get();
  if (!s || !target) return;
  const engine::GameObject* content = s->selectMapObject.Get();
  if (!content) return;
  s->MoveToPosWhenSetOnIE(SwipeAxis::Of(target->transform->Position(), s->stypeSwipe) -
                          SwipeAxis::Of(content->transform->Position(), s->stypeSwipe));
}

void SwipeMapLarge1::SetFinishMoveWhenSetOn() {
  if (SwipeMapLarge1* s = instan.Get()) s->isFinishStart = true;
}

}  // namespace game
