#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace game {

// An optional callback that a slide or a scale routine keeps until its end. Given with an
// owner it is dropped once that owner is destroyed, so a late finish never calls into a
// board that is gone. A plain callable (or nullptr for none) converts implicitly.
template <class... Args>
class OwnedCall {
 public:
  using Fn = std::function<void(Args...)>;

  OwnedCall() = default;
  OwnedCall(std::nullptr_t) {}
  template <class F>
  requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, OwnedCall>) OwnedCall(F fn)
      : fn_(std::move(fn)) {}
  OwnedCall(const engine::Object* owner, Fn fn) : fn_(std::move(fn)), owner_(owner), hasOwner_(owner != nullptr) {}

  bool IsSet() const { return static_cast<bool>(fn_) && (!hasOwner_ || owner_.Get()); }
  void Invoke(Args... args) const {
    if (!IsSet()) return;
    Fn copy = fn_;
    copy(args...);
  }

 private:
  Fn fn_;
  engine::ObjectRef owner_;
  bool hasOwner_ = false;
};

}  // namespace game
