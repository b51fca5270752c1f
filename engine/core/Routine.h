#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Component;

// A handle to a started routine; empty when the start was refused. Reads as not running
// once the routine has finished or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  bool IsRunning() const;
  bool IsSet() const { return id_ != 0; }
  uint64_t Id() const { return id_; }
  bool operator==(const RoutineHandle&) const = default;

 private:
  uint64_t id_ = 0;
};

enum class WaitKind : uint8_t { None, NextFrame, GameSeconds, RealSeconds, Until, Routine, Async, FixedStep };

struct WaitState {
  WaitKind kind = WaitKind::None;
  int64_t frame = 0;
  double start = 0.0;
  double seconds = 0.0;
  std::function<bool()> condition;
  uint64_t routineId = 0;
  std::shared_ptr<AsyncOperation> operation;
};

// Awaiter types have constructors on purpose: the compiler in use destroys aggregate
// temporaries of an await expression twice when they hold values with destructors.
//
// The return type of a routine: a C++20 coroutine written as a member function of a
// component or a free function taking its arguments by value (never a capturing lambda,
// whose captures would die before the routine does). It does nothing until started with
// Component::StartRoutine.
class Routine {
 public:
  struct promise_type {
    WaitState wait;
    Component* owner = nullptr;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    // co_await on a routine object starts it on the same owner and waits for its end.
    struct SubAwaiter {
      RoutineHandle sub;
      bool await_ready() const { return !sub.IsRunning(); }
      void await_suspend(std::coroutine_handle<promise_type> h) {
        h.promise().wait = WaitState{};
        h.promise().wait.kind = WaitKind::Routine;
        h.promise().wait.routineId = sub.Id();
      }
      void await_resume() {}
    };
    SubAwaiter await_transform(Routine&& r);
    template <class A>
    A&& await_transform(A&& a) {
      return std::forward<A>(a);
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() { return std::exchange(h_, {}); }

 private:
  explicit Routine(Handle h) : h_(h) {}
  Handle h_;
};

namespace detail {
int64_t CurrentFrame();
double CurrentGameTime();
double CurrentRealTime();
// A non-finite wait would never end: it is logged and ends at the next frame.
double FiniteWaitSeconds(float seconds);

template <WaitKind K>
struct TimedAwaiter {
  double seconds = 0.0;
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) {
    WaitState& w = h.promise().wait;
    w = WaitState{};
    w.kind = K;
    w.frame = CurrentFrame();
    w.seconds = FiniteWaitSeconds(seconds);
    w.start = K == WaitKind::RealSeconds ? CurrentRealTime() : CurrentGameTime();
  }
  void await_resume() {}
};
}  // namespace detail

// Resume on the next frame.
struct NextFrame {
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) {
    h.promise().wait = WaitState{};
    h.promise().wait.kind = WaitKind::NextFrame;
    h.promise().wait.frame = detail::CurrentFrame();
  }
  void await_resume() {}
};

// Resume at the first later frame where at least this much game time has passed; a wait
// shorter than a frame ends at the next frame, and the wait is frozen at time scale 0. A
// non-finite wait ends at the next frame, with a log line.
inline detail::TimedAwaiter<WaitKind::GameSeconds> WaitForSeconds(float seconds) { return {seconds}; }
// The same on real time, ignoring the time scale.
inline detail::TimedAwaiter<WaitKind::RealSeconds> WaitForSecondsRealtime(float seconds) { return {seconds}; }

// Resume at the first later frame where the condition holds (tested once a frame).
// The condition should capture only pointers or plain values ([this], [flag]): the
// compiler in use destroys lambda temporaries of an await expression twice when they
// hold values with destructors.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) {
    h.promise().wait = WaitState{};
    h.promise().wait.kind = WaitKind::Until;
    h.promise().wait.frame = detail::CurrentFrame();
    h.promise().wait.condition = std::move(condition);
  }
  void await_resume() {}
};

// Resume after the next fixed step.
struct WaitForFixedUpdate {
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) {
    h.promise().wait = WaitState{};
    h.promise().wait.kind = WaitKind::FixedStep;
    h.promise().wait.frame = detail::CurrentFrame();
  }
  void await_resume() {}
};

// Resume once an asynchronous operation is done (checked once a frame).
struct WaitFor {
  explicit WaitFor(std::shared_ptr<AsyncOperation> op) : operation(std::move(op)) {}
  std::shared_ptr<AsyncOperation> operation;
  bool await_ready() const { return !operation || operation->IsDone(); }
  void await_suspend(Routine::Handle h) {
    h.promise().wait = WaitState{};
    h.promise().wait.kind = WaitKind::Async;
    h.promise().wait.operation = std::move(operation);
  }
  void await_resume() {}
};

// Awaiting a handle waits until that routine ends.
struct WaitRoutine {
  explicit WaitRoutine(RoutineHandle h) : routine(h) {}
  RoutineHandle routine;
  bool await_ready() const { return !routine.IsRunning(); }
  void await_suspend(Routine::Handle h) {
    h.promise().wait = WaitState{};
    h.promise().wait.kind = WaitKind::Routine;
    h.promise().wait.routineId = routine.Id();
  }
  void await_resume() {}
};
inline WaitRoutine operator co_await(RoutineHandle h) { return WaitRoutine(h); }

}  // namespace engine
