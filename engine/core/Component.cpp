/*
 * Gives components their enabled switch and forwards their routines and delayed calls to the
 * current engine, with the component as owner. The engine keeps routineCount_ and invokeCount_ up
 * to date, and the calls here use them to skip walks over its lists when this component has
 * nothing there.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Component::~Component() {
  // Normally done when the destroy takes effect; this keeps the engine's lists from ever
  // pointing at freed memory.
  if ((routineCount_ > 0 || invokeCount_ > 0) && Engine::HasCurrent()) {
    // The HasCurrent test above matters because Engine::Current aborts the program when there is
    // no engine.
    StopAllRoutines();
    CancelInvoke();
  }
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Transform::MarkChanged();
  if (enabled && activationNotice_) MayHaveActivated();
  // Before Awake the flag is merely stored: ActivateComponent reads it later, so OnEnable cannot
  // come ahead of Awake.
  if (!gameObject || destroyed_ || !gameObject->ActiveInHierarchy() || !awoken_) return;
  Engine& e = Engine::Current();
  if (e.InBuild()) return;
  if (enabled) {
    OnEnable();
    // Has no effect once Start has run or is queued, so switching off and on does not start it
    // twice.
    e.QueueStart(this);
  } else {
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const { return GameObject::IsActiveAndEnabled(*this); }

const std::string& Component::Name() const { return gameObject->Name(); }
const std::string& Component::Tag() const { return gameObject->Tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject->CompareTag(tag); }

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }

RoutineHandle Component::StartRoutine(const std::string& name, Routine routine) {
  return Engine::Current().StartRoutine(this, name, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (handle.IsSet()) Engine::Current().StopRoutine(handle.Id());
}

void Component::StopRoutine(const std::string& name) { Engine::Current().StopRoutines(this, &name); }

void Component::StopAllRoutines() {
  if (routineCount_ > 0) Engine::Current().StopRoutines(this, nullptr);
}

void Component::Invoke(const std::string& key, float delaySeconds, std::function<void()> fn) {
  // The two flags are repeating and nextFrame, in that order.
  Engine::Current().AddInvoke(this, key, delaySeconds, 0.0, false, false, std::move(fn));
}

void Component::InvokeRepeating(const std::string& key, float firstDelay, float interval, std::function<void()> fn) {
  Engine::Current().AddInvoke(this, key, firstDelay, interval, true, false, std::move(fn));
}

void Component::InvokeNextFrame(std::function<void()> fn) {
  // The nextFrame flag makes RunInvokes skip its game time test, so the call comes even while game
  // time stands still.
  Engine::Current().AddInvoke(this, std::string(), 0.0, 0.0, false, true, std::move(fn));
}

void Component::CancelInvoke(const std::string& key) { Engine::Current().CancelInvokes(this, &key); }

void Component::CancelInvoke() {
  if (invokeCount_ > 0) Engine::Current().CancelInvokes(this, nullptr);
}

bool Component::IsInvoking(const std::string& key) const { return Engine::Current().IsInvoking(this, &key); }

bool Component::IsInvoking() const { return invokeCount_ > 0; }

bool RoutineHandle::IsRunning() const {
  // Ids count upward and leave the engine's table when a routine ends, so an old handle simply
  // reads as not running.
  return id_ != 0 && Engine::HasCurrent() && Engine::Current().IsRoutineRunning(id_);
}

}  // namespace engine
