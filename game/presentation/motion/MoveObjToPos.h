#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/ui/EventList.h"
#include "game/presentation/motion/OwnedCall.h"
#include "game/presentation/motion/TypeMoveObj.h"

namespace game {

// Slides one object between its resting position (where it stands when created) and a
// target, one step per frame whatever the time scale unless set to game time, then runs
// its finish actions: the callback, the event list and, when asked, hiding the object or
// its parent. Boards, bubbles, flying icons and short flights of the battle use it.
class MoveObjToPos : public engine::Behaviour {
 public:
  // Called with the moving object at the end of a slide.
  using CallBack = OwnedCall<engine::GameObject&>;

  TypeMoveObj typeMoveObj;
  engine::Handle<engine::Transform> traPosTarget;
  // Lerp rules: the fraction of the remaining way per step; constant speed: world units per step.
  float speedMove = 0.3f;
  // Arrival distance in x-y, world units.
  float epsilon = 0.01f;
  // Game-time seconds between arrival and the finish actions.
  float timeDelayOffWhenMoveFinish = 0.0f;
  bool isUnscaleTime = true;
  engine::EventList<> evenWhenMoveFinish;
  engine::Vector3 posTarget;
  engine::Vector3 posThisWhenNotMove;
  engine::Vector3 posToMove;
  engine::RoutineHandle corMove;
  // Set by StartMoveAndScale and never cleared: later slides change the scale too.
  bool isScale = false;
  float scaleStart = 0.0f, scaleEnd = 0.0f, speedScale = 0.0f;
  // When it dies during a slide, the slide ends at once.
  engine::Handle<engine::GameObject> objTargetToCheck;

  // A reversed-lerp path longer than this cannot be meant; the slide then ends at its target.
  static constexpr size_t kMaxReversePoints = 10000;

  void Awake() override;

  // The toggle: to posTarget when at rest, else back to rest. isSureMove activates the
  // object first; without it an inactive object ignores the call.
  void StartMove(bool isOffThisWhenComeTarget = false, CallBack callBack = nullptr, bool isSureMove = false);
  // Jumps to posStart and slides to the point; the stored posTarget is kept.
  void StartMove(bool isOffThisWhenComeTarget, engine::Vector3 posTargetTo, engine::Vector3 posStart,
                 CallBack callBack = nullptr);
  // Stores the point as posTarget, then the toggle.
  void StartMove(bool isOffThisWhenComeTarget, engine::Vector3 posTargetTo, CallBack callBack = nullptr);
  void StartMoveAndScale(bool isOffThisWhenComeTarget, engine::Vector3 posTargetTo, engine::Vector3 posStart,
                         float scaleStartTo, float scaleEndTo, float speedScaleTo, CallBack callBack = nullptr);
  // Jumps to the resting position and slides to the point (or to the stored posTarget).
  void StartMoveFromPosOrigin(bool isOffThisWhenComeTarget, engine::Vector3 posTargetTo, CallBack callBack = nullptr);
  void StartMoveFromPosOrigin(bool isOffThisWhenComeTarget, CallBack callBack = nullptr);
  // From where it is back to the resting position.
  void StartMoveWithTargetIsPosOrigin(bool isOffThisWhenComeTarget, CallBack callBack = nullptr);
  // To the marker's current world position.
  void StartMoveToTargetInThis(bool isOffThisWhenComeTarget, CallBack callBack = nullptr);

  void SetPosTargetInThis();
  void SetPosEqualPosThisWhenNotMove();
  void SetPosEqualPosTarget();
  bool IsNearestPosTarget() const;
  bool IsNearestPosThisWhenNotMove() const;
  bool IsThisOn() const;
  // Stops the running slide without its finish actions.
  void StopCorutineMove();
  void SetCheckObjTargetLife(engine::GameObject* objToCheck);

 private:
  void Begin(bool isOff, engine::Vector3 destination, CallBack callBack);
  engine::Routine Move(bool isOff, CallBack callBack);
  std::vector<engine::Vector3> BuildReversePath(engine::Vector3 destination) const;
  void Finish(bool isOff, const CallBack& callBack);
  void WriteScale(float s);
  void WarnNeverArrives(const char* why) const;
};

}  // namespace game
