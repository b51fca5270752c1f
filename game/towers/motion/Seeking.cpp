/*
 * Moves an object along a heading that turns toward a target by a limited angle per physics step.
 * The TargetSeeking overloads all start SeekRoutine, which picks a heading, steps, waits and then
 * checks whether to go on. When the target is lost or stopSeeking is set, it hands over to
 * DriftRoutine, which flies straight on with the same moveDirection and speed.
 */
#include "game/towers/motion/Seeking.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Mathf;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace game {

namespace {

constexpr float kCoastSeconds = 5.0f;
constexpr float kStraightSeconds = 1.0f;
// Within this squared distance of the target the heading is kept.
constexpr float kHoldHeadingSqr = 1.0f;
constexpr float kAlignedDegrees = 1.0f;

Vector2 Unit(Vector2 v) {
  float m = v.Magnitude();
  // A zero vector stays zero instead of dividing by its length.
  return m > 0.0f ? Vector2(v.x / m, v.y / m) : Vector2(0.0f, 0.0f);
}

float AngleBetween(Vector2 a, Vector2 b) {
  float ma = a.Magnitude();
  float mb = b.Magnitude();
  if (ma <= 0.0f || mb <= 0.0f) return 0.0f;
  // Rounding can push the cosine slightly past 1, where acos would give NaN.
  float c = Mathf::Clamp((a.x * b.x + a.y * b.y) / (ma * mb), -1.0f, 1.0f);
  return std::acos(c) * Mathf::Rad2Deg;
}

// The handle test covers a destroyed target, the active test one that is only switched off.
bool Followable(const engine::Handle<Transform>& t) { return t && t->gameObject->ActiveInHierarchy(); }

}  // namespace

void Seeking::Awake() { myTransform = transform; }

void Seeking::TargetSeeking(Transform* newTarget, float rotateSpeed, float movingSpeed, bool lookAtTarget) {
  TargetSeeking(newTarget, rotateSpeed, movingSpeed, Vector2(0.0f, 0.0f), lookAtTarget, 0.0f, 0.0f);
}

void Seeking::TargetSeeking(Transform* newTarget, float rotateSpeed, float movingSpeed, Vector2 initDirection,
                            bool lookAtTarget) {
  TargetSeeking(newTarget, rotateSpeed, movingSpeed, initDirection, lookAtTarget, 0.0f, 0.0f);
}

void Seeking::TargetSeeking(Transform* newTarget, float rotateSpeed, float movingSpeed, Vector2 initDirection,
                            bool lookAtTarget, float acceleration, float maxSpeed) {
  StartRoutine(SeekRoutine(newTarget, rotateSpeed, movingSpeed, initDirection, lookAtTarget, acceleration, maxSpeed));
}

void Seeking::Cancel() {
  isSeeking = false;
  stopSeeking = false;
  // This ends a coast as well as a seek, so the object stays where it is.
  StopAllRoutines();
}

void Seeking::CalculteSinCos(float rotateSpeed) {
  // Sine and cosine are worked out once per seek for both turn directions. At 180 degrees per
  // second and a 0.02 s step, each turn is 3.6 degrees.
  rotSpeed = engine::Time::FixedDeltaTime() * rotateSpeed;
  float r = rotSpeed * Mathf::Deg2Rad;
  cos = Mathf::Cos(r);
  sin = Mathf::Sin(r);
  cosMinus = Mathf::Cos(-r);
  sinMinus = Mathf::Sin(-r);
}

