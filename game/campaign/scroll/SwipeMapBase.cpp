/*
 * Moves scrolled content by a glide and turns scene markers into drag limits. The public calls
 * reduce a chosen object or point to an offset from the content, and one routine then moves the
 * content step by step. That routine shares isFinishStart with the scrollers' Update methods,
 * which run the drag only while it is true.
 */
#include "game/campaign/scroll/SwipeMapBase.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace game {

using engine::Vector3;

namespace {

// A glide stops this close to its target.
constexpr float kMoveClose = 0.1f;

// A missing marker counts as the world origin.
Vector3 At(const engine::Handle<engine::GameObject>& marker) {
  const engine::GameObject* m = marker.Get();
  return m ? m->transform->Position() : Vector3{};
}

}  // namespace

SwipeAxis::Bounds SwipeMapBase::MarkerBounds() const {
  SwipeAxis::Bounds b;
  b.hardLow = SwipeAxis::Of(At(posAnchorLeft), stypeSwipe);
  b.hardHigh = SwipeAxis::Of(At(posAnchorRight), stypeSwipe);
  b.softLow = At(posMoveLeft);
  b.softHigh = At(posMoveRight);
  return b;
}

void SwipeMapBase::SetMoveToPosWithObj(engine::GameObject* obj) {
  if (!obj) return;
  const Vector3 p = obj->transform->Position();
  SetMoveToPos(p.x, p.y, p.z);
}

void SwipeMapBase::SetMoveToPos(float x, float y, float z) {
  const engine::GameObject* content = selectMapObject.Get();
  if (!content) return;
  MoveToPosWhenSetOnIE(SwipeAxis::Of({x, y, z}, stypeSwipe) - SwipeAxis::Of(content->transform->Position(), stypeSwipe));
}

void SwipeMapBase::MoveToPosWhenSetOnIE(float offset) {
  // Two glides would pull the same content towards different targets, so the old one ends first.
  StopRoutine(corMoveToPos);
  corMoveToPos = StartRoutine(MoveToPosRoutine(offset));
}

engine::Routine SwipeMapBase::MoveToPosRoutine(float offset) {
  if (glideHoldsDrag_) isFinishStart = false;
  const engine::GameObject* rest = posWhenOn.Get();
  const engine::Handle<engine::GameObject> held = selectMapObject;
  if (!rest || !held) {
    if (glideHoldsDrag_) isFinishStart = true;
    co_return;
  }
  // With the rest point at 0, the content at -3 and the chosen point at 5, the offset is 8 and the
  // target -8: the content moves by -5 and carries the point to 0.
  const float target = SwipeAxis::Of(rest->transform->Position(), stypeSwipe) - offset;
  // The default speed 4 gives 0.08, so a distance of 10 is 9.2 after one step.
  const float k = speed * 0.02f;
  // The content may be destroyed during a wait, so the handle is resolved anew for each step.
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

}  // namespace game
