/*
 * Runs the game: it owns the objects and drives their lifecycle hooks, routines, delayed calls,
 * scenes and templates. Step moves the clocks, walks the phases in a fixed order and closes with
 * EndOfFrame, where destroyed things are finished, a requested scene is loaded and the lists are
 * packed. Until then removal means a dead mark or a null hole, so walks by index stay valid while
 * hooks add and remove things. Objects made between BeginBuild and EndBuild get no Awake or
 * OnEnable until the outermost build closes, so those hooks meet a complete tree.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "engine/storage/Settings.h"

namespace engine {

namespace {
Engine* current = nullptr;

std::string Lower(const std::string& s) {
  std::string r = s;
  // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
  // bytes, hence the cast through unsigned char.
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}
}  // namespace

// One started coroutine. It stays in routines_ after it ends, marked dead, until Compact drops it;
// routineById_ lists just those not dead.
struct Engine::RoutineState {
  uint64_t id = 0;
  Component* owner = nullptr;
  std::string name;
  Routine::Handle h;
  // True while the coroutine is on the call stack, when its frame must not be destroyed.
  bool running = false;
  bool dead = false;
};

// One delayed call. due is in game time, and frame is the frame in which it was added or last ran,
// which keeps it from running again in that frame.
struct Engine::InvokeState {
  Component* owner = nullptr;
  std::string key;
  double due = 0.0;
  double interval = 0.0;
  int64_t frame = 0;
  bool repeating = false;
  bool nextFrame = false;
  bool dead = false;
  std::function<void()> fn;
};

namespace detail {
int64_t CurrentFrame() { return current ? current->clocks.frameCount : 0; }
double CurrentGameTime() { return current ? current->clocks.gameTime : 0.0; }
double CurrentRealTime() { return current ? current->clocks.realTime : 0.0; }
// A comparison with NaN is false and infinity is never reached, so without this a routine would
// wait forever.
double FiniteWaitSeconds(float seconds) {
  if (std::isfinite(seconds)) return seconds;
  Log::Error("A wait of a non-finite number of seconds ends at the next frame");
  return 0.0;
}
}  // namespace detail

// A routine awaited inside another gets the same owner, so StopAllRoutines on that component ends
// both.
Routine::promise_type::SubAwaiter Routine::promise_type::await_transform(Routine&& r) {
  if (!owner) return SubAwaiter{};
  return SubAwaiter{owner->StartRoutine(std::move(r))};
}

Engine::Engine() {
  if (current) Log::Error("A second engine was made while one is current; the newer one takes over");
  current = this;
}

Engine::~Engine() {
  // Everything goes, kept objects included, each with OnDisable and OnDestroy. A hook that
  // makes new objects meanwhile gets them destroyed too, in a few rounds at most.
  for (int round = 0; round < 8 && !roots_.empty(); ++round) {
    for (GameObject* root : std::vector<GameObject*>(roots_)) MarkDestroyed(root);
    ProcessDestroys();
  }
  // By index, each frame taken out before it goes: what a routine holds may start or stop
  // routines from its destructor.
  for (size_t i = 0; i < routines_.size(); ++i) {
    Routine::Handle h = std::exchange(routines_[i]->h, nullptr);
    if (h) h.destroy();
  }
  // Moved out first, so code run by what they hold never meets a list being cleared.
  auto invokes = std::move(invokes_);
  invokes.clear();
  auto hooks = std::move(hooks_);
  hooks.clear();
  auto objects = std::move(objects_);
  objects.clear();
  auto graveyard = std::move(graveyard_);
  graveyard.clear();
  auto refused = std::move(refusedComponents_);
  refused.clear();
  // Cleared after the objects, because a component's destructor may still call StopRoutines, which
  // walks this list. The handles were emptied above, so no coroutine frame is destroyed twice.
  routines_.clear();
  // An older engine that goes after a newer one took over leaves the newer one current.
  if (current == this) current = nullptr;
}

Engine& Engine::Current() {
  if (!current) {
    // Game code always runs inside an engine; reaching here is a programming error.
    Log::Exception("No engine is current");
    std::abort();
  }
  return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

// ---------------------------------------------------------------------------------------
// Frame loop

void Engine::StepFrames(int n) {
  for (int i = 0; i < n; ++i) Step(kFrameSeconds);
}

// The clocks move before the first phase, so what runs in this frame shares one time. frameCount
// goes up even when the delta is zero, which lets next-frame waits end while the game is paused.
void Engine::Step(double realDelta) {
  if (!std::isfinite(realDelta)) {
    // Would poison game and real time for good.
    Log::Error("A non-finite frame delta counts as one frame of 1/49 s");
    realDelta = kFrameSeconds;
  }
  if (realDelta < 0.0) realDelta = 0.0;
  Clocks& c = clocks;
  c.frameCount++;
  c.unscaledDeltaTime = realDelta;
  c.realTime += realDelta;
  // While the application is paused game time stands still, but realTime has already moved on.
  double scaled = appPaused_ ? 0.0 : realDelta * static_cast<double>(c.timeScale);
  // After a stall of 2 s at time scale 1, game time advances by 1/3 s and real time by the full 2
  // s. The cap also bounds the number of fixed steps.
  if (scaled > 1.0 / 3.0) scaled = 1.0 / 3.0;
  if (scaled < 0.0) scaled = 0.0;
  c.deltaTime = scaled;
  c.gameTime += scaled;

  RunPhase(Phase::Input);
  RunFixedSteps();
  // Comes ahead of the updates because RunUpdates skips components that are not started; a
  // component enabled before this point gets its Start and first Update in the same frame.
  RunStarts();
  RunUpdates(0);
  ResumeRoutines(false);
  RunInvokes();
  RunPhase(Phase::Animation);
  RunUpdates(1);
  RunPhase(Phase::Draw);
  EndOfFrame();
}

int Engine::AddPhaseHook(Phase phase, std::function<void()> fn) {
  Engine& e = Current();
  // The hook stores the id that the next line returns and then moves past.
  e.hooks_.push_back(std::make_shared<PhaseHook>(PhaseHook{e.nextHookId_, phase, std::move(fn), false}));
  return e.nextHookId_++;
}

// The hook is marked here and dropped by Compact, so a RunPhase walk under way keeps its
// positions. Without an engine there is nothing to remove.
void Engine::RemovePhaseHook(int id) {
  if (!current) return;
  auto& h = current->hooks_;
  for (auto& hook : h) {
    if (hook->id == id) {
      hook->removed = true;
      current->needsCompact_ = true;
    }
  }
}

void Engine::RunPhase(Phase phase) {
  // The size is read anew each turn, so a hook added for the phase under way still runs in it.
  for (size_t i = 0; i < hooks_.size(); ++i) {
    // Held while it runs: a hook may add hooks (growing the list) or remove itself.
    std::shared_ptr<PhaseHook> hook = hooks_[i];
    if (hook->phase != phase || hook->removed) continue;
    hook->fn();
  }
}

void Engine::RunFixedSteps() {
  // What is left after the steps is carried into the next frame, so fixed steps keep pace with
  // game time on average.
  clocks.fixedAccumulator += clocks.deltaTime;
  // Bounded: the delta is capped, so at most a handful of steps run.
  int steps = 0;
  // The 1e-9 lets a sum that rounding left a hair short of a full step count as one.
  while (clocks.fixedAccumulator + 1e-9 >= kFixedStep && steps < 20) {
    clocks.fixedAccumulator -= kFixedStep;
    ++steps;
    RunUpdates(2);
    ResumeRoutines(true);
  }
  // The allowance above can leave a tiny negative rest.
  if (clocks.fixedAccumulator < 0.0) clocks.fixedAccumulator = 0.0;
}

void Engine::RunStarts() {
  if (startQueue_.empty()) return;
  std::vector<Handle<Component>> due;
  // Taken out first, so a component queued by one of these Start calls waits for the next frame
  // and the loop is not disturbed.
  due.swap(startQueue_);
  for (auto& h : due) {
    Component* c = h.Get();
    if (!c) continue;
    if (c->started_) continue;
    if (!c->IsActiveAndEnabled()) {
      // Waits for its first activation; re-queued by ActivateComponent then.
      c->startQueued_ = false;
      continue;
    }
    // Set before the call, so a Start that switches its own component off and on is not queued
    // again.
    c->started_ = true;
    c->startQueued_ = false;
    c->Start();
  }
}

void Engine::RunUpdates(int which) {
  const std::vector<Component*>& list = hookLists_[which];
  // Components registered during the walk wait for the next one. Those taken out leave a null, and
  // Step packs the lists after its walks, so the first n positions stay readable.
  size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c || !c->started_ || !c->enabled_ || c->destroyed_ || !c->gameObject->activeInHierarchy_) continue;
    if (which == 0) {
      c->Update();
    } else if (which == 1) {
      c->LateUpdate();
    } else {
      c->FixedUpdate();
    }
  }
}

// ---------------------------------------------------------------------------------------
// Objects

GameObject* Engine::NewObject(const std::string& name) {
  auto obj = std::unique_ptr<GameObject>(new GameObject(name));
  GameObject* raw = obj.get();
  raw->sceneId_ = sceneCounter_;
  // Position in objects_, by which FinishDestroy finds the owning pointer without a search;
  // Compact renumbers it.
  raw->engineIndex_ = static_cast<int>(objects_.size());
  objects_.push_back(std::move(obj));
  // The transform is the first component and is never removed.
  auto t = std::make_unique<Transform>();
  Transform* tr = t.get();
  raw->transform = tr;
  tr->gameObject = raw;
  tr->transform = tr;
  // The transform counts as awoken and started from the outset, so QueueStart passes it over.
  tr->awoken_ = true;
  tr->started_ = true;
  raw->components_.push_back(std::move(t));
  raw->ForgetLookups();
  // A new object starts as a root; giving it a parent takes it off this list.
  roots_.push_back(raw);
  return raw;
}

size_t Engine::ObjectCount() const {
  size_t n = 0;
  // Leaves out both the null holes and the objects marked destroyed but not yet finished.
  for (const auto& o : objects_) n += (o && !o->destroyed_) ? 1 : 0;
  return n;
}

void Engine::AddRoot(GameObject* obj) { roots_.push_back(obj); }

void Engine::RemoveRoot(GameObject* obj) {
  auto it = std::find(roots_.begin(), roots_.end(), obj);
  if (it != roots_.end()) roots_.erase(it);
  // Under a parent the object no longer survives a scene load in its own right; its root decides.
  obj->kept_ = false;
}

int Engine::RootSiblingIndex(const GameObject* obj) const {
  auto it = std::find(roots_.begin(), roots_.end(), obj);
  // An object that is not a root reads as 0, the same as the first root.
  return it == roots_.end() ? 0 : static_cast<int>(it - roots_.begin());
}

void Engine::SetRootSiblingIndex(GameObject* obj, int index) {
  auto it = std::find(roots_.begin(), roots_.end(), obj);
  if (it == roots_.end()) return;
  roots_.erase(it);
  // Clamped after the erase, so the index counts among the other roots: moving A to 2 in A, B, C
  // gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(roots_.size()));
  roots_.insert(roots_.begin() + index, obj);
}

// Lists a component for the frame walks. It remembers its position in each list, so Unlist can
// clear the entries without searching.
void Engine::Register(Component* c) {
  Transform::MarkChanged();
  c->updateIndex_ = static_cast<int>(updateList_.size());
  updateList_.push_back(c);
  for (int k = 0; k < 3; ++k) {
    // hooks_ = 5 (bits 0 and 2) lists it for Update and FixedUpdate but not for LateUpdate.
    if (!(c->hooks_ & (1 << k))) continue;
    c->hookIndex_[k] = static_cast<int>(hookLists_[k].size());
    hookLists_[k].push_back(c);
  }
  // Awake is held back while a build is open; EndBuild goes through this list.
  if (buildDepth_ > 0) builtComponents_.push_back(Handle<Component>(c));
}

void Engine::ActivateComponent(Component* c) {
  if (c->destroyed_ || buildDepth_ > 0) return;
  if (!c->awoken_) {
    // Set before the call, so an Awake that switches its own object off and on cannot run twice.
    c->awoken_ = true;
    c->Awake();
    // Awake may have destroyed the component or switched its object off, and then no OnEnable is
    // due.
    if (c->destroyed_ || !c->gameObject->activeInHierarchy_) return;
  }
  if (c->enabled_) {
    c->OnEnable();
    QueueStart(c);
  }
}

// The startQueued_ flag keeps a component to one entry in the queue however often it is enabled
// before its Start.
void Engine::QueueStart(Component* c) {
  if (!c->started_ && !c->startQueued_ && !c->destroyed_) {
    c->startQueued_ = true;
    startQueue_.push_back(Handle<Component>(c));
  }
}

void Engine::DeactivateComponent(Component* c) {
  // Without an Awake there was no OnEnable, so no OnDisable is due either.
  if (c->destroyed_ || !c->awoken_) return;
  if (buildDepth_ > 0) return;
  if (c->enabled_) c->OnDisable();
  // Switching an object off ends its routines; its delayed calls keep running.
  c->StopAllRoutines();
}

void Engine::EndBuild() {
  // Builds may nest, as when a scene builder instantiates templates; just the outermost one goes
  // on to wake the components.
  if (--buildDepth_ > 0) return;
  std::vector<Handle<Component>> built;
  // Moved out first, because an Awake below may open a build of its own, which fills and empties
  // this list again.
  built.swap(builtComponents_);
  for (auto& h : built) {
    Component* c = h.Get();
    // Components under an inactive object are left for the object's first activation.
    if (!c || c->awoken_ || !c->gameObject->activeInHierarchy_) continue;
    ActivateComponent(c);
  }
}

// Marks an object and its whole subtree as destroyed without running any hook. The memory stays
// valid and OnDisable and OnDestroy come later, in FinishDestroy. The early return keeps an object
// from being listed twice.
void Engine::MarkDestroyed(GameObject* obj) {
  if (obj->destroyed_) return;
  Transform::MarkChanged();
  obj->destroyed_ = true;
  obj->ForgetLookups();
  obj->MarkDead();
  for (auto& c : obj->components_) {
    c->destroyed_ = true;
    c->MarkDead();
  }
  // Every marked object is listed, so it is finished at the end of the frame even when it
  // leaves its parent before then.
  pendingDestroy_.push_back(obj);
  for (Transform* child : obj->transform->Children()) MarkDestroyed(child->gameObject);
}

// Takes ownership and holds the component until EndOfFrame frees it.
void Engine::KeepRefused(std::unique_ptr<Component> c) { refusedComponents_.push_back(std::move(c)); }

void Engine::Destroy(GameObject* obj, float delaySeconds) {
  if (!obj || obj->destroyed_) return;
  Engine& e = Current();
  if (delaySeconds > 0.0f) {
    // Held by handle rather than by pointer, since the object may be gone by the time this falls
    // due.
    e.timedDestroys_.push_back({Handle<GameObject>(obj), e.clocks.gameTime + delaySeconds});
    return;
  }
  e.MarkDestroyed(obj);
}

void Engine::Destroy(Component* c) {
  if (!c || c->destroyed_) return;
  // Other code counts on the transform being there: CloneImpl, for one, takes components_[0] to be
  // it.
  if (dynamic_cast<Transform*>(c)) {
    Log::Error("A Transform cannot be removed; destroy its object instead");
    return;
  }
  Engine& e = Current();
  c->destroyed_ = true;
  if (c->gameObject) c->gameObject->ForgetLookups();
  c->MarkDead();
  // The hooks run and the memory goes in ProcessDestroys; until then the component stays in its
  // object's list, marked destroyed.
  e.pendingComponentDestroy_.push_back(c);
}

void Engine::DestroyChildren(GameObject* obj) {
  if (!obj) return;
  for (Transform* child : std::vector<Transform*>(obj->transform->Children())) Destroy(child->gameObject);
}

void Engine::DontDestroyOnLoad(GameObject* obj) {
  if (!obj || obj->destroyed_) return;
  // DoSceneLoad looks at kept_ on roots, so a child has to become a root first.
  if (obj->transform->Parent()) obj->transform->SetParent(nullptr, true);
  obj->kept_ = true;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(const std::string& tag) {
  std::vector<GameObject*> out;
  for (auto& o : Current().objects_) {
    if (o && !o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
  }
  return out;
}

// Gives the first match in creation order, an order that Compact preserves. Inactive objects are
// not found.
GameObject* Engine::Find(const std::string& name) {
  for (auto& o : Current().objects_) {
    if (o && !o->destroyed_ && o->activeInHierarchy_ && o->name_ == name) return o.get();
  }
  return nullptr;
}

void Engine::SetApplicationPaused(bool paused) {
  if (appPaused_ == paused) return;
  // Set before the hooks, so a hook that asks for the same state again returns at once.
  appPaused_ = paused;
  if (paused) Settings::Checkpoint();  // the store folds its journal in off the frame
  size_t n = updateList_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = updateList_[i];
    if (c && !c->destroyed_ && c->awoken_) c->OnApplicationPause(paused);
  }
}

// Runs OnDisable and OnDestroy over a subtree already marked destroyed, children first
// detached from the dying parent, then moves it to the graveyard. Hooks may add to the
// lists walked here, so every walk is by index over what existed.
void Engine::FinishDestroy(GameObject* obj) {
  // Set before any hook runs, so that a nested pass meeting this object again skips it.
  obj->finished_ = true;
  Transform* t = obj->transform;
  // A copy, since each child finished below detaches itself and so changes the list.
  std::vector<Transform*> children = t->Children();
  for (Transform* child : children) {
    GameObject* g = child->gameObject;
    // A hook may have taken it elsewhere; if it is destroyed it is listed on its own.
    if (g->finished_ || child->parent_ != t) continue;
    // Put under the object after its destroy: it goes with it.
    if (!g->destroyed_) MarkDestroyed(g);
    FinishDestroy(g);
  }
  // Read once before this object's own hooks, so a hook that switches the object off does not cost
  // the later components their OnDisable.
  bool wasActive = obj->activeInHierarchy_;
  const size_t count = obj->components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = obj->components_[i].get();
    // A component that never had Awake gets no OnDestroy.
    if (!c->awoken_) continue;
    if (wasActive && c->enabled_) c->OnDisable();
    c->OnDestroy();
  }
  // Goes over the current size, unlike the loop above: components added by those hooks get no
  // hooks themselves but must still leave the engine's lists.
  for (size_t i = 0; i < obj->components_.size(); ++i) {
    Component* c = obj->components_[i].get();
    c->StopAllRoutines();
    c->CancelInvoke();
    Unlist(c);
  }
  if (t->parent_) {
    t->DetachFromParent();
  } else {
    auto it = std::find(roots_.begin(), roots_.end(), obj);
    if (it != roots_.end()) roots_.erase(it);
  }
  int idx = obj->engineIndex_;
  if (idx >= 0 && static_cast<size_t>(idx) < objects_.size() && objects_[static_cast<size_t>(idx)].get() == obj) {
    // Moving the pointer out leaves a null hole in objects_ and keeps the object readable until
    // ProcessDestroys ends.
    graveyard_.push_back(std::move(objects_[static_cast<size_t>(idx)]));
    ++objectHoles_;
  }
  needsCompact_ = true;
}

void Engine::ProcessDestroys() {
  // Bounded: OnDestroy may destroy more, but each object dies only once. Finished objects
  // stay in memory until the end, so any entry of these lists can still be read.
  for (int pass = 0; pass < 64 && (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()); ++pass) {
    std::vector<Component*> comps;
    // Taken out first, so what the hooks destroy goes into a fresh list for the next pass.
    comps.swap(pendingComponentDestroy_);
    for (Component* c : comps) {
      GameObject* owner = c->gameObject;
      if (!owner || owner->destroyed_) continue;  // goes with its object
      if (c->awoken_) {
        if (owner->activeInHierarchy_ && c->enabled_) c->OnDisable();
        c->OnDestroy();
      }
      c->StopAllRoutines();
      c->CancelInvoke();
      Unlist(c);
      auto& list = owner->components_;
      for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == c) {
          graveyardComponents_.push_back(std::move(list[i]));
          list.erase(list.begin() + static_cast<long>(i));
          owner->ForgetLookups();
          break;
        }
      }
      needsCompact_ = true;
    }
    std::vector<GameObject*> objs;
    objs.swap(pendingDestroy_);
    for (GameObject* o : objs) {
      if (o->finished_) continue;
      // Under a destroyed object not finished yet: goes with it, wherever it is listed.
      bool withAncestor = false;
      for (Transform* p = o->transform->parent_; p; p = p->parent_) {
        if (p->gameObject->destroyed_ && !p->gameObject->finished_) {
          withAncestor = true;
          break;
        }
      }
      // If a child and then its parent are destroyed in one frame, the list reads child, parent.
      // The child is passed over here and finished inside the parent's FinishDestroy.
      if (!withAncestor) FinishDestroy(o);
    }
  }
  // Nothing may point into the memory about to be freed.
  std::erase_if(pendingDestroy_, [](const GameObject* o) { return o->finished_; });
  std::erase_if(pendingComponentDestroy_, [](const Component* c) { return c->gameObject->finished_; });
  // Moved out first: component destructors may make objects or components.
  auto objects = std::move(graveyard_);
  auto comps = std::move(graveyardComponents_);
  comps.clear();
  objects.clear();
}

// Replaces the component's entries with null instead of erasing them, so walks under way keep
// their positions. The indexes end at -1, which makes a second call harmless.
void Engine::Unlist(Component* c) {
  if (c->updateIndex_ >= 0 && static_cast<size_t>(c->updateIndex_) < updateList_.size()) {
    updateList_[static_cast<size_t>(c->updateIndex_)] = nullptr;
    ++updateHoles_;
    needsCompact_ = true;
  }
  c->updateIndex_ = -1;
  for (int k = 0; k < 3; ++k) {
    auto& list = hookLists_[k];
    const int at = c->hookIndex_[k];
    if (at >= 0 && static_cast<size_t>(at) < list.size() && list[static_cast<size_t>(at)] == c) {
      list[static_cast<size_t>(at)] = nullptr;
      ++hookHoles_[k];
    }
    c->hookIndex_[k] = -1;
  }
}

namespace {
// Worth packing: the holes are an eighth of the list or more.
bool WorthPacking(size_t holes, size_t size) { return holes > 0 && holes * 8 >= size; }
}  // namespace

// Closes the holes and renumbers the stored positions. It must not run during a walk by index,
// which is why EndOfFrame calls it last.
void Engine::Compact() {
  if (!needsCompact_) return;
  needsCompact_ = false;
  size_t w = 0;
  // With 800 entries, 100 holes lead to packing and 99 do not, so the cost of moving a long list
  // is spread over many removals.
  if (WorthPacking(updateHoles_, updateList_.size())) {
    updateHoles_ = 0;
    for (size_t i = 0; i < updateList_.size(); ++i) {
      if (!updateList_[i]) continue;
      updateList_[i]->updateIndex_ = static_cast<int>(w);
      // w never passes i, so no entry is overwritten before it has been moved.
      updateList_[w++] = updateList_[i];
    }
    updateList_.resize(w);
  }
  for (int k = 0; k < 3; ++k) {
    auto& list = hookLists_[k];
    if (!WorthPacking(hookHoles_[k], list.size())) continue;
    hookHoles_[k] = 0;
    w = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) continue;
      list[i]->hookIndex_[k] = static_cast<int>(w);
      list[w++] = list[i];
    }
    list.resize(w);
  }
  if (WorthPacking(objectHoles_, objects_.size())) {
    objectHoles_ = 0;
    w = 0;
    for (size_t i = 0; i < objects_.size(); ++i) {
      if (!objects_[i]) continue;
      objects_[i]->engineIndex_ = static_cast<int>(w);
      if (w != i) objects_[w] = std::move(objects_[i]);
      ++w;
    }
    objects_.resize(w);
  }
  if (WorthPacking(deadRoutines_, routines_.size())) {
    // A routine still running is kept, because ResumeOne touches its state again after the
    // coroutine returns.
    std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& r) { return r->dead && !r->running; });
    // One stopped while it runs goes at a later sweep.
    deadRoutines_ = 0;
    for (const auto& r : routines_) deadRoutines_ += r->dead ? 1 : 0;
  }
  if (deadInvokes_ > 0) {
    deadInvokes_ = 0;
    // What a call or a hook holds may add calls or hooks as it goes: freed after the sweep.
    std::vector<std::unique_ptr<InvokeState>> deadInvokes;
    for (auto& i : invokes_) {
      if (i->dead) deadInvokes.push_back(std::move(i));
    }
    std::erase_if(invokes_, [](const std::unique_ptr<InvokeState>& i) { return !i; });
  }
  // Like the delayed calls above, the removed hooks are freed after the sweep, here when the
  // method returns, as what they hold may add hooks.
  std::vector<std::shared_ptr<PhaseHook>> deadHooks;
  for (auto& h : hooks_) {
    if (h->removed) deadHooks.push_back(std::move(h));
  }
  std::erase_if(hooks_, [](const std::shared_ptr<PhaseHook>& h) { return !h; });
}

// Destroys are finished before a scene load, so the old scene's pending ones do not mix with the
// new build, and packing comes last, after both have made holes.
void Engine::EndOfFrame() {
  ProcessDestroys();
  { auto refused = std::move(refusedComponents_); }
  if (hasPendingScene_) {
    // A background load asked for in frame 10 shows 0.9 at the end of that frame and is carried
    // out at the end of frame 11.
    if (pendingSceneDelayFrames_ > 0) {
      --pendingSceneDelayFrames_;
      for (auto& op : pendingSceneOps_) op->progress = 0.9f;
    } else {
      // Cleared before the load, so a request made by the builder or by a sceneLoaded listener
      // survives for a later frame.
      hasPendingScene_ = false;
      // A copy, because such a request overwrites pendingScene_ while the load is still using the
      // name.
      std::string name = pendingScene_;
      DoSceneLoad(name);
    }
  }
  Compact();
}

// ---------------------------------------------------------------------------------------
// Scenes

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  Current().scenes_[name] = std::move(builder);
}

bool Engine::HasScene(const std::string& name) { return Current().scenes_.count(name) > 0; }

// Records the request and returns; the current scene stays until EndOfFrame, so the caller's
// objects remain usable for the rest of the frame.
void Engine::LoadScene(const std::string& name) {
  Engine& e = Current();
  if (!e.scenes_.count(name)) {
    Log::Error("Scene \"" + name + "\" is not registered");
    return;
  }
  // The latest request wins; background requests made before it finish with it.
  e.pendingScene_ = name;
  e.hasPendingScene_ = true;
  e.pendingSceneDelayFrames_ = 0;
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
  Engine& e = Current();
  auto op = std::make_shared<SimpleAsyncOperation>();
  if (!e.scenes_.count(name)) {
    Log::Error("Scene \"" + name + "\" is not registered");
    // Given back as already finished, so a routine awaiting it does not hang.
    op->done = true;
    return op;
  }
  e.pendingScene_ = name;
  e.hasPendingScene_ = true;
  e.pendingSceneDelayFrames_ = 1;
  e.pendingSceneOps_.push_back(op);
  return op;
}

// Unlike LoadScene this replaces the scene before returning, and it leaves any recorded request in
// place.
void Engine::LoadSceneImmediately(const std::string& name) {
  if (!scenes_.count(name)) {
    Log::Error("Scene \"" + name + "\" is not registered");
    return;
  }
  DoSceneLoad(name);
}

const std::string& Engine::ActiveSceneName() { return Current().activeScene_; }

void Engine::DoSceneLoad(const std::string& name) {
  std::string old = activeScene_;
  if (!old.empty() || !roots_.empty()) {
    for (GameObject* root : std::vector<GameObject*>(roots_)) {
      // A kept root survives with everything under it.
      if (!root->kept_) MarkDestroyed(root);
    }
    ProcessDestroys();
    if (!old.empty()) sceneUnloaded.Invoke(old);
  }
  activeScene_ = name;
  // NewObject stamps this number on what it makes, so it has to change before the builder runs.
  ++sceneCounter_;
  BeginBuild();
  // A copy, so a builder that registers its own scene name again does not replace the function
  // being run.
  auto builder = scenes_[name];
  builder();
  // Awake and OnEnable of the new scene run here, before the operations count as done and before
  // sceneLoaded; Start waits for the next RunStarts.
  EndBuild();
  // Every waiting operation ends with this load, even one that asked for a different scene.
  for (auto& op : pendingSceneOps_) {
    op->progress = 1.0f;
    op->done = true;
  }
  pendingSceneOps_.clear();
  Settings::Checkpoint();
  sceneLoaded.Invoke(name);
}

// ---------------------------------------------------------------------------------------
// Templates

void Engine::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
  // Stored in lower case, so lookups ignore letter case and paths differing just in case replace
  // each other.
  Current().templates_[Lower(path)] = std::move(builder);
}

bool Engine::HasTemplate(const std::string& path) { return Current().templates_.count(Lower(path)) > 0; }

std::vector<std::string> Engine::TemplatesInFolder(const std::string& folder) {
  std::string prefix = Lower(folder);
  // Without the slash, "ui" would also match "uikit/panel".
  if (!prefix.empty() && prefix.back() != '/') prefix.push_back('/');
  std::vector<std::string> out;
  for (auto& [path, builder] : Current().templates_) {
    // rfind from 0 tests the start of the path alone. For "ui/", "ui/button" is taken and
    // "ui/shop/row" is not, as it has a further slash. The paths come back in lower case.
    if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos) out.push_back(path);
  }
  return out;
}

GameObject* Engine::InstantiateImpl(const std::string& path, Transform* parent, const Vector3* pos,
                                    const Quaternion* rot, bool active) {
  auto it = templates_.find(Lower(path));
  if (it == templates_.end()) {
    Log::Error("Template \"" + path + "\" is not registered");
    return nullptr;
  }
  // "ui/Button" names the object "Button", in the letter case the caller used.
  std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  BeginBuild();
  GameObject* root = NewObject(name);
  // Done while the build is open, so an inactive instance gets no Awake until it is first switched
  // on.
  root->SetActive(active);
  // Attached before the builder runs, so the builder can already see the parent.
  if (parent) root->transform->SetParent(parent, false);
  // A copy, since the builder may register templates, its own path included.
  auto builder = it->second;
  builder(*root);
  // Applied after the builder, so the caller's position and rotation win over what it set.
  if (pos) root->transform->SetPosition(*pos);
  if (rot) root->transform->SetRotation(*rot);
  EndBuild();
  return root;
}

GameObject* Engine::Instantiate(const std::string& path, bool active) {
  return Current().InstantiateImpl(path, nullptr, nullptr, nullptr, active);
}

GameObject* Engine::Instantiate(const std::string& path, const Vector3& position, const Quaternion& rotation,
                                bool active) {
  return Current().InstantiateImpl(path, nullptr, &position, &rotation, active);
}

GameObject* Engine::InstantiateUnder(const std::string& path, Transform* parent, bool active) {
  return Current().InstantiateImpl(path, parent, nullptr, nullptr, active);
}

// Copies one object and then its children, inside a build opened by Clone. Each original is noted
// with its copy, and RemapNotedHandles uses those pairs once the whole subtree exists.
GameObject* Engine::CloneImpl(const GameObject* original, Transform* parent) {
  GameObject* copy = NewObject(original->name_);
  detail::NoteCopy(original, copy);
  detail::NoteCopy(original->transform, copy->transform);
  copy->tag_ = original->tag_;
  copy->layer_ = original->layer_;
  copy->activeSelf_ = original->activeSelf_;
  Transform* t = copy->transform;
  t->localPosition_ = original->transform->localPosition_;
  t->localRotation_ = original->transform->localRotation_;
  t->localScale_ = original->transform->localScale_;
  if (parent) {
    // NewObject listed the copy as a root, so it has to leave that list before it is attached.
    RemoveRoot(copy);
    t->AttachTo(parent);
  }
  Transform* p = t->parent_;
  // Worked out directly, since activeSelf_ was copied without SetActive. Parents are copied first,
  // so the parent's value is ready.
  copy->activeInHierarchy_ = copy->activeSelf_ && (!p || p->gameObject->activeInHierarchy_);
  // Starts at 1 because NewObject has already made the transform, which sits at 0.
  for (size_t i = 1; i < original->components_.size(); ++i) {
    const Component* c = original->components_[i].get();
    if (c->destroyed_) continue;
    if (!c->cloner_) {
      Log::Error("Component on \"" + original->name_ + "\" cannot be copied; the clone goes without it");
      continue;
    }
    // Raised just around the cloner, so the handles it copies are noted for remapping and others
    // are not.
    detail::noteCopiedHandles = true;
    std::unique_ptr<Component> cc(c->cloner_(*c));
    detail::noteCopiedHandles = false;
    Component* raw = cc.get();
    detail::NoteCopy(c, raw);
    raw->gameObject = copy;
    raw->transform = t;
    copy->components_.push_back(std::move(cc));
    copy->ForgetLookups();
    Register(raw);
  }
  for (Transform* child : original->transform->children_) CloneImpl(child->gameObject, t);
  return copy;
}

GameObject* Engine::Clone(const GameObject* original, Transform* parent) {
  if (!original || original->destroyed_) return nullptr;
  Engine& e = Current();
  e.BeginBuild();
  GameObject* copy = e.CloneImpl(original, nullptr);
  // Handles into the copied subtree now name the copies, before any Awake sees them;
  // those pointing outside it are kept.
  detail::RemapNotedHandles();
  // Attached after the copying, so cloning an object under itself does not make the walk run into
  // its own copy.
  if (parent) copy->transform->SetParent(parent, false);
  e.EndBuild();
  return copy;
}

// ---------------------------------------------------------------------------------------
// Routines

RoutineHandle Engine::StartRoutine(Component* owner, const std::string& name, Routine routine) {
  // The coroutine belongs to the engine from here on, so a refusal below has to destroy it.
  Routine::Handle h = routine.Release();
  if (!h) return {};
  if (!owner || owner->destroyed_ || !owner->gameObject->activeInHierarchy_) {
    Log::Debug("A routine was refused: its object is not active");
    h.destroy();
    return {};
  }
  auto state = std::make_unique<RoutineState>();
  state->id = nextRoutineId_++;
  state->owner = owner;
  state->name = name;
  state->h = h;
  // Must be set before the first resume: await_transform reads it to start child routines.
  h.promise().owner = owner;
  RoutineState* raw = state.get();
  routines_.push_back(std::move(state));
  routineById_[raw->id] = raw;
  owner->routineCount_++;
  uint64_t id = raw->id;
  // Runs on the caller's stack up to the first wait. The routine may be over by the time this
  // returns, and the handle then reads as not running.
  ResumeOne(*raw);
  return RoutineHandle(id);
}

// Resumes a routine for one step and cleans up if that was its last. One that stopped itself was
// already counted by StopRoutine, so the first branch skips it and the last line destroys its
// frame.
void Engine::ResumeOne(RoutineState& r) {
  r.running = true;
  r.h.resume();
  r.running = false;
  if (r.h.done() && !r.dead) {
    r.dead = true;
    ++deadRoutines_;
    needsCompact_ = true;
    r.owner->routineCount_--;
    routineById_.erase(r.id);
  }
  // The handle is emptied before the destroy, since destructors of the routine's locals may call
  // back into the engine.
  if (r.dead && r.h) std::exchange(r.h, nullptr).destroy();
}

void Engine::StopRoutine(uint64_t id) {
  auto it = routineById_.find(id);
  if (it == routineById_.end()) return;
  RoutineState* r = it->second;
  routineById_.erase(it);
  // Marked and uncounted before the frame is destroyed, so that locals which stop routines as they
  // go find this one already gone.
  r->dead = true;
  ++deadRoutines_;
  needsCompact_ = true;
  r->owner->routineCount_--;
  // A routine stopping itself is destroyed once its current step returns.
  if (!r->running && r->h) std::exchange(r->h, nullptr).destroy();
}

void Engine::StopRoutines(Component* owner, const std::string* name) {
  // By index over what existed: a routine's locals may start routines as they go.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineState& r = *routines_[i];
    if (r.dead || r.owner != owner) continue;
    if (name && r.name != *name) continue;
    StopRoutine(r.id);
  }
}

bool Engine::IsRoutineRunning(uint64_t id) const { return routineById_.count(id) > 0; }

// Resumes the routines whose wait is over. Fixed-step waits end in the passes made by
// RunFixedSteps, the other kinds in the single pass after Update.
void Engine::ResumeRoutines(bool fixedStep) {
  const int64_t frame = clocks.frameCount;
  const double gt = clocks.gameTime;
  const double rt = clocks.realTime;
  constexpr double kEps = 1e-7;
  // Routines started during this pass have already run to their first wait and are not looked at
  // again until the next pass.
  size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState& r = *routines_[i];
    // A routine whose owner is being destroyed stays still until it is stopped at the
    // end of the frame.
    if (r.dead || r.running || r.owner->destroyed_) continue;
    WaitState& w = r.h.promise().wait;
    bool ready = false;
    if (fixedStep) {
      ready = w.kind == WaitKind::FixedStep;
    } else {
      switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
          // Keeps a wait from ending in the very frame it is stamped with.
          ready = frame > w.frame;
          break;
        case WaitKind::GameSeconds:
          // The small allowance keeps rounding in the summed deltas from costing a frame:
          // 0.49999999 s passed is enough for a 0.5 s wait.
          ready = frame > w.frame && gt - w.start + kEps >= w.seconds;
          break;
        case WaitKind::RealSeconds:
          ready = frame > w.frame && rt - w.start + kEps >= w.seconds;
          break;
        case WaitKind::Until:
          ready = frame > w.frame && (!w.condition || w.condition());
          break;
        case WaitKind::Routine:
          // An id leaves the table when its routine finishes or is stopped, so stopping a child
          // also releases its waiter. A child stands behind the routine that started it, so if it
          // ends during this pass the waiter goes on in the next one.
          ready = routineById_.count(w.routineId) == 0;
          break;
        case WaitKind::Async:
          ready = !w.operation || w.operation->IsDone();
          break;
        case WaitKind::FixedStep:
          break;
      }
    }
    // Checked again because a condition just called may have stopped this very routine.
    if (!ready || r.dead) continue;
    // Cleared before resuming, since the resumed code sets up its next wait in the same place.
    w.kind = WaitKind::None;
    w.condition = nullptr;
    w.operation.reset();
    ResumeOne(r);
  }
}

// ---------------------------------------------------------------------------------------
// Delayed calls

void Engine::AddInvoke(Component* owner, const std::string& key, double delay, double interval, bool repeating,
                       bool nextFrame, std::function<void()> fn) {
  if (!owner || owner->destroyed_ || !fn) return;
  auto s = std::make_unique<InvokeState>();
  s->owner = owner;
  s->key = key;
  // A negative or NaN delay counts as zero, as std::max keeps its first argument when the
  // comparison is false.
  s->due = clocks.gameTime + std::max(0.0, delay);
  s->interval = interval;
  s->frame = clocks.frameCount;
  s->repeating = repeating;
  s->nextFrame = nextFrame;
  s->fn = std::move(fn);
  invokes_.push_back(std::move(s));
  owner->invokeCount_++;
}

// Marks the calls dead and leaves them in place, because this may be called from inside
// RunInvokes. A null key matches every call of the owner.
void Engine::CancelInvokes(Component* owner, const std::string* key) {
  for (auto& i : invokes_) {
    if (i->dead || i->owner != owner) continue;
    if (key && i->key != *key) continue;
    i->dead = true;
    ++deadInvokes_;
    needsCompact_ = true;
    owner->invokeCount_--;
  }
}

bool Engine::IsInvoking(const Component* owner, const std::string* key) const {
  for (auto& i : invokes_) {
    if (!i->dead && i->owner == owner && (!key || i->key == *key)) return true;
  }
  return false;
}

// Makes the calls that are due, in the order they were added, and then carries out the timed
// destroys. Calls added meanwhile lie beyond n and wait for a later frame.
void Engine::RunInvokes() {
  const int64_t frame = clocks.frameCount;
  constexpr double kEps = 1e-7;
  size_t n = invokes_.size();
  for (size_t idx = 0; idx < n; ++idx) {
    InvokeState& s = *invokes_[idx];
    if (s.dead || s.owner->destroyed_) continue;
    if (frame <= s.frame) continue;
    if (!s.nextFrame && clocks.gameTime + kEps < s.due) continue;
    if (s.repeating) {
      // Counted from the old due time, so lateness does not add up: due at 1.0 with interval 0.5
      // and run at 1.01, it is next due at 1.5. After a long gap it catches up by one call a
      // frame.
      s.due = s.interval > 0.0 ? s.due + s.interval : clocks.gameTime;
      s.frame = frame;
    } else {
      // Marked dead before the call, so the function sees itself as no longer pending, may
      // schedule itself again under the same key, and cannot be uncounted twice.
      s.dead = true;
      ++deadInvokes_;
      needsCompact_ = true;
      s.owner->invokeCount_--;
    }
    // Copy: the call may cancel itself or add calls (which may grow the list).
    auto fn = s.fn;
    fn();
  }
  for (size_t i = 0; i < timedDestroys_.size(); ++i) {
    if (timedDestroys_[i].due <= clocks.gameTime + kEps) {
      GameObject* target = timedDestroys_[i].target.Get();
      // An emptied handle is what the sweep below looks for, so the entry is dropped in the same
      // pass.
      timedDestroys_[i].target.Reset();
      if (target) Destroy(target);
    }
  }
  std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return !t.target; });
}

}  // namespace engine
