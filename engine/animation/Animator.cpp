/*
 * Plays one state of a controller at a time and turns the game time that passes into event calls.
 * Animators join one shared list when enabled, and an engine hook walks it in the animation phase.
 * Advance takes a due transition, moves the clock and hands the stretch of time it covered to
 * FireEvents, which calls out through FireOne. Such a call can come back into Play or
 * SetController, or destroy the animator, so a handle and a serial number decide after each one
 * whether the rest may still fire.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Sums of frame deltas drift by a few ulps; an event at 0.5 s fires on frame 25 at 49 fps.
constexpr double kTimeSlack = 1e-7;
// A very short looping state fires at most this many passes of events a frame.
constexpr int64_t kMaxPassesPerFrame = 64;

struct AnimatorModule {
  std::vector<Handle<Animator>> animators;
  // The hook's closure holds the strong reference, so this expires when no copy of the hook is
  // left, and List then knows it must add a new one.
  std::weak_ptr<int> hookToken;
  uint64_t generation = 0;  // one per engine
};

AnimatorModule& Module() {
  static AnimatorModule module;
  return module;
}

void RunAnimators() {
  AnimatorModule& m = Module();
  double dt = Engine::Current().clocks.deltaTime;
  // Animators enabled by an event start with the next frame.
  size_t count = m.animators.size();
  // Goes by index up to a fixed count because an Advance can enable another animator and grow the
  // vector, which would invalidate iterators. Dead handles are erased only after the loop, so
  // positions do not shift under it.
  for (size_t i = 0; i < count; ++i) {
    Animator* a = m.animators[i].Get();
    if (a && a->IsActiveAndEnabled()) a->Advance(dt);
  }
  std::erase_if(m.animators, [](const Handle<Animator>& h) { return !h; });
}

// Lists the animator for the animation phase of the current engine.
void List(Animator* a, uint64_t& listedIn) {
  AnimatorModule& m = Module();
  if (m.hookToken.expired()) {
    m.animators.clear();
    ++m.generation;
    auto token = std::make_shared<int>(0);
    m.hookToken = token;
    Engine::AddPhaseHook(Engine::Phase::Animation, [token] {
      (void)token;
      RunAnimators();
    });
  }
  // A new animator has 0 here while generation is at least 1, so its first enable lists it. A
  // second enable finds 1 == 1 and returns; a double entry would advance it twice a frame.
  if (listedIn == m.generation) return;
  listedIn = m.generation;
  m.animators.emplace_back(a);
}

}  // namespace

// State, clock, warnings and listedIn_ keep their defaults in the copy, so it is listed in its own
// right when enabled.
Animator::Animator(const Animator& o) : Behaviour(o), controller_(o.controller_), values_(o.values_) {}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  if (controller) controller->Validate();
  controller_ = std::move(controller);
  Restart();
}

void Animator::OnEnable() {
  List(this, listedIn_);
  Restart();
}

void Animator::Restart() {
  values_.clear();
  state_ = -1;
  fresh_ = false;
  if (!controller_) return;
  // Keeps values_ parallel to the controller's parameters. Triggers start unset, whatever their
  // default says.
  for (const auto& p : controller_->parameters)
    values_.push_back(p.kind == AnimatorParameterKind::Bool && p.defaultValue);
  Enter(controller_->DefaultStateIndex());
}

void Animator::Enter(int state) {
  state_ = state;
  time_ = 0.0;
  fresh_ = state >= 0;
  // Changes even when the same state is entered again, so an event loop still running for the
  // earlier entry stops.
  ++serial_;
}

void Animator::Play(const std::string& state) {
  int i = controller_ ? controller_->StateIndex(state) : -1;
  if (i < 0) {
    Log::Warning("Animator on \"" + (gameObject ? gameObject->Name() : std::string()) + "\" has no state \"" + state +
                 "\"");
    return;
  }
  Enter(i);
}

int Animator::ParameterIndex(const std::string& name, AnimatorParameterKind kind) const {
  if (controller_) {
    const auto& params = controller_->parameters;
    // The second bound covers parameters added to the controller after values_ was filled.
    for (size_t i = 0; i < params.size() && i < values_.size(); ++i) {
      if (params[i].name == name && params[i].kind == kind) return static_cast<int>(i);
    }
  }
  return -1;
}

void Animator::SetTrigger(const std::string& name) {
  int i = ParameterIndex(name, AnimatorParameterKind::Trigger);
  if (i < 0) {
    Log::Warning("Animator has no trigger \"" + name + "\"");
    return;
  }
  values_[i] = true;
}

void Animator::ResetTrigger(const std::string& name) {
  int i = ParameterIndex(name, AnimatorParameterKind::Trigger);
  if (i >= 0) values_[i] = false;
}

bool Animator::GetTrigger(const std::string& name) const {
  int i = ParameterIndex(name, AnimatorParameterKind::Trigger);
  return i >= 0 && values_[i];
}

void Animator::SetBool(const std::string& name, bool value) {
  int i = ParameterIndex(name, AnimatorParameterKind::Bool);
  if (i < 0) {
    Log::Warning("Animator has no bool \"" + name + "\"");
    return;
  }
  values_[i] = value;
}

bool Animator::GetBool(const std::string& name) const {
  int i = ParameterIndex(name, AnimatorParameterKind::Bool);
  return i >= 0 && values_[i];
}

const std::string& Animator::CurrentStateName() const {
  static const std::string none;
  if (!controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->states.size())) return none;
  return controller_->states[state_].name;
}

float Animator::NormalizedTime() const {
  if (CurrentStateName().empty()) return 0.0f;
  float length = controller_->states[state_].length;
  // 3 s into a 2 s state gives 1.5. A state of length 0 counts as complete at once, so an exit
  // time of 1.0 does not hold it back.
  return length > 0.0f ? static_cast<float>(time_ / length) : 1.0f;
}

void Animator::TakeTransition() {
  const AnimatorController& c = *controller_;
  const std::string& current = c.states[state_].name;
  auto holds = [&](const AnimatorTransitionDef& t) {
    if (t.hasExitTime && NormalizedTime() + kTimeSlack < t.exitTime) return false;
    for (const AnimatorCondition& k : t.conditions) {
      int i = ParameterIndex(k.parameter, k.kind);
      if (i < 0 || values_[i] != k.value) return false;
    }
    return true;
  };
  // Transitions from any state first, then those of the state that plays, in order.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransitionDef& t : c.transitions) {
      bool any = t.from == AnimatorTransitionDef::kAnyState;
      // Pass 0 keeps the any-state transitions that lead elsewhere, pass 1 those from the current
      // state. Only the latter can lead back into the same state and restart it.
      if (pass == 0 ? (!any || t.to == current) : (any || t.from != current)) continue;
      if (!holds(t)) continue;
      for (const AnimatorCondition& k : t.conditions) {
        // Only the transition that is taken uses up its triggers; one that fails a condition
        // leaves them set for later frames.
        if (k.kind == AnimatorParameterKind::Trigger) values_[ParameterIndex(k.parameter, k.kind)] = false;
      }
      Enter(c.StateIndex(t.to));
      return;
    }
  }
}

void Animator::Advance(double seconds) {
  if (!controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->states.size())) return;
  TakeTransition();
  if (state_ < 0) return;
  double from = time_;
  bool inclusive = fresh_;
  // Cleared before the events fire, because an event that calls Play sets it again for the state
  // it enters.
  fresh_ = false;
  time_ += seconds > 0.0 ? seconds : 0.0;
  FireEvents(from, time_, inclusive);
}

void Animator::FireEvents(double from, double to, bool inclusive) {
  // Copies: an event may replace the controller.
  std::shared_ptr<const AnimatorController> keep = controller_;
  const AnimatorStateDef& s = keep->states[state_];
  if (s.events.empty()) return;
  uint64_t serial = serial_;
  auto due = [&](double at) {
    // The window excludes its start and includes its end, so adjoining frames fire an event once:
    // with one at 0.5, the frame 0.48 to 0.50 fires it and the next, from 0.50, does not. A fresh
    // state includes the start, or events at 0 would be lost.
    return (inclusive ? at + kTimeSlack >= from : at > from + kTimeSlack) && at <= to + kTimeSlack;
  };
  if (!s.loop) {
    for (const AnimationEventDef& e : s.events) {
      if (due(e.time) && !FireOne(e.function, serial)) return;
    }
    return;
  }
  // Above zero here, since Validate switches off looping for a state without length.
  double length = s.length;
  // Pass numbers stay doubles: a very short state counts more passes than an int64 holds.
  double first = std::floor((from + kTimeSlack) / length);
  const double last = std::floor((to + kTimeSlack) / length);
  // The pass that ended exactly at 'from' may still hold its end events.
  if (first > 0.0 && !inclusive) first -= 1.0;
  // Compared as doubles before the cast, as a value too large for int64_t has no defined
  // conversion. When the cap applies the oldest passes are dropped, because k counts back from the
  // last.
  const int64_t passes =
      last - first > static_cast<double>(kMaxPassesPerFrame) ? kMaxPassesPerFrame : static_cast<int64_t>(last - first);
  for (int64_t k = passes; k >= 0; --k) {
    for (const AnimationEventDef& e : s.events) {
      // With length 1 and a window of 1.9 to 2.1, an end event of pass 1 falls at 2.0 and a start
      // event of pass 2 also at 2.0; the older pass goes first.
      if (due((last - static_cast<double>(k)) * length + e.time) && !FireOne(e.function, serial)) return;
    }
  }
}

// False when the animator should fire nothing more this frame.
bool Animator::FireOne(const std::string& function, uint64_t serial) {
  Handle<Animator> self(this);
  GameObject* obj = gameObject;
  // A result of 0 means no operation ran, so the animator still exists and warned_ can be touched.
  // The set limits the warning to one per function name.
  if (AnimationEvents::Send(*obj, function) == 0 && warned_.insert(function).second) {
    Log::Warning("Animation event \"" + function + "\" on \"" + obj->Name() + "\" has no receiver");
  }
  // self is tested first because the call may have destroyed this animator, and the members after
  // it can then not be read.
  return self && IsActiveAndEnabled() && serial_ == serial;
}

}  // namespace engine
