// Game code run by the engine's own loops (hooks, routine locals, delayed calls) changing
// the very lists those loops walk.
#include <memory>
#include <string>
#include <vector>

#include "../codecs/ErrorLines.h"
#include "TestWorld.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

class Plain : public Behaviour {
 public:
  int updates = 0;
  int awakes = 0;
  void Awake() override { ++awakes; }
  void Update() override { ++updates; }
};

// Adds components to its own object from the hooks that run while it is destroyed.
class AddsWhileDying : public Behaviour {
 public:
  std::vector<Handle<Plain>> added;
  bool addedAlive = false;
  void AddSome() {
    for (int i = 0; i < 16; ++i) {
      Plain* p = gameObject->AddComponent<Plain>();
      addedAlive = addedAlive || p->IsAlive();
      added.push_back(p);
    }
  }
  void OnDisable() override { AddSome(); }
  void OnDestroy() override { AddSome(); }
};

class Recorder : public Behaviour {
 public:
  int destroys = 0;
  int* destroyCount = nullptr;
  void OnDestroy() override {
    ++destroys;
    if (destroyCount) ++*destroyCount;
  }
  Routine Forever() {
    for (;;) co_await NextFrame{};
  }
};

// A routine local whose destructor starts another routine, on a component of its choice.
struct StartsOnDestruction {
  Component* target;
  int* started;
  ~StartsOnDestruction();
};

Routine Idle() {
  for (;;) co_await NextFrame{};
}

StartsOnDestruction::~StartsOnDestruction() {
  if (target->StartRoutine(Idle()).IsSet()) ++*started;
}

Routine HoldsStarter(Component* target, int* started) {
  StartsOnDestruction local{target, started};
  for (;;) co_await NextFrame{};
}

// A delayed call's captured state whose destructor adds another delayed call.
struct InvokesOnDestruction {
  Handle<Component> target;
  ~InvokesOnDestruction() {
    if (target) target->Invoke("again", 10.0f, [] {});
  }
};

using ReentryTest = TestWorld;

TEST_F(ReentryTest, AddComponentFromDestroyHooksIsRefusedWithoutCrashing) {
  ErrorLines errors;
  GameObject* obj = GameObject::Create("dying");
  obj->AddComponent<AddsWhileDying>();
  obj->AddComponent<Plain>();
  Frame();
  size_t before = World().ObjectCount();
  Engine::Destroy(obj);
  Frame();
  EXPECT_EQ(World().ObjectCount(), before - 1);
  EXPECT_EQ(errors.lines.size(), 32u) << "one line per refused component";
  ASSERT_FALSE(errors.lines.empty());
  EXPECT_NE(errors.lines[0].find("\"dying\""), std::string::npos) << errors.lines[0];
  Frames(2);  // the refused components are freed with the frame
}

TEST_F(ReentryTest, AddComponentOnADestroyedObjectNeverReadsAsAlive) {
  GameObject* obj = GameObject::Create("gone");
  Engine::Destroy(obj);
  ErrorLines errors;
  Plain* p = obj->AddComponent<Plain>();
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->IsAlive());
  EXPECT_FALSE(Handle<Plain>(p));
  EXPECT_EQ(p->awakes, 0);
  EXPECT_EQ(obj->GetComponent<Plain>(), nullptr);
  EXPECT_EQ(errors.lines.size(), 1u);
  Frames(2);
}

TEST_F(ReentryTest, StopAllRoutinesSurvivesALocalStartingRoutines) {
  auto* owner = GameObject::Create("owner")->AddComponent<Recorder>();
  auto* other = GameObject::Create("other")->AddComponent<Recorder>();
  int started = 0;
  std::vector<RoutineHandle> old;
  // Enough that the new routines make the engine's list grow while it is walked.
  for (int i = 0; i < 40; ++i) old.push_back(owner->StartRoutine(HoldsStarter(other, &started)));
  owner->StopAllRoutines();
  for (const RoutineHandle& h : old) EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(started, 40);
  Frames(2);
  // The same through a destroy and through the engine's own teardown.
  for (int i = 0; i < 40; ++i) owner->StartRoutine(HoldsStarter(other, &started));
  Engine::Destroy(owner->gameObject);
  Frame();
  EXPECT_EQ(started, 80);
  for (int i = 0; i < 40; ++i) other->StartRoutine(HoldsStarter(other, &started));
  engine_.reset();
  EXPECT_EQ(started, 80) << "a destroyed owner refuses new routines";
}

TEST_F(ReentryTest, DelayedCallStateMayAddCallsAsItGoes) {
  auto* a = GameObject::Create("a")->AddComponent<Plain>();
  auto* b = GameObject::Create("b")->AddComponent<Plain>();
  for (int i = 0; i < 20; ++i) {
    auto state = std::make_shared<InvokesOnDestruction>(Handle<Component>(b));
    a->Invoke("k", 1.0f, [state] {});
  }
  a->CancelInvoke("k");
  Frame();  // the cancelled calls are swept here
  EXPECT_TRUE(b->IsInvoking("again"));
  for (int i = 0; i < 20; ++i) {
    auto state = std::make_shared<InvokesOnDestruction>(Handle<Component>(b));
    a->Invoke("k", 1.0f, [state] {});
  }
  engine_.reset();  // teardown frees them too
}

TEST_F(ReentryTest, ChildTakenOutOfADestroyedParentIsStillFinished) {
  GameObject* rocket = GameObject::Create("rocket");
  GameObject* trail = GameObject::Create("trail");
  trail->transform->SetParent(rocket->transform);
  auto* r = trail->AddComponent<Recorder>();
  RoutineHandle h = r->StartRoutine(r->Forever());
  Frame();
  size_t before = World().ObjectCount();
  Engine::Destroy(rocket);
  trail->transform->SetParent(nullptr);  // the trail is left behind
  Frame();
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(World().ObjectCount(), before - 2);
  EXPECT_TRUE(World().Roots().empty());
  // Its OnDestroy ran: counted through a live object, since the trail is freed.
  int destroys = 0;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  b->transform->SetParent(a->transform);
  b->AddComponent<Recorder>()->destroyCount = &destroys;
  Engine::Destroy(a);
  b->transform->SetParent(nullptr);
  Frame();
  EXPECT_EQ(destroys, 1);
  EXPECT_TRUE(World().Roots().empty());
}

TEST_F(ReentryTest, ObjectPutUnderADestroyedParentGoesWithIt) {
  int destroys = 0;
  GameObject* parent = GameObject::Create("parent");
  GameObject* late = GameObject::Create("late");
  late->AddComponent<Recorder>()->destroyCount = &destroys;
  Handle<GameObject> lateHandle(late);
  Engine::Destroy(parent);
  late->transform->SetParent(parent->transform);
  Frame();
  EXPECT_EQ(destroys, 1);
  EXPECT_FALSE(lateHandle);
  EXPECT_TRUE(World().Roots().empty());
}

}  // namespace
