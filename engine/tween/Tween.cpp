/*
 * Keeps the tweens in one module-wide list and moves their objects from a hook in the Animation
 * phase. Starting a tween registers that hook if needed, reads the object's present transform as
 * the start value and hands back an id. Each sweep advances the live tweens, writes eased values
 * to the transforms, runs completion calls and then drops the dead entries. Cancelling marks an
 * entry dead and leaves it in the list, so a sweep in progress keeps valid indices.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

enum class TweenKind { Scale, Move, MoveLocal };

struct TweenState {
  uint64_t id = 0;
  Handle<GameObject> obj;
  TweenKind kind = TweenKind::Scale;
  Vector3 from;
  Vector3 to;
  double duration = 0.0;
  double elapsed = 0.0;
  Ease ease = Ease::Linear;
  TweenLoop loop = TweenLoop::None;
  int passes = 1;  // below 1: forever
  int passesDone = 0;
  bool forward = true;
  bool realTime = false;
  bool dead = false;
  std::function<void()> onComplete;
  ObjectRef owner;
  bool hasOwner = false;
};

struct TweenModule {
  std::vector<std::unique_ptr<TweenState>> tweens;
  // Not reset when a new engine empties the list, so an old TweenRef can't match a new tween.
  // Starts at 1 because Find takes 0 as no tween.
  uint64_t nextId = 1;
  std::weak_ptr<int> hookToken;
};

TweenModule& Module() {
  static TweenModule module;
  return module;
}

// Sums of frame deltas drift by a few ulps; a 0.3 s tween ends on frame 15 at 49 fps.
constexpr double kTimeSlack = 1e-7;
// A very short looping tween after a long stall finishes at most this many passes a frame.
constexpr int kMaxPassesPerFrame = 64;

// Running backward mirrors the fraction before easing, so a return pass retraces the outward
// curve: InQuad a quarter of the way back evaluates at 0.75 and gives 0.5625.
void Apply(TweenState& t, float fraction) {
  GameObject* obj = t.obj.Get();
  if (!obj) return;
  Vector3 value = Vector3::LerpUnclamped(t.from, t.to, Eased(t.ease, t.forward ? fraction : 1.0f - fraction));
  switch (t.kind) {
    case TweenKind::Scale:
      obj->transform->SetLocalScale(value);
      break;
    case TweenKind::Move:
      obj->transform->SetPosition(value);
      break;
    case TweenKind::MoveLocal:
      obj->transform->SetLocalPosition(value);
      break;
  }
}

// Returns true when the tween has just finished all its passes.
bool Advance(TweenState& t, double dt) {
  t.elapsed += dt;
  for (int guard = 0;; ++guard) {
    // Time beyond a pass carries into the next: a 0.3 s Restart tween at 0.25 s given 0.1 s ends a
    // pass, keeps 0.05 s and lands at about 0.17 before easing.
    if (t.elapsed + kTimeSlack < t.duration) {
      Apply(t, static_cast<float>(t.elapsed / t.duration));
      return false;
    }
    ++t.passesDone;
    // The slack can end a pass just before its full duration; the max keeps the remainder from
    // going negative.
    t.elapsed = t.duration > 0.0 ? std::max(0.0, t.elapsed - t.duration) : 0.0;
    bool last = t.loop == TweenLoop::None || (t.passes >= 1 && t.passesDone >= t.passes);
    if (last) {
      // Applies the exact end, so rounding can't leave the object short. After an even ping-pong
      // count forward is false, and this lands on the start value.
      Apply(t, 1.0f);
      return true;
    }
    if (t.loop == TweenLoop::PingPong) t.forward = !t.forward;
    // A zero duration uses up no time, so a looping tween makes one pass a frame here instead of
    // spinning. Past the guard, leftover time is dropped.
    if (guard >= kMaxPassesPerFrame || t.duration <= 0.0) {
      t.elapsed = 0.0;
      Apply(t, 0.0f);
      return false;
    }
  }
}

void RunTweens() {
  TweenModule& m = Module();
  const Engine::Clocks& clocks = Engine::Current().clocks;
  // Tweens made by a completion call start next frame.
  size_t count = m.tweens.size();
  for (size_t i = 0; i < count; ++i) {
    // Fetched by index each turn because a completion call may append and reallocate the vector;
    // the TweenState itself stays put on the heap.
    TweenState* t = m.tweens[i].get();
    if (t->dead) continue;
    if (!t->obj) {
      t->dead = true;  // its object is gone: no completion call
      continue;
    }
    if (!Advance(*t, t->realTime ? clocks.unscaledDeltaTime : clocks.deltaTime)) continue;
    // Set before the call, so inside its own completion the tween already reads as inactive.
    t->dead = true;
    auto fn = std::move(t->onComplete);
    if (fn && (!t->hasOwner || t->owner.Get())) fn();
  }
  // What a dropped tween holds may start tweens as it goes: freed after the sweep.
  std::vector<std::unique_ptr<TweenState>> finished;
  for (auto& t : m.tweens) {
    if (t->dead) finished.push_back(std::move(t));
  }
  std::erase_if(m.tweens, [](const std::unique_ptr<TweenState>& t) { return !t; });
}

// The hook's lambda keeps the token alive, so an expired token means the hook was destroyed and
// must be added again.
void EnsureHook() {
  TweenModule& m = Module();
  if (!m.hookToken.expired()) return;
  // A new engine: tweens of the previous one belonged to objects that are gone.
  auto old = std::move(m.tweens);
  m.tweens.clear();
  old.clear();
  auto token = std::make_shared<int>(0);
  m.hookToken = token;
  Engine::AddPhaseHook(Engine::Phase::Animation, [token] {
    (void)token;
    RunTweens();
  });
}

TweenState* Find(uint64_t id) {
  if (id == 0) return nullptr;
  for (auto& t : Module().tweens) {
    if (t->id == id) return t->dead || !t->obj ? nullptr : t.get();
  }
  return nullptr;
}

TweenRef Start(GameObject* obj, TweenKind kind, const Vector3& to, float seconds) {
  if (!obj || !obj->IsAlive()) {
    Log::Warning("A tween was asked for a missing object; nothing moves");
    return TweenRef();
  }
  // Must run before the new tween is stored, since it empties the list when the hook is gone.
  EnsureHook();
  auto t = std::make_unique<TweenState>();
  TweenModule& m = Module();
  t->id = m.nextId++;
  t->obj = Handle<GameObject>(obj);
  t->kind = kind;
  t->to = to;
  // Zero, negative, NaN and infinite times become 0, which completes a pass at the next sweep
  // without dividing by the duration.
  t->duration = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
  switch (kind) {
    case TweenKind::Scale:
      t->from = obj->transform->LocalScale();
      break;
    case TweenKind::Move:
      t->from = obj->transform->Position();
      break;
    case TweenKind::MoveLocal:
      t->from = obj->transform->LocalPosition();
      break;
  }
  TweenRef ref(t->id);
  m.tweens.push_back(std::move(t));
  return ref;
}

}  // namespace

TweenRef& TweenRef::SetEase(Ease ease) {
  if (TweenState* t = Find(id_)) t->ease = ease;
  return *this;
}

TweenRef& TweenRef::SetLoop(TweenLoop loop, int count) {
  if (TweenState* t = Find(id_)) {
    t->loop = loop;
    t->passes = loop == TweenLoop::None ? 1 : count;
  }
  return *this;
}

TweenRef& TweenRef::SetRealTime(bool realTime) {
  if (TweenState* t = Find(id_)) t->realTime = realTime;
  return *this;
}

TweenRef& TweenRef::OnComplete(std::function<void()> fn, const Object* owner) {
  if (TweenState* t = Find(id_)) {
    t->onComplete = std::move(fn);
    t->owner = ObjectRef(owner);
    t->hasOwner = owner != nullptr;
  }
  return *this;
}

bool TweenRef::IsActive() const { return Find(id_) != nullptr; }

void TweenRef::Cancel() {
  if (TweenState* t = Find(id_)) {
    t->dead = true;
    t->onComplete = nullptr;
  }
}

TweenRef Tween::Scale(GameObject* obj, const Vector3& to, float seconds) {
  return Start(obj, TweenKind::Scale, to, seconds);
}

TweenRef Tween::Move(GameObject* obj, const Vector3& to, float seconds) {
  return Start(obj, TweenKind::Move, to, seconds);
}

TweenRef Tween::MoveLocal(GameObject* obj, const Vector3& to, float seconds) {
  return Start(obj, TweenKind::MoveLocal, to, seconds);
}

bool Tween::IsTweening(const GameObject* obj) {
  if (!obj) return false;
  for (auto& t : Module().tweens) {
    if (!t->dead && t->obj.Get() == obj) return true;
  }
  return false;
}

void Tween::Cancel(const GameObject* obj) {
  if (!obj) return;
  // Completion calls are dropped after the walk: what they hold may start tweens as it goes.
  std::vector<std::function<void()>> dropped;
  auto& tweens = Module().tweens;
  for (size_t i = 0; i < tweens.size(); ++i) {
    TweenState& t = *tweens[i];
    if (!t.dead && t.obj.Get() == obj) {
      t.dead = true;
      dropped.push_back(std::move(t.onComplete));
      t.onComplete = nullptr;
    }
  }
}

int Tween::ActiveCount() {
  int n = 0;
  for (auto& t : Module().tweens) n += (!t->dead && t->obj) ? 1 : 0;
  return n;
}

}  // namespace engine
