#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

// The world and its frame loop. One engine is current at a time (the app makes one;
// each test makes its own).
//
// One frame, in this order:
//   input phase (input backend, web polling)
//   fixed steps (FixedUpdate, then routines waiting for a fixed step)
//   Start of components that are due (once in an object's life, before its first Update)
//   Update
//   routines resumed
//   delayed and repeated calls, timed destroys
//   animation phase (animators and tweens)
//   LateUpdate
//   draw phase
//   end of frame: destroys take effect, then a requested scene change.
//
// Choices this engine makes:
// - Update, LateUpdate and FixedUpdate run in component creation order (a template's
//   components in the order the builder adds them).
// - The fixed step is 1/49 s: exactly one fixed step per frame at time scale 1; it runs on
//   scaled time, so none run at time scale 0 and two per frame at speed 2.
// - An object made switched off runs Awake at its first activation, not at creation.
//   Start always waits for the first activation.
// - Inside a template or scene builder, Awake and OnEnable wait until the builder has
//   returned, then run per object in creation order, so a component's Awake sees every
//   component of its template.
// - A destroyed object reads as missing at once (handles empty, IsAlive false, no more
//   Update); its memory, OnDisable and OnDestroy follow at the end of the frame, wherever
//   it hangs by then (a child taken out of a destroyed parent goes all the same, and an
//   object put under a destroyed parent goes with it). Adding a component to a destroyed
//   object is refused with an error line.
// - A frame delta that is not a finite number counts as one frame of 1/49 s, with a log
//   line; so does a wait of a non-finite number of seconds (it ends at the next frame).
// - Hooks, routine locals and delayed calls' captured state may start, stop, add or destroy
//   anything while the engine walks its lists: every such walk is by index over what existed.
// - The tag search returns only objects active in the hierarchy.
// - The scaled frame delta is capped at 1/3 s, so a stall does not make one huge step.
class Engine {
 public:
  enum class Phase { Input, Animation, Draw };

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();

  // Runs one frame with an explicit real-time delta in seconds.
  void Step(double realDeltaSeconds);
  // Runs n frames of 1/49 s.
  void StepFrames(int n);
  static constexpr double kFrameSeconds = 1.0 / 49.0;

  // Hooks for engine modules that run at a fixed place of the frame. Returns an id.
  static int AddPhaseHook(Phase phase, std::function<void()> fn);
  static void RemovePhaseHook(int id);
  // Called at the input phase of every frame (web transfers, input backends).
  static int AddFramePoller(std::function<void()> fn) { return AddPhaseHook(Phase::Input, std::move(fn)); }
  static void RemoveFramePoller(int id) { RemovePhaseHook(id); }