Vector2 Seeking::CalculateNewDirection(const Transform* targetTra) {
  if (!targetTra) return moveDirection;
  Vector2 d = Vector2(targetTra->Position()) - Vector2(transform->Position());
  // Close to the target the direction to it swings quickly, so the heading is held within one
  // unit.
  if (d.SqrMagnitude() <= kHoldHeadingSqr) return moveDirection;
  d = Unit(d);
  Vector2 m = moveDirection;
  // A nearly aligned heading snaps to the target direction. A zero heading also lands here, since
  // AngleBetween returns 0 for it, and so takes up the target direction at once.
  if (AngleBetween(m, d) < kAlignedDegrees) return d;
  // Heading (1, 0) with the target toward (0, 1) gives -1, so the turn is counterclockwise. A
  // target exactly behind gives 0 and also turns counterclockwise.
  bool clockwise = -(m.x * d.y) + m.y * d.x > 0.0f;
  float c = clockwise ? cosMinus : cos;
  float s = clockwise ? sinMinus : sin;
  return Unit(Vector2(m.x * c - m.y * s, m.x * s + m.y * c));
}

void Seeking::StepTo(Vector2 direction, bool lookAtTarget) {
  Vector3 pos = transform->Position();
  float step = speed * engine::Time::FixedDeltaTime();
  Vector3 next(pos.x + direction.x * step, pos.y + direction.y * step, 0.0f);
  // Without movement Atan2 would return 0 and turn the object to face right.
  if (lookAtTarget && (next.x != pos.x || next.y != pos.y)) {
    float deg = Mathf::Atan2(next.y - pos.y, next.x - pos.x) * Mathf::Rad2Deg;
    transform->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, deg));
  }
  transform->SetPosition(next);
}

engine::Routine Seeking::SeekRoutine(engine::Handle<Transform> newTarget, float rotateSpeed, float movingSpeed,
                                     Vector2 initDirection, bool lookAtTarget, float acceleration, float maxSpeed) {
  target = newTarget;
  isSeeking = true;
  stopSeeking = false;
  if (target) moveDirection = Unit(Vector2(target->Position()) - Vector2(transform->Position()));
  // A given start direction overrides the one toward the target, and the object then curves in
  // from it.
  if (initDirection.SqrMagnitude() > 0.0f) moveDirection = Unit(initDirection);
  CalculteSinCos(rotateSpeed);
  speed = movingSpeed;
  while (true) {
    // The target is read afresh on each step, so ChangeTarget redirects a running seek.
    moveDirection = CalculateNewDirection(target.Get());
    StepTo(moveDirection, lookAtTarget);
    // Speed grows only under a positive maxSpeed and may end slightly above it: 9.9 with a limit
    // of 10, acceleration 20 and a 0.02 s step becomes 10.3 and then stays.
    if (maxSpeed > 0.0f && speed < maxSpeed) speed += engine::Time::FixedDeltaTime() * acceleration;
    co_await engine::WaitForFixedUpdate();
    if (!isSeeking) co_return;
    // The check follows the step, so even a seek with no target moves once before it coasts.
    if (!Followable(target) || stopSeeking) {
      StopSeeking();
      co_return;
    }
  }
}

void Seeking::StopSeeking() { StartRoutine(DriftRoutine(kCoastSeconds, true, false, 0.0f, false)); }

void Seeking::MoveOut(float rotateSpeed, float /*movingSpeed*/, Vector2 /*initDirection*/, bool lookAtTarget) {
  // The later seek toward itself always sees distance 0, so it has no arrival and runs until it is
  // stopped or the object is switched off.
  StartRoutine(DriftRoutine(kStraightSeconds, false, true, rotateSpeed, lookAtTarget));
}

engine::Routine Seeking::DriftRoutine(float seconds, bool byPhysicsStep, bool thenSeekSelf, float rotateSpeed,
                                      bool lookAtTarget) {
  float elapsed = 0.0f;
  while (elapsed < seconds) {
    Vector3 pos = transform->Position();
    float step = speed * (byPhysicsStep ? engine::Time::FixedDeltaTime() : engine::Time::DeltaTime());
    transform->SetPosition(Vector3(pos.x + moveDirection.x * step, pos.y + moveDirection.y * step, pos.z));
    co_await engine::NextFrame();
    elapsed += engine::Time::DeltaTime();
  }
  // Seeking its own transform keeps the heading.
  if (thenSeekSelf) TargetSeeking(transform, rotateSpeed, speed, moveDirection, lookAtTarget);
}

}  // namespace game
