#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// A multicast callback list. Each listener may name an owner; once the owner is
// destroyed the listener is skipped and dropped, so a call never reaches a dead object.
// Listeners added or removed while the event is raised take effect from the next raise.
template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  int Add(const Object* owner, Fn fn) {
    listeners_.push_back({nextId_, ObjectRef(owner), owner != nullptr, std::move(fn)});
    return nextId_++;
  }
  // A listener with no owner lives until removed or cleared.
  int Add(Fn fn) { return Add(nullptr, std::move(fn)); }
  void Remove(int id) {
    for (size_t i = 0; i < listeners_.size(); ++i) {
      if (listeners_[i].id == id) {
        listeners_.erase(listeners_.begin() + static_cast<long>(i));
        return;
      }
    }
  }
  void Clear() { listeners_.clear(); }
  int Count() const {
    int n = 0;
    for (const auto& l : listeners_) n += (!l.hasOwner || l.owner.Get()) ? 1 : 0;
    return n;
  }

  void Invoke(Args... args) {
    std::vector<Listener> copy = listeners_;
    bool anyDead = false;
    for (auto& l : copy) {
      if (l.hasOwner && !l.owner.Get()) {
        anyDead = true;
        continue;
      }
      if (!StillListed(l.id)) continue;
      if (l.fn) l.fn(args...);
    }
    if (anyDead) Prune();
  }

 private:
  struct Listener {
    int id;
    ObjectRef owner;
    bool hasOwner;
    Fn fn;
  };
  bool StillListed(int id) const {
    for (const auto& l : listeners_)
      if (l.id == id) return true;
    return false;
  }
  void Prune() {
    std::erase_if(listeners_, [](const Listener& l) { return l.hasOwner && !l.owner.Get(); });
  }
  std::vector<Listener> listeners_;
  int nextId_ = 1;
};

// A single callback slot: a new assignment replaces the old one. A handler bound to an
// owner is never called once that owner is destroyed.
template <class... Args>
class Slot {
 public:
  using Fn = std::function<void(Args...)>;

  void Set(const Object* owner, Fn fn) {
    owner_ = ObjectRef(owner);
    hasOwner_ = owner != nullptr;
    fn_ = std::move(fn);
  }
  void Set(Fn fn) { Set(nullptr, std::move(fn)); }
  void Clear() {
    fn_ = nullptr;
    owner_.Reset();
    hasOwner_ = false;
  }
  bool IsSet() const { return fn_ && (!hasOwner_ || owner_.Get()); }
  void Invoke(Args... args) {
    if (!IsSet()) return;
    Fn copy = fn_;
    copy(args...);
  }

 private:
  Fn fn_;
  ObjectRef owner_;
  bool hasOwner_ = false;
};

}  // namespace engine
