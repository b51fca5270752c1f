/*
 * Runs the map screen's scrolling in two modes chosen by isFinishStart. While it is false, Update
 * leaves the content to the glide and watches for a hold that cancels it; once it is true, Update
 * feeds the shared drag step. A horizontal release starts a timer, and both the timer and the
 * cancelling hold finish through StopMoveToPos. The static calls act on the instance held in
 * instan and do nothing when there is none.
 */
#include "game/campaign/scroll/SwipeMapLarge.h"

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

}  // namespace

void SwipeMapLarge::Awake() {
  // While one instance holds the slot, later ones cannot be reached through the static calls.
  if (!instan) instan = this;
}

void SwipeMapLarge::Start() {
  // With a rest point the screen glides to its focused map before the player may drag.
  if (posWhenOn) isFinishStart = false;
}

void SwipeMapLarge::OnDestroy() {
  // Destroying another instance must not clear the slot of the one that holds it.
  if (instan.Get() == this) instan.Reset();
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
    // This holds back the drag only; a velocity already given to the body is not cleared here.
    if (ControlClickPobup::GetPobupDisplaying() != TypePobup::None || !CheckClickPobup::HomeAllowsClick()) return;
    if (Input::GetMouseButtonDown(0)) {
      // The press frame only records the grab, so the content does not jump to the pointer.
      xFloat = SwipeAxis::PointerWorld(nullptr).x - content->transform->Position().x;
      return;
    }
    const bool released = SwipeAxis::Step(*content->transform, content->GetComponent<engine::Rigidbody2D>(), stypeSwipe,
                                           SwipeAxis::PointerWorld(nullptr), MarkerBounds(), Grab(), touchIndex, force,
                                           engine::Time::DeltaTime() * speed);
    // A horizontal fling is stopped after a while, however fast it went.
    if (released && stypeSwipe == StypeSwipe::Horizontal && !isStartTime) {
      // Stays set until StopMoveToPos, so a second release does not restart the timer: a fling
      // begun 1.5 seconds after the first is halted half a second later.
      isStartTime = true;
      StopRoutine(corTime_);
      corTime_ = StartRoutine(FlingTimer());
    }
    return;
  }
  if (Input::GetMouseButton(0)) {
    StopMoveToPos();
  } else {
    const Vector3 w = SwipeAxis::PointerWorld(nullptr);
    const Vector3 c = content->transform->Position();
    xFloat = w.x - c.x;
    yFloat = w.y - c.y;
  }
  // Refreshed on each frame of the glide, so a drag that follows starts from where the content is
  // by then.
  xFloat = SwipeAxis::PointerWorld(nullptr).x - content->transform->Position().x;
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

// Ends glide, fling and timer together and gives the content back to the drag. Clearing
// isStartTime lets the next horizontal release start a new timer.
void SwipeMapLarge::StopMoveToPos() {
  StopRoutine(corMoveToPos);
  SetVelocity({0.0f, 0.0f});
  isStartTime = false;
  isFinishStart = true;
  StopRoutine(corTime_);
}

}  // namespace game
