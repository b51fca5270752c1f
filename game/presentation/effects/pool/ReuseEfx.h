#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/presentation/effects/pool/TypeEfx.h"

namespace game {

// A pooled effect instance: shown by its pool, it goes back after a time of game time or
// when its holder hands it back. It is either idle (on its pool's list) or in use, never
// both, so a late or second hand-back changes nothing.
class ReuseEfx : public engine::Behaviour {
 public:
  // Puts an instance on the idle list of the kind; the pool's own list, checked there.
  using CallBack = std::function<void(engine::GameObject*, TypeEfx)>;

  float timeToSetOff = 8.0f;
  // The resting uniform scale; -1 until the first arming records it.
  float scaleDefault = -1.0f;
  CallBack callBackReUse;
  TypeEfx typeEfxThis = TypeEfx::efxEnemyDie111;

  // Takes the instance into use as the kind and switches it on. The timed return runs
  // while the instance is active in the scene: at once, or from the moment a caller
  // moves it under an active parent.
  void CallBackAddToLisOff(TypeEfx kind, CallBack callback);
  // Hands the instance back at once; nothing happens to one that is already idle.
  void ReUse();

  bool IsInUse() const { return inUse_; }

  void OnEnable() override;

 private:
  void StartTimedReturn();
  engine::Routine TimedReturn();
  // Rest scale, then onto the idle list.
  void GoBack();

  bool inUse_ = false;
  engine::RoutineHandle corReturn_;
};

}  // namespace game
