#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a controller's states on game time, in the engine's animation phase: takes at
// most one transition a frame (before advancing), then advances the state and fires the
// events it passes, each calling an operation by name on this object's components (see
// AnimationEvents). Events at the start of a state fire on the first advance after it is
// entered; a looping state fires its events on every pass.
//
// Switched off (or on an object that is off) it holds its pose and fires nothing;
// switched on again it opens with its default state and default parameters.
class Animator : public Behaviour {
 public:
  Animator() = default;
  Animator(const Animator& o);
  Animator& operator=(const Animator&) = delete;

  // Repairs the definition if needed (see AnimatorController::Validate) and opens its
  // default state.
  void SetController(std::shared_ptr<AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

  // Enters the state from its start; an unknown name is logged and ignored.
  void Play(const std::string& state);

  // A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetTrigger(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;

  // Empty when no state plays.
  const std::string& CurrentStateName() const;
  bool IsInState(const std::string& name) const { return CurrentStateName() == name; }
  // Seconds since the state was entered.
  float StateTime() const { return static_cast<float>(time_); }
  // Time over length: the integer part counts the passes of a looping state; a state
  // that does not loop holds its last pose past 1.
  float NormalizedTime() const;

  void OnEnable() override;

  // Moves the animator on by a delta of game time (the animation phase calls this).
  void Advance(double seconds);

 private:
  void Restart();
  void Enter(int state);
  void TakeTransition();
  void FireEvents(double from, double to, bool inclusive);
  bool FireOne(const std::string& function, uint64_t serial);
  int ParameterIndex(const std::string& name, AnimatorParameterKind kind) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<bool> values_;  // by parameter index
  int state_ = -1;
  double time_ = 0.0;
  // Entered and not yet advanced: events at time 0 are still due.
  bool fresh_ = false;
  // Changes on every state entry, so events of a state left during a call stop.
  uint64_t serial_ = 0;
  uint64_t listedIn_ = 0;
  std::set<std::string> warned_;
};

}  // namespace engine
