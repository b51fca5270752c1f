#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;

// A component lives on one GameObject and never outlives it, so its gameObject and
// transform pointers are valid for the component's whole life.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& o) : Object(o), enabled_(o.enabled_), hooks_(o.hooks_), cloner_(o.cloner_) {}
  ~Component() override;

  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;

  // Lifecycle hooks; see Engine.h for when each one runs.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // A disabled component gets no Update, LateUpdate or FixedUpdate; its routines and
  // delayed calls keep running.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Shortcuts to the owner.
  template <class T>
  T* GetComponent() const;
  const std::string& Name() const;
  const std::string& Tag() const;
  bool CompareTag(const std::string& tag) const;

  // Timed routines owned by this component. Starting one on an object that is not
  // active in the hierarchy is refused (the routine never runs) and gives an empty
  // handle. A routine runs at once up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  // A named routine can be stopped by name; several may share a name.
  RoutineHandle StartRoutine(const std::string& name, Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutine(const std::string& name);
  void StopAllRoutines();

  // Delayed and repeated calls on game time, keyed for cancelling. They keep running
  // while the object is switched off and die with the component. A newer call does not
  // cancel an older one with the same key.
  void Invoke(const std::string& key, float delaySeconds, std::function<void()> fn);
  // First call after firstDelay, then every interval (an interval of 0 or less means
  // every frame). At most one call a frame.
  void InvokeRepeating(const std::string& key, float firstDelay, float interval, std::function<void()> fn);
  // A call on the next frame, whatever the time scale.
  void InvokeNextFrame(std::function<void()> fn);
  void CancelInvoke(const std::string& key);
  void CancelInvoke();
  bool IsInvoking(const std::string& key) const;
  bool IsInvoking() const;

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scheduler;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  int routineCount_ = 0;
  int invokeCount_ = 0;
  // Position in the engine's update list (creation order), -1 when not listed.
  int updateIndex_ = -1;
  // Which of Update, LateUpdate and FixedUpdate (bits 0-2) its class declares: the frame
  // walks only the components that have each one. All three unless AddComponent knows.
  unsigned char hooks_ = 7;
  // Position in each of those walks, -1 when not listed.
  int hookIndex_[3] = {-1, -1, -1};
  // Set by AddComponent for copyable component types, so objects can be cloned.
  Component* (*cloner_)(const Component&) = nullptr;

 protected:
  // A component that keeps a list of the active ones (renderers) asks to be told when it
  // may have become enabled and active in the hierarchy: its object (or an ancestor)
  // switched on, or it was enabled. It is told even mid-build or when nothing changes.
  void WantActivationNotice() { activationNotice_ = true; }
  bool activationNotice_ = false;

 private:
  virtual void MayHaveActivated() {}
};

// Game behaviours derive from this; it is a plain Component with a clearer name.
class Behaviour : public Component {};

}  // namespace engine