  // Objects.
  static void Destroy(GameObject* obj, float delaySeconds = 0.0f);
  static void Destroy(Component* c);
  static void DestroyChildren(GameObject* obj);
  // Keeps a root object (and its subtree) across scene loads; a child is first moved to
  // the root keeping its world placement.
  static void DontDestroyOnLoad(GameObject* obj);
  // The "first copy wins" rule of persistent services, for Awake: when the slot holds
  // another live instance, self's object is destroyed and false returned; otherwise self
  // takes the slot and its object is kept across scene loads.
  template <class T>
  static bool KeepFirstInstance(Handle<T>& slot, T* self) {
    if (slot && slot.Get() != self) {
      Destroy(self->gameObject);
      return false;
    }
    slot = self;
    DontDestroyOnLoad(self->gameObject);
    return true;
  }
  // Copies a subtree with its components and their values (components must be copyable).
  // A copied Handle naming an object or component inside the subtree names its copy; one
  // naming anything outside is kept.
  static GameObject* Clone(const GameObject* original, Transform* parent = nullptr);
  static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);
  // The first active object with that name, or null.
  static GameObject* Find(const std::string& name);

  // App pause and resume (focus lost and regained): tells every behaviour.
  void SetApplicationPaused(bool paused);
  bool IsApplicationPaused() const { return appPaused_; }

  // Scene registry and loading.
  using SceneBuilder = std::function<void()>;
  static void RegisterScene(const std::string& name, SceneBuilder builder);
  static bool HasScene(const std::string& name);
  // Honoured at the end of the current frame; the caller keeps running.
  static void LoadScene(const std::string& name);
  // Loads in the background: done at the end of the next frame.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static void ReloadScene() { LoadScene(ActiveSceneName()); }
  // Loads now, outside the frame loop (start-up and tests).
  void LoadSceneImmediately(const std::string& name);
  static const std::string& ActiveSceneName();
  // Fires after the new scene's objects exist and before their Start.
  Event<const std::string&> sceneLoaded;
  Event<const std::string&> sceneUnloaded;

  // Templates: builders registered under a resource path (matched without regard to case).
  using TemplateBuilder = std::function<void(GameObject& root)>;
  static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
  static bool HasTemplate(const std::string& path);
  // Registered template paths under a folder ("Map/MapNormal"), in name order.
  static std::vector<std::string> TemplatesInFolder(const std::string& folder);
  // At the template's own authored placement, at the scene root.
  static GameObject* Instantiate(const std::string& path, bool active = true);
  static GameObject* Instantiate(const std::string& path, const Vector3& position,
                                 const Quaternion& rotation = Quaternion::Identity(), bool active = true);
  // Under a parent, keeping the authored local placement.
  static GameObject* InstantiateUnder(const std::string& path, Transform* parent, bool active = true);

  // Internal bookkeeping used by the object model.
  void AddRoot(GameObject* obj);
  void RemoveRoot(GameObject* obj);
  int RootSiblingIndex(const GameObject* obj) const;
  void SetRootSiblingIndex(GameObject* obj, int index);
  GameObject* NewObject(const std::string& name);
  void Register(Component* c);
  void ActivateComponent(Component* c);
  void DeactivateComponent(Component* c);
  void QueueStart(Component* c);
  // Holds a component refused by a destroyed object until the end of the frame.
  void KeepRefused(std::unique_ptr<Component> c);
  bool InBuild() const { return buildDepth_ > 0; }
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();

  // Routines and delayed calls (used through Component).
  RoutineHandle StartRoutine(Component* owner, const std::string& name, Routine routine);
  void StopRoutine(uint64_t id);
  void StopRoutines(Component* owner, const std::string* name);
  bool IsRoutineRunning(uint64_t id) const;
  void AddInvoke(Component* owner, const std::string& key, double delay, double interval, bool repeating,
                 bool nextFrame, std::function<void()> fn);
  void CancelInvokes(Component* owner, const std::string* key);
  bool IsInvoking(const Component* owner, const std::string* key) const;

  // Time state, read through Time.
  struct Clocks {
    double gameTime = 0.0;
    double realTime = 0.0;
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    float timeScale = 1.0f;
    int64_t frameCount = 0;
    double fixedAccumulator = 0.0;
  };
  Clocks clocks;
  static constexpr double kFixedStep = 1.0 / 49.0;

  size_t ObjectCount() const;
  const std::vector<GameObject*>& Roots() const { return roots_; }

 private:
  struct RoutineState;
  struct InvokeState;
  struct TimedDestroy {
    Handle<GameObject> target;
    double due;
  };
  struct PhaseHook {
    int id;
    Phase phase;
    std::function<void()> fn;
    bool removed;
  };

  void RunPhase(Phase phase);
  void RunFixedSteps();
  void RunStarts();
  void RunUpdates(int which);
  void ResumeRoutines(bool fixedStep);
  void ResumeOne(RoutineState& r);
  void RunInvokes();
  void EndOfFrame();
  void ProcessDestroys();
  void FinishDestroy(GameObject* obj);
  void MarkDestroyed(GameObject* obj);
  void DoSceneLoad(const std::string& name);
  void Compact();
  // Takes the component off the update list and the hook walks.
  void Unlist(Component* c);
  GameObject* InstantiateImpl(const std::string& path, Transform* parent, const Vector3* pos, const Quaternion* rot,
                              bool active);
  GameObject* CloneImpl(const GameObject* original, Transform* parent);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> updateList_;
  // The update list's components whose class has Update, LateUpdate, FixedUpdate.
  std::vector<Component*> hookLists_[3];
  std::vector<Handle<Component>> startQueue_;
  std::vector<Handle<Component>> builtComponents_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> graveyardComponents_;
  std::vector<std::unique_ptr<Component>> refusedComponents_;
  std::vector<Component*> pendingComponentDestroy_;
  std::vector<TimedDestroy> timedDestroys_;
  std::vector<std::unique_ptr<RoutineState>> routines_;
  std::unordered_map<uint64_t, RoutineState*> routineById_;
  std::vector<std::unique_ptr<InvokeState>> invokes_;
  std::vector<std::shared_ptr<PhaseHook>> hooks_;
  uint64_t nextRoutineId_ = 1;
  int buildDepth_ = 0;
  bool needsCompact_ = false;
  // Emptied entries waiting in each list. A list is packed only once they are a fair share
  // of it: every walk skips them, so packing later changes nothing but the cost.
  size_t updateHoles_ = 0;
  size_t hookHoles_[3] = {0, 0, 0};
  size_t objectHoles_ = 0;
  size_t deadRoutines_ = 0;
  size_t deadInvokes_ = 0;
  bool appPaused_ = false;

  std::map<std::string, SceneBuilder> scenes_;
  std::map<std::string, TemplateBuilder> templates_;  // by lower-case path
  std::string activeScene_;
  int sceneCounter_ = 0;
  std::string pendingScene_;
  bool hasPendingScene_ = false;
  int pendingSceneDelayFrames_ = 0;
  std::vector<std::shared_ptr<SimpleAsyncOperation>> pendingSceneOps_;
  int nextHookId_ = 1;
};

}  // namespace engine
