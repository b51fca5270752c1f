/*
 * Plans a curved path as a dense list of points and headings, then moves the object along it frame
 * by frame. MoveToPosTarget collects up to four control points, turns them into a Bezier curve and
 * puts the turning point back at rest. FollowPath, run from Update, places the object at
 * indexInLisMove, banks it and advances the index by a speed factor. An empty lisPosToMove means
 * no flight, so clearing it through ResetLis stops the movement. MoveFinish and WhenMoving are the
 * hooks through which a derived flight reacts.
 */
#include "game/heroes/MoveCircleTypeRocket.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/foundation/geometry/GetAnglePlugin.h"
#include "game/foundation/geometry/GetPosPlugin.h"
#include "game/foundation/geometry/Static_Function.h"

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace game {

namespace {

constexpr float kStraightAngle = 0.1f;
constexpr float kMinTurnPointY = 0.68f;
constexpr float kPullFactor = 80.0f;

}  // namespace

// The turning point must exist before its height is read. Both distances come from its local y,
// which replaces their initial values; a point made here sits at 2.68, so both become 2.68.
void MoveCircleTypeRocket::Awake() {
  EnsureTurningPoint();
  disFixRotateZ = posSetRotate->LocalPosition().y;
  disYDefaultSetPosRotate = posSetRotate->LocalPosition().y;
}

void MoveCircleTypeRocket::EnsureTurningPoint() {
  // A point that is already set is kept, which makes repeated calls harmless. MoveToPosTarget
  // calls this too, so a flight ordered before Awake still has its point.
  if (posSetRotate) return;
  engine::GameObject* pivot = engine::GameObject::Create("PivotSetRotate");
  pivot->transform->SetParent(transform, false);
  engine::GameObject* point = engine::GameObject::Create("PosSetRotate");
  point->transform->SetParent(pivot->transform, false);
  point->transform->SetLocalPosition(Vector3(0.0f, disYDefaultSetPosRotate, 0.0f));
  posSetRotate = point->transform;
}

void MoveCircleTypeRocket::MoveToPosTarget(Vector3 pTarget) {
  EnsureTurningPoint();
  ResetLis();
  pMouse = pTarget;
  Transform* point = posSetRotate.Get();
  Transform* pivot = point->Parent();
  Vector3 p = transform->Position();
  std::vector<Vector3> control{p};
  float a = GetAnglePlugin::AngleFromThreePos(Vector2(p), Vector2(point->Position()), Vector2(pTarget));
  // At a smaller angle no turning point is added, and the curve has just the start and the target
  // as control points.
  if (a > kStraightAngle) {
    direction = GetPosPlugin::DirectLeftRight(Vector2(p), Vector2(point->Position()), Vector2(pTarget));
    // Negative only when the target is nearer than disFixRotateZ. With 2.68 and a target 2 units
    // away, d is -54.4, and a frame of 0.02 s pulls the point back by about 1.09, never below
    // kMinTurnPointY.
    float d = (Vector2::Distance(Vector2(p), Vector2(pTarget)) - disFixRotateZ) * kPullFactor;
    if (d < 0.0f) {
      // A target nearer than the turning point pulls it back toward the object.
      point->Translate(Vector3(0.0f, d * engine::Time::DeltaTime(), 0.0f), engine::Space::Self);
      if (point->LocalPosition().y < kMinTurnPointY) {
        point->SetLocalPosition(Vector3(0.0f, kMinTurnPointY, point->LocalPosition().z));
      }
    }
    control.push_back(point->Position());
    // A sharp turn gets a second control point, pushed outward and swung to the target's side. An
    // angle of 130 with a limit of 100 turns the pivot by 30 degrees, signed by direction.
    if (a > angleMaxToSetPosRotate) {
      float over = a - angleMaxToSetPosRotate;
      point->Translate(Vector3(0.0f, over * engine::Time::DeltaTime(), 0.0f), engine::Space::Self);
      if (pivot) pivot->SetLocalEulerAngles(Vector3(0.0f, 0.0f, over * static_cast<float>(direction)));
      control.push_back(point->Position());
    }
  }
  control.push_back(pTarget);
  GetPosPlugin::GetLisPosBezier(control, lisPosToMove, lisAngleZ, kPathStep, false);
  // The pivot is straightened only after the world positions were taken; otherwise the next plan
  // would start from a bent pose.
  if (pivot) {
    pivot->SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
    pivot->SetLocalEulerAngles(Vector3(0.0f, 0.0f, 0.0f));
  }
  point->SetLocalPosition(Vector3(0.0f, disYDefaultSetPosRotate, point->Position().z));
}

void MoveCircleTypeRocket::Update() { FollowPath(); }

void MoveCircleTypeRocket::FollowPath() {
  if (lisPosToMove.empty()) return;
  int count = static_cast<int>(lisPosToMove.size());
  // MoveFinish runs while the old path is still held, and the clear after it drops whatever path
  // is there by then.
  if (indexInLisMove >= count) {
    MoveFinish();
    ResetLis();
    return;
  }
  WhenMoving();
  // WhenMoving may have ended or replaced the flight.
  if (lisPosToMove.empty()) return;
  // The list may now be a shorter one, so the size is read again and the index is forced into it.
  count = static_cast<int>(lisPosToMove.size());
  indexInLisMove = std::clamp(indexInLisMove, 0, count - 1);
  transform->SetPosition(lisPosToMove[static_cast<size_t>(indexInLisMove)]);

  float timeScale = engine::Time::TimeScale();
  Vector2 p(transform->Position());
  float a =
      posSetRotate ? GetAnglePlugin::AngleFromThreePos(p, Vector2(posSetRotate->Position()), Vector2(pMouse)) : 0.0f;
  // The bank follows the angle to the target up to maxRotateX and changes by a limited amount per
  // frame. At speedRotate 100 and frames of 0.02 s that is 2 degrees, so a bank of 50 takes 25
  // frames.
  float bankTarget = std::min(a, maxRotateX);
  float maxDelta = speedRotate * engine::Time::DeltaTime() * timeScale;
  xCurrent += std::clamp(bankTarget - xCurrent, -maxDelta, maxDelta);
  float heading =
      indexInLisMove < static_cast<int>(lisAngleZ.size()) ? lisAngleZ[static_cast<size_t>(indexInLisMove)] : 0.0f;
  // A heading of 90 leaves the object unturned about z, since its nose is the local y axis.
  transform->SetLocalEulerAngles(Vector3(xCurrent * static_cast<float>(direction), 0.0f, heading - 90.0f));

  int index = indexInLisMove;
  float f = 1.0f;
  // The factor depends on the share of the path already flown. At index 500 of 1000, speedDown
  // gives (1000 - 400) / 1000 = 0.6 and speedUp gives (833 + 1000) / 1000 = 1.833.
  switch (typeMoveRocket) {
    case TypeMoveRocket::speedDown:
      f = static_cast<float>(count - (4 * index / 5)) / static_cast<float>(count);
      break;
    case TypeMoveRocket::speedNotChange:
      f = 1.0f;
      break;
    case TypeMoveRocket::speedUp:
      f = static_cast<float>((5 * index / 3) + count) / static_cast<float>(count);
      break;
  }
  float step = timeScale * static_cast<float>(GetSpeedMove()) * f;
  // The finite test and the clamp keep the cast to int defined. The index may pass the end, which
  // the next frame takes as the finish. A time scale of 0 holds the flight in place.
  if (std::isfinite(step)) indexInLisMove += static_cast<int>(std::clamp(step, 0.0f, static_cast<float>(count)));
  // Last on purpose: the check can finish the flight and clear the path, and nothing after it
  // reads the list.
  if (CheckObjTargetLife) CheckObjTargetLife();
}

void MoveCircleTypeRocket::ResetLis() {
  lisPosToMove.clear();
  lisAngleZ.clear();
  indexInLisMove = 0;
}

// A later call with another object swaps the handle and installs the same check again. The check
// forgets the object before MoveFinish, so one lost target ends the flight once.
void MoveCircleTypeRocket::SetCheckObjTargetLife(engine::GameObject* obj) {
  if (!obj) return;
  objCheckLife_ = obj;
  CheckObjTargetLife = [this] {
    // A forgotten object has nothing left to check.
    if (!objCheckLife_.Ref().IsSet() || Static_Function::IsObjLife(objCheckLife_)) return;
    objCheckLife_.Reset();
    MoveFinish();
    ResetLis();
  };
}

}  // namespace game
