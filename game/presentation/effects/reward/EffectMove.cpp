/*
 * Flies one icon in two stages, first along the points of a precomputed curve, then straight at
 * the target's current position. Both ways out of the flight switch the icon off, but only arrival
 * calls onEnd.
 */
#include "game/presentation/effects/reward/EffectMove.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/geometry/GetPosPlugin.h"

namespace game {

using engine::Vector3;

// The speed is cut to a whole number of points per frame, so 0.9 would become 0 and the curve loop
// would never advance.
bool EffectMove::IsSpeedArriving(float speed) { return std::isfinite(speed) && speed >= 1.0f; }

void EffectMove::Move(Vector3 mediate, engine::Transform* end, float speed) {
  // Ends an earlier flight, so two routines never move the same icon.
  StopRoutine(corMove_);
  if (!end || !IsSpeedArriving(speed)) {
    engine::Log::Warning("Reward icon " + Name() +
                         (end ? " at speed " + std::to_string(speed) + " would never arrive" : " has no target") +
                         ": not shown");
    gameObject->SetActive(false);
    return;
  }
  corMove_ = StartRoutine(MoveControl(mediate, engine::Handle<engine::Transform>(end), speed));
}

engine::Routine EffectMove::MoveControl(Vector3 mediate, engine::Handle<engine::Transform> end, float speed) {
  auto* sr = GetComponent<engine::SpriteRenderer>();
  std::vector<Vector3> lisPos;
  GetPosPlugin::GetLisPosBezier({transform->Position(), mediate, end->Position()}, lisPos,
                                speed * engine::Time::UnscaledDeltaTime(), false);
  float alpha = 0.5f;
  // Fades in over the first fifth of the points at one point per frame: 50 points give steps of
  // 0.05, from 0.5 to 1 in ten.
  const float alphaStep = 0.5f / static_cast<float>(lisPos.size()) * 5.0f;
  const size_t advance = static_cast<size_t>(speed);
  for (size_t index = 0; index < lisPos.size(); index += advance) {
    if (sr) sr->SetColor({1, 1, 1, alpha});
    alpha += alphaStep;
    transform->SetPosition(lisPos[index]);
    co_await engine::NextFrame();
  }
  while (true) {
    // A target gone with its board ends the flight where it stands.
    engine::Transform* target = end.Get();
    if (!target) break;
    const Vector3 goal = target->Position();
    // Exact equality relies on MoveTowards stopping on the goal, not passing it.
    if (transform->Position() == goal) {
      // The icon is still switched on here, so a burst started by the callback cannot reuse it.
      onEnd.Invoke();
      break;
    }
    transform->SetPosition(
        Vector3::MoveTowards(transform->Position(), goal, speed * 5.0f * engine::Time::UnscaledDeltaTime()));
    co_await engine::NextFrame();
  }
  gameObject->SetActive(false);
}

}  // namespace game
