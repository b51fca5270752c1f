/*
 * Throws an object along a parabola: Fire solves the launch angle, speed and flight time for the
 * target, and the ControlMove routine then plays the curve frame by frame and calls back at the
 * end.
 */
#include "game/towers/motion/MoveCurve.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "game/foundation/geometry/GetAnglePlugin.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace game {

namespace {

constexpr float kMinRatioAngle = 1.1f;

}  // namespace

void MoveCurve::Fire(Vector3 positionTarget, float ratioAngle, float speedMove, CallBack callBack) {
  // With a at 90, a ratio of 1.1 still leaves about 8 degrees of elevation. A ratio of 1 would
  // give a flat throw with no flight time to a target at the same height.
  float r = ratioAngle < kMinRatioAngle ? kMinRatioAngle : ratioAngle;
  Vector3 pos = transform->Position();
  pos.z = positionTarget.z;
  transform->SetPosition(pos);
  Vector2 toTarget(positionTarget.x - pos.x, positionTarget.y - pos.y);
  float a = GetAnglePlugin::AngleFromThreePos(Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f), toTarget);
  // Angles past 90 are mirrored, so 120 counts as 60.
  if (a > 90.0f) a = 180.0f - a;
  // An a of 60 with r 1.5 gives 50 degrees to the right and -50 to the left. On the left the speed
  // S comes out negative as well, so the object still rises first.
  float elevation = pos.x <= positionTarget.x ? 90.0f - a / r : a / r - 90.0f;
  float angle = elevation * Mathf::Deg2Rad;
  float dx = positionTarget.x - pos.x;
  // This is the squared flight time, from setting the height at tEnd equal to the target's height.
  float R = (pos.y - positionTarget.y + dx * Mathf::Tan(angle)) / gravityScale;
  float tEnd = std::sqrt(R);
  // A target straight below needs no launch speed, and the test avoids dividing by a cosine near
  // zero.
  float S = dx == 0.0f ? 0.0f : dx / (tEnd * Mathf::Cos(angle));
  // A new throw replaces the running one, whose callback is then not called.
  StopRoutine(controlMove);
  controlMove = StartRoutine(ControlMove(angle, S, tEnd, speedMove, std::move(callBack)));
}

engine::Routine MoveCurve::ControlMove(float angle, float v0, float tEnd, float timeScale, CallBack callBack) {
  Vector3 start = transform->Position();
  float t = engine::Time::DeltaTime();
  // A NaN end time (an unreachable target) fails this test at once.
  while (t < tEnd) {
    Vector3 next(start.x + v0 * Mathf::Cos(angle) * t, start.y + v0 * Mathf::Sin(angle) * t - gravityScale * t * t,
                 transform->Position().z);
    // The heading runs from the present position to the next, so it is taken before the object
    // moves.
    float heading = GetAnglePlugin::AngleFromObjToPos(gameObject, next);
    transform->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, heading));
    transform->SetPosition(next);
    t += engine::Time::DeltaTime() * timeScale;
    co_await engine::NextFrame();
  }
  if (callBack) callBack(gameObject);
}

}  // namespace game
