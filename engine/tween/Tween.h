#pragma once

#include <cstdint>
#include <functional>

#include "engine/math/Vector.h"
#include "engine/tween/Easing.h"

namespace engine {

class GameObject;
class Object;

enum class TweenLoop { None, Restart, PingPong };

// A reference to one running tween, for setting it up and cancelling it. Reads as done
// once the tween has finished, was cancelled or its object was destroyed; setters on a
// done tween do nothing.
class TweenRef {
 public:
  TweenRef() = default;
  explicit TweenRef(uint64_t id) : id_(id) {}

  TweenRef& SetEase(Ease ease);
  // Each pass counts as one loop: ping-pong with 2 goes to the target and back.
  // kForever (or any count below 1) never ends.
  TweenRef& SetLoop(TweenLoop loop, int count);
  // Real time instead of game time (ignores the time scale and the app pause).
  TweenRef& SetRealTime(bool realTime = true);
  // Called once after the last pass, unless the tween is cancelled or its object is
  // destroyed. With an owner, the call is dropped once the owner is destroyed.
  TweenRef& OnComplete(std::function<void()> fn, const Object* owner = nullptr);

  bool IsActive() const;
  // Ends the tween where it stands, without its completion call.
  void Cancel();
  uint64_t Id() const { return id_; }

  static constexpr int kForever = -1;

 private:
  uint64_t id_ = 0;
};

// Tweens move or scale an object from where it stands to a target over a time. They
// belong to their object: destroying the object ends them without their completion call;
// switching it off does not pause them. They advance in the engine's animation phase,
// the frame they are made in included.
class Tween {
 public:
  static TweenRef Scale(GameObject* obj, const Vector3& to, float seconds);
  // World position.
  static TweenRef Move(GameObject* obj, const Vector3& to, float seconds);
  static TweenRef MoveLocal(GameObject* obj, const Vector3& to, float seconds);

  static bool IsTweening(const GameObject* obj);
  // Cancels every tween of the object, without their completion calls.
  static void Cancel(const GameObject* obj);
  // Tweens that are still running, in this engine.
  static int ActiveCount();
};

}  // namespace engine
