#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

// A scene-bound event list: ordered (target, operation) pairs, bound in scene builders and
// raised in the order they were added. Each target is held by a generation-checked handle,
// so a target destroyed since binding is skipped (and dropped) and no call ever reaches it.
//
//   button->onClick.Add(board, &Board::Close);
//   slider->onValueChanged.Add(sound, &AdjustVolume::SetVolume);
//   button->onClick.Add(panel->gameObject, [](GameObject& g) { g.SetActive(false); });
//
// An operation given as a callable receives the target as its first argument; it should
// capture values only (a fixed argument), never pointers to other objects.
template <class... Args>
class EventList {
 public:
  // A member operation of the target (or of one of its bases).
  template <class T, class B>
  requires std::is_base_of_v<B, T>
  void Add(T* target, void (B::*op)(Args...)) {
    if (!Check(target, op != nullptr)) return;
    Handle<T> h(target);
    entries_.push_back({h.Ref(), [h, op](Args... args) {
                          if (T* t = h.Get()) (t->*op)(args...);
                        }});
  }

  // An operation that takes the target first.
  template <class T, class Op>
  requires std::is_invocable_v<Op&, T&, Args...>
  void Add(T* target, Op op) {
    if (!Check(target, true)) return;
    Handle<T> h(target);
    entries_.push_back({h.Ref(), [h, op](Args... args) mutable {
                          if (T* t = h.Get()) op(*t, args...);
                        }});
  }

  // Calls every live target in order. Bindings added or cleared by a call take effect
  // from the next raise.
  void Raise(Args... args) {
    std::vector<Entry> copy = entries_;
    bool anyDead = false;
    for (auto& e : copy) {
      if (!e.target.Get()) {
        anyDead = true;
        continue;
      }
      e.call(args...);
    }
    if (anyDead) std::erase_if(entries_, [](const Entry& e) { return !e.target.Get(); });
  }

  // Bindings whose target still lives.
  int Count() const {
    int n = 0;
    for (const auto& e : entries_) n += e.target.Get() ? 1 : 0;
    return n;
  }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    ObjectRef target;
    std::function<void(Args...)> call;
  };

  template <class T>
  static bool Check(T* target, bool hasOp) {
    if (target && hasOp && Handle<T>(target)) return true;
    Log::Warning("EventList: a binding without a live target or operation was ignored");
    return false;
  }

  std::vector<Entry> entries_;
};

}  // namespace engine
