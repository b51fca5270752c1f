/*
 * Slides an object between its resting place, read once in Awake, and a target, then runs its
 * finish actions. The various start methods mainly choose where the slide begins and ends; all go
 * through Begin, which replaces the running slide with a new Move routine. posToMove keeps the
 * latest destination and decides which way the toggle goes next, even after a stop. Move steps
 * until the object is within epsilon or its watched object dies, and both ways end in Finish.
 */
#include "game/presentation/motion/MoveObjToPos.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/presentation/screen/AnchorOnlyPostion.h"

namespace game {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {
float Distance2D(const Vector3& a, const Vector3& b) { return Vector2::Distance(Vector2(a), Vector2(b)); }
bool SamePoint(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
}  // namespace

void MoveObjToPos::Awake() {
  // The marker is fitted to the screen before its place is read, so a board slides to
  // its fitted place whichever of the two objects was created first.
  if (engine::Transform* marker = traPosTarget.Get()) {
    if (auto* anchor = marker->gameObject->GetComponent<AnchorOnlyPostion>()) anchor->Anchor();
  }
  SetPosTargetInThis();
  // Both start at the resting place, so the first toggle counts as at rest and heads for
  // posTarget.
  posThisWhenNotMove = posToMove = transform->Position();
  if (typeMoveObj.typeMoveStart == TypeMoveStart::moveAutoWhenAwake)
    StartMove(typeMoveObj.typeMoveFinish != TypeMoveFnish::noOff, nullptr, false);
}

void MoveObjToPos::StartMove(bool isOffThisWhenComeTarget, CallBack callBack, bool isSureMove) {
  if (isSureMove) {
    gameObject->SetActive(true);
  } else if (!IsThisOn()) {
    return;
  }
  // Rest is judged by the last destination, not by where the object is: called halfway to
  // posTarget, the toggle turns back.
  bool atRest = (posToMove - posThisWhenNotMove).SqrMagnitude() < 1e-10f;
  Begin(isOffThisWhenComeTarget, atRest ? posTarget : posThisWhenNotMove, std::move(callBack));
}

void MoveObjToPos::StartMove(bool isOffThisWhenComeTarget, Vector3 posTargetTo, Vector3 posStart, CallBack callBack) {
  if (!IsThisOn()) return;
  transform->SetPosition(posStart);
  Begin(isOffThisWhenComeTarget, posTargetTo, std::move(callBack));
}

void MoveObjToPos::StartMove(bool isOffThisWhenComeTarget, Vector3 posTargetTo, CallBack callBack) {
  if (!IsThisOn()) return;
  // If the last slide led away from rest, the toggle goes back to rest and this point is used by
  // the one after.
  posTarget = posTargetTo;
  StartMove(isOffThisWhenComeTarget, std::move(callBack), false);
}

void MoveObjToPos::StartMoveAndScale(bool isOffThisWhenComeTarget, Vector3 posTargetTo, Vector3 posStart,
                                     float scaleStartTo, float scaleEndTo, float speedScaleTo, CallBack callBack) {
  if (!IsThisOn()) return;
  scaleStart = scaleStartTo;
  scaleEnd = scaleEndTo;
  speedScale = speedScaleTo;
  isScale = true;
  WriteScale(scaleStart);
  transform->SetPosition(posStart);
  Begin(isOffThisWhenComeTarget, posTargetTo, std::move(callBack));
}

void MoveObjToPos::StartMoveFromPosOrigin(bool isOffThisWhenComeTarget, Vector3 posTargetTo, CallBack callBack) {
  if (!IsThisOn()) return;
  transform->SetPosition(posThisWhenNotMove);
  Begin(isOffThisWhenComeTarget, posTargetTo, std::move(callBack));
}

void MoveObjToPos::StartMoveFromPosOrigin(bool isOffThisWhenComeTarget, CallBack callBack) {
  StartMoveFromPosOrigin(isOffThisWhenComeTarget, posTarget, std::move(callBack));
}

void MoveObjToPos::StartMoveWithTargetIsPosOrigin(bool isOffThisWhenComeTarget, CallBack callBack) {
  if (!IsThisOn()) return;
  Begin(isOffThisWhenComeTarget, posThisWhenNotMove, std::move(callBack));
}

void MoveObjToPos::StartMoveToTargetInThis(bool isOffThisWhenComeTarget, CallBack callBack) {
  if (!IsThisOn()) return;
  engine::Transform* marker = traPosTarget.Get();
  if (!marker) {
    engine::Log::Warning("MoveObjToPos " + Name() + ": no target marker, slide ignored");
    return;
  }
  Begin(isOffThisWhenComeTarget, marker->Position(), std::move(callBack));
}

void MoveObjToPos::SetPosTargetInThis() {
  if (engine::Transform* marker = traPosTarget.Get()) posTarget = marker->Position();
}

// Only the position jumps; posToMove and a running slide are left as they are.
void MoveObjToPos::SetPosEqualPosThisWhenNotMove() { transform->SetPosition(posThisWhenNotMove); }

void MoveObjToPos::SetPosEqualPosTarget() { transform->SetPosition(posTarget); }

bool MoveObjToPos::IsNearestPosTarget() const { return Distance2D(transform->Position(), posTarget) < epsilon; }

bool MoveObjToPos::IsNearestPosThisWhenNotMove() const {
  return Distance2D(transform->Position(), posThisWhenNotMove) < epsilon;
}

bool MoveObjToPos::IsThisOn() const { return gameObject->ActiveInHierarchy(); }

void MoveObjToPos::StopCorutineMove() { StopRoutine(corMove); }

void MoveObjToPos::SetCheckObjTargetLife(engine::GameObject* objToCheck) { objTargetToCheck = objToCheck; }

// The destination is stored first because Move copies it. A replaced slide ends without its
// callback or other finish actions.
void MoveObjToPos::Begin(bool isOff, Vector3 destination, CallBack callBack) {
  posToMove = destination;
  StopRoutine(corMove);
  corMove = StartRoutine(Move(isOff, std::move(callBack)));
}

void MoveObjToPos::WriteScale(float s) {
  Vector3 scale = transform->LocalScale();
  transform->SetLocalScale(Vector3(s, s, scale.z));
}

void MoveObjToPos::WarnNeverArrives(const char* why) const {
  engine::Log::Warning("MoveObjToPos " + Name() + ": " + why + " (speed " + std::to_string(speedMove) +
                       "), the slide ends at its target");
}

std::vector<Vector3> MoveObjToPos::BuildReversePath(Vector3 destination) const {
  const Vector3 from = transform->Position();
  // Built from the destination back to the object in shrinking steps and played from its end, so
  // the object starts slowly and speeds up. From x 0 to 8 at fraction 0.5 the list is 8, 4, 2, 1
  // and so on, played as 1, 2, 4, 8. Entry 0 is the destination, so the slide lands on it exactly.
  std::vector<Vector3> path{destination};
  if (!(speedMove > 0.0f)) {
    WarnNeverArrives("a reversed slide needs a speed above 0");
    return path;
  }
  const float fraction = Mathf::Clamp01(speedMove);
  while (Distance2D(path.back(), from) > epsilon) {
    Vector3 next = Vector3::Lerp(path.back(), from, fraction);
    // Gives up when a point comes no nearer, as when rounding swallows the step, or when the list
    // is full; the object then jumps to the destination.
    if (!(Distance2D(next, from) < Distance2D(path.back(), from)) || path.size() >= kMaxReversePoints) {
      WarnNeverArrives("the reversed path does not reach the object");
      return {destination};
    }
    path.push_back(next);
  }
  return path;
}

engine::Routine MoveObjToPos::Move(bool isOff, CallBack callBack) {
  // Decided once per slide: if nothing was watched at the start, an object set later counts from
  // the next slide.
  const bool watching = static_cast<bool>(objTargetToCheck);
  // Destination and rule are copied, so changes to them wait for the next slide; a forward slide
  // reads speedMove afresh at each step.
  const Vector3 destination = posToMove;
  const TypeMoving rule = typeMoveObj.typeMoving;
  float scaleValue = scaleStart;
  const float scaleStep = Mathf::Max(0.0f, speedScale);

  if (rule == TypeMoving::typeLerpReverse) {
    std::vector<Vector3> path = BuildReversePath(destination);
    for (size_t i = path.size(); i-- > 0;) {
      // When the watched object is gone, the finish actions run at once, without the delay. This
      // step is still taken, then co_return keeps Finish from running twice.
      const bool lost = watching && !Static_Function::IsObjLife(objTargetToCheck);
      if (lost) {
        objTargetToCheck.Reset();
        Finish(isOff, callBack);
      }
      transform->SetPosition(path[i]);
      if (isScale) {
        scaleValue = Mathf::MoveTowards(scaleValue, scaleEnd, scaleStep);
        WriteScale(scaleValue);
      }
      if (lost) co_return;
      // NextFrame steps whatever the time scale; the tiny wait counts game time, so the slide
      // halts when game time does.
      if (isUnscaleTime) {
        co_await engine::NextFrame{};
      } else {
        co_await engine::WaitForSeconds(0.0001f);
      }
    }
  } else {
    const bool lerp = rule == TypeMoving::typeLerp;
    // Lerp covers a share of what is left: at speed 0.3, 10 units become 7, then 4.9, so it ends
    // within epsilon, not on the point. An object already there takes no step but still gets the
    // delay and Finish.
    while (Distance2D(transform->Position(), destination) > epsilon) {
      const bool lost = watching && !Static_Function::IsObjLife(objTargetToCheck);
      if (lost) {
        objTargetToCheck.Reset();
        Finish(isOff, callBack);
      }
      const Vector3 here = transform->Position();
      Vector3 next = lerp ? Vector3::Lerp(here, destination, Mathf::Clamp01(speedMove))
                          : Vector3::MoveTowards(here, destination, speedMove);
      // A step that cannot move the object would keep the slide going for ever.
      const bool stalled = !(speedMove > 0.0f) || SamePoint(next, here);
      // A stalled slide jumps to its target and leaves the loop, so the delay and finish actions
      // still follow.
      if (stalled && !lost) {
        WarnNeverArrives("the step never reaches the target");
        next = destination;
      }
      transform->SetPosition(next);
      if (isScale) {
        // Distance alone ends the slide, so the scale stops at whatever value it has on arrival.
        scaleValue =
            lerp ? Mathf::Lerp(scaleValue, scaleEnd, scaleStep) : Mathf::MoveTowards(scaleValue, scaleEnd, scaleStep);
        WriteScale(scaleValue);
      }
      if (lost) co_return;
      if (stalled) break;
      if (isUnscaleTime) {
        co_await engine::NextFrame{};
      } else {
        co_await engine::WaitForSeconds(0.0001f);
      }
    }
  }
  co_await engine::WaitForSeconds(timeDelayOffWhenMoveFinish);
  Finish(isOff, callBack);
}

// Hiding comes last and needs both isOff and a finish type other than noOff. The callback or the
// event may destroy the object, so IsAlive is asked after them.
void MoveObjToPos::Finish(bool isOff, const CallBack& callBack) {
  callBack.Invoke(*gameObject);
  evenWhenMoveFinish.Raise();
  if (!isOff || typeMoveObj.typeMoveFinish == TypeMoveFnish::noOff || !gameObject->IsAlive()) return;
  if (typeMoveObj.typeMoveFinish == TypeMoveFnish::thisObjOff) {
    gameObject->SetActive(false);
    return;
  }
  engine::Transform* parent = transform->Parent();
  if (!parent) {
    engine::Log::Warning("MoveObjToPos " + Name() + ": no parent to hide at the end of the slide");
    return;
  }
  parent->gameObject->SetActive(false);
}

}  // namespace game
