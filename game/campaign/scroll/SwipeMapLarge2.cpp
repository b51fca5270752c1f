/*
 * Scrolls content with the shared drag and glide, but answers the pointer only while its own popup
 * kind is displayed. isFinishStart picks between dragging and waiting for a glide, and the static
 * calls act on the instance held in instan, if there is one.
 */
#include "game/campaign/scroll/SwipeMapLarge2.h"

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

void SwipeMapLarge2::Awake() {
  if (!instan) instan = this;
}

void SwipeMapLarge2::Start() {
  // A rest point holds the drag back until a glide ends, the pointer is held or
  // SetFinishMoveWhenSetOn is called.
  if (posWhenOn) isFinishStart = false;
}

void SwipeMapLarge2::OnDestroy() {
  if (instan.Get() == this) instan.Reset();
}

void SwipeMapLarge2::Update() {
  // The gate covers the pointer alone: a glide runs in its own routine, which does not ask which
  // popup is shown.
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
    SwipeAxis::Step(t, content->GetComponent<engine::Rigidbody2D>(), stypeSwipe, w, MarkerBounds(), Grab(), touchIndex,
                    force, engine::Time::DeltaTime() * speed);
    return;
  }
  if (Input::GetMouseButton(0)) {
    // Holding stops the glide where it is; the body keeps what it had.
    StopRoutine(corMoveToPos);
    // The stopped routine can no longer set this at its end, and without it the drag would stay
    // locked.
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

}  // namespace game
