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

// The opening glide stops this close to the rest point.
constexpr float kMoveClose = 0.1f;

}  // namespace

SwipeMapLarge1::SwipeMapLarge1() { glideHoldsDrag_ = false; }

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
    SwipeAxis::Step(t, rigidbodyMapObj.Get(), stypeSwipe, SwipeAxis::PointerWorld(nullptr), MarkerBounds(), Grab(),
                    touchIndex, force, ease);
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

void SwipeMapLarge1::MoveToPosWhenSetOnStatic(float offset) {
  if (SwipeMapLarge1* s = instan.Get()) s->MoveToPosWhenSetOnIE(offset);
}

void SwipeMapLarge1::MoveToPosWhenSetOnStatic(engine::GameObject* target) {
  if (SwipeMapLarge1* s = instan.Get()) s->SetMoveToPosWithObj(target);
}

void SwipeMapLarge1::SetFinishMoveWhenSetOn() {
  if (SwipeMapLarge1* s = instan.Get()) s->isFinishStart = true;
}

}  // namespace game
