#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace game {

// The countdown ring of a marker: it waits for the wave gate (and, when asked, for the
// battle's first tower), then empties its ring on game time and hides its objects.
class TimeToOffThis : public engine::Behaviour {
 public:
  engine::Handle<engine::GameObject> objOff;
  // Optional.
  engine::Handle<engine::GameObject> objOff1;
  // The fill taken off per frame at time scale 1 when no duration is given.
  float timeOneFrame = 0.01f;
  engine::Handle<engine::Image> image;
  bool isAutoRun = true;
  bool isCallEfxWhenOff = true;
  float timeMax = 1.0f;
  engine::RoutineHandle corRunTime;

  void Start() override;

  // Stops the running countdown and starts a new one lasting timeRun seconds at the time
  // scale of this frame (the step is fixed now), or taking timeOneFrame a frame when
  // timeRun is 0 or less. onEnd runs when the ring is empty, before the objects are hidden.
  void RunTime(float timeRun, bool isWaitPutCannon, std::function<void()> onEnd);

  // The ring's fill: timeMax when full, at most 0 when empty.
  float Remaining() const { return remaining_; }
  // The fill taken off per frame at time scale 1 by the running countdown.
  float Step() const { return step_; }

 private:
  engine::Routine RunTimeIE(bool isWaitPutCannon, std::function<void()> onEnd);
  void SetFill(float fill);

  float remaining_ = 0.0f;
  float step_ = 0.0f;
};

}  // namespace game
