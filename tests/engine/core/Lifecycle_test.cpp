/*
 * Checks when the engine calls a behaviour's hooks and what its lookups return as objects are
 * made, switched, cloned and destroyed. Recorder appends each hook to the shared calls list, and
 * tests compare that list with the exact sequence they expect. They clear it between steps to look
 * at one step alone. Destruction has two stages: lookups forget a component at once, while
 * OnDisable and OnDestroy wait for the end of the frame.
 */
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Shared by all recorders, so the order between different objects can be seen as well. It outlives
// a single test, which is why SetUp empties it.
std::vector<std::string> calls;

class Recorder : public Behaviour {
 public:
  // Prefix for the recorded names. Awake and OnEnable run inside AddComponent, so a value set
  // afterwards only shows in later entries.
  std::string tagName = "r";
  void Awake() override { calls.push_back(tagName + ".Awake"); }
  void OnEnable() override { calls.push_back(tagName + ".OnEnable"); }
  void Start() override { calls.push_back(tagName + ".Start"); }
  void Update() override { calls.push_back(tagName + ".Update"); }
  void LateUpdate() override { calls.push_back(tagName + ".LateUpdate"); }
  void OnDisable() override { calls.push_back(tagName + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(tagName + ".OnDestroy"); }
};

// Looks up a component added after it in the same template.
class NeedsSibling : public Behaviour {
 public:
  bool sawSibling = false;
  void Awake() override { sawSibling = GetComponent<Recorder>() != nullptr; }
};

class LifecycleTest : public TestWorld {
 protected:
  void SetUp() override {
    // The base builds the world first; clearing afterwards also drops anything recorded on the
    // way.
    TestWorld::SetUp();
    calls.clear();
  }
};

}  // namespace

TEST_F(LifecycleTest, HooksRunInOrderAndStartOnlyOnce) {
  GameObject* obj = GameObject::Create("a");
  obj->AddComponent<Recorder>();
  // Awake and OnEnable have run by the time AddComponent returns, but Start waits for the first
  // frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));

  calls.clear();
  obj->SetActive(false);
  Frame();
  obj->SetActive(true);
  Frame();
  // Switched off and on again: no second Awake or Start.
  EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.Update", "r.LateUpdate"}));

  calls.clear();
  Engine::Destroy(obj);
  EXPECT_TRUE(calls.empty()) << "destroy takes effect at the end of the frame";
  Frame();
  // The last frame brings no Update: an object marked for destruction only gets its closing hooks.
  EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectMadeOffAwakesAtFirstActivation) {
  GameObject* obj = GameObject::Create("pooled");
  // Must come before AddComponent, which would otherwise run Awake straight away.
  obj->SetActive(false);
  obj->AddComponent<Recorder>();
  Frames(2);
  EXPECT_TRUE(calls.empty());
  obj->SetActive(true);
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentSwitchOffHidesSubtreeWithoutChangingChildFlags) {
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c");
  child->transform->SetParent(parent->transform);
  child->AddComponent<Recorder>();
  Frame();
  calls.clear();
  parent->SetActive(false);
  // The child's own flag stays on, so it will show again with its parent; only the combined state
  // is off.
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  Frame();
  // One OnDisable from the parent's switch, and no Update in the frame after it.
  EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdate) {
  GameObject* obj = GameObject::Create("a");
  auto* r = obj->AddComponent<Recorder>();
  Frame();
  calls.clear();
  r->SetEnabled(false);
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable"}));
}

TEST_F(LifecycleTest, TemplateComponentsAwakeAfterTheWholeTemplateExists) {
  Engine::RegisterTemplate("Units/Thing", [](GameObject& root) {
    // Added before the Recorder it looks for. If Awake ran inside AddComponent here, as it does on
    // a live object, sawSibling would stay false.
    root.AddComponent<NeedsSibling>();
    root.AddComponent<Recorder>();
  });
  // The path differs from the registered one in letter case only and must still match.
  GameObject* obj = Engine::Instantiate("units/THING", Vector3(1, 2, 0));
  ASSERT_NE(obj, nullptr);
  EXPECT_TRUE(obj->GetComponent<NeedsSibling>()->sawSibling);
  EXPECT_EQ(obj->transform->Position(), Vector3(1, 2, 0));
  EXPECT_EQ(Engine::Instantiate("Units/Missing"), nullptr);
}

TEST_F(LifecycleTest, UpdateOrderIsCreationOrder) {
  for (const char* n : {"first", "second", "third"}) {
    GameObject::Create(n)->AddComponent<Recorder>()->tagName = n;
  }
  Frame();
  calls.clear();
  Frame();
  // Update runs for all three objects before the first LateUpdate, so a LateUpdate can count on
  // every Update being done.
  EXPECT_EQ(calls, (std::vector<std::string>{"first.Update", "second.Update", "third.Update", "first.LateUpdate",
                                             "second.LateUpdate", "third.LateUpdate"}));
}

TEST_F(LifecycleTest, GetComponentOnParentAndChildrenIncludingInactive) {
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid");
  GameObject* leaf = GameObject::Create("leaf");
  mid->transform->SetParent(root->transform);
  leaf->transform->SetParent(mid->transform);
  auto* r = leaf->AddComponent<Recorder>();
  mid->SetActive(false);
  // The leaf's own flag is on, but its parent is off, so a search without the flag passes over it.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
  EXPECT_EQ(root->GetComponentsInChildren<Component>(true).size(), 4u);  // three transforms and the recorder
  root->AddComponent<NeedsSibling>();
  // The search climbs past mid, which has no such component, up to root, and works from an
  // inactive leaf.
  EXPECT_NE(leaf->GetComponentInParent<NeedsSibling>(), nullptr);
  EXPECT_EQ(root->transform->Find("mid/leaf"), leaf->transform);
}

TEST_F(LifecycleTest, FindByTagSkipsInactive) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  a->SetTag("Enemy");
  b->SetTag("Enemy");
  b->SetActive(false);
  auto found = Engine::FindGameObjectsWithTag("Enemy");
  ASSERT_EQ(found.size(), 1u);
  // Only a is left, as b carries the tag but is switched off.
  EXPECT_EQ(found[0], a);
}

TEST_F(LifecycleTest, CloneCopiesSubtreeAndComponentValues) {
  GameObject* lane = GameObject::Create("lane");
  lane->AddComponent<Recorder>()->tagName = "proto";
  GameObject* point = GameObject::Create("point");
  point->transform->SetParent(lane->transform);
  point->transform->SetLocalPosition({3, 4, 0});
  GameObject* copy = Engine::Clone(lane);
  ASSERT_NE(copy, lane);
  EXPECT_EQ(copy->GetComponent<Recorder>()->tagName, "proto");
  // The copied component must point to its new owner and not keep the pointer from the source.
  EXPECT_EQ(copy->GetComponent<Recorder>()->gameObject, copy);
  ASSERT_EQ(copy->transform->ChildCount(), 1);
  EXPECT_EQ(copy->transform->GetChild(0)->LocalPosition(), Vector3(3, 4, 0));
  EXPECT_NE(copy->transform->GetChild(0), point->transform);
}

TEST_F(LifecycleTest, AppPauseReachesBehaviours) {
  struct PauseWatcher : Behaviour {
    std::vector<bool> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p); }
  };
  auto* w = GameObject::Create("w")->AddComponent<PauseWatcher>();
  World().SetApplicationPaused(true);
  double gt = Time::GameTimeAsDouble();
  Frame();
  EXPECT_EQ(Time::GameTimeAsDouble(), gt) << "game time stands still while the app is paused";
  World().SetApplicationPaused(false);
  // No frame runs after the second switch, so SetApplicationPaused must deliver the hook itself.
  EXPECT_EQ(w->seen, (std::vector<bool>{true, false}));
}

// Destroys leave gaps in the engine's lists that are packed only now and then: whatever
// mix of frames with and without removals, the survivors and the newcomers update once a
// frame in creation order, and the object count and searches never see the removed ones.
TEST_F(LifecycleTest, UpdateOrderHoldsAcrossRemovalsAndLaterPacking) {
  std::vector<GameObject*> live;
  int made = 0;
  // Names the object "o" plus a running number and tags its recorder with the bare number, so
  // object and log entry can be matched.
  auto make = [&] {
    GameObject* go = GameObject::Create("o" + std::to_string(made));
    go->AddComponent<Recorder>()->tagName = std::to_string(made++);
    live.push_back(go);
  };
  for (int i = 0; i < 40; ++i) make();
  // Objects already in the world before this test made any, so later counts need only add the live
  // ones.
  const size_t baseObjects = World().ObjectCount() - live.size();
  for (int frame = 0; frame < 30; ++frame) {
    // One removal most frames, several on some, and a newcomer every third.
    const int removals = frame % 5 == 0 ? 4 : (frame % 2);
    for (int r = 0; r < removals && !live.empty(); ++r) {
      // Spreads the removals over the list in a repeatable way. In frame 0 the positions are 0, 3,
      // 6 and 9, so "o0" goes first. Over the 30 rounds 36 objects go and 10 are added, which
      // leaves 14 of the first 40 and the newcomers.
      const size_t at = static_cast<size_t>((frame * 7 + r * 3) % static_cast<int>(live.size()));
      Engine::Destroy(live[at]);
      // erase closes the gap and keeps the order, so live stays in creation order and can serve as
      // the expected order.
      live.erase(live.begin() + static_cast<long>(at));
    }
    if (frame % 3 == 0) make();
    // This frame finishes the removals and starts the newcomer. The list is then cleared, so that
    // only the second, settled frame is compared.
    Frame();
    calls.clear();
    Frame();
    std::vector<std::string> expected;
    for (GameObject* go : live) expected.push_back(go->GetComponent<Recorder>()->tagName + ".Update");
    std::vector<std::string> updates;
    // Picks the Update entries by their last seven characters. "3.LateUpdate" ends in "eUpdate"
    // and drops out, and the size check keeps the subtraction from wrapping below zero.
    for (const auto& c : calls)
      if (c.size() > 7 && c.compare(c.size() - 7, 7, ".Update") == 0) updates.push_back(c);
    ASSERT_EQ(updates, expected) << "frame " << frame;
    ASSERT_EQ(World().ObjectCount(), baseObjects + live.size());
  }
  EXPECT_EQ(Engine::Find("o0"), nullptr);
  EXPECT_EQ(Engine::Find(live.back()->Name()), live.back());
}

namespace {

// Has no engine base, so finding it means asking the components for an interface. The virtual
// destructor makes it polymorphic.
struct Marker {
  virtual ~Marker() = default;
};
class Marked : public Behaviour, public Marker {};

// Lookups by class or interface answer the component list as it stands: a component added,
// destroyed (at once, before its memory goes at the end of the frame) or gone, asked for
// again and again between the changes, and among the many types asked of one object.
TEST_F(LifecycleTest, GetComponentFollowsTheListThroughAddsAndDestroys) {
  GameObject* go = GameObject::Create("obj");
  // Asked before anything is added, so that an earlier answer of none cannot hide the component
  // added next.
  EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  auto* first = go->AddComponent<Marked>();
  EXPECT_EQ(go->GetComponent<Marker>(), static_cast<Marker*>(first));
  EXPECT_EQ(go->GetComponent<Marked>(), first);
  auto* second = go->AddComponent<Marked>();
  auto* rec = go->AddComponent<Recorder>();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(go->GetComponent<Marked>(), first);
    EXPECT_EQ(go->GetComponent<Recorder>(), rec);
    // A base class matches as well, and the earliest component of that kind wins.
    EXPECT_EQ(go->GetComponent<Behaviour>(), first);
    EXPECT_EQ(go->GetComponent<NeedsSibling>(), nullptr);
    EXPECT_EQ(go->GetComponent<Transform>(), go->transform);
  }
  Engine::Destroy(first);
  // With the first gone, the lookup moves on to the second at once, and the answer must be the
  // same after the frame has freed the first.
  EXPECT_EQ(go->GetComponent<Marked>(), second);
  EXPECT_EQ(go->GetComponent<Marker>(), static_cast<Marker*>(second));
  Frame();
  EXPECT_EQ(go->GetComponent<Marked>(), second);
  EXPECT_EQ(go->GetComponent<Behaviour>(), second);
  Engine::Destroy(second);
  Engine::Destroy(rec);
  Frame();
  EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  auto* late = go->AddComponent<Recorder>();
  EXPECT_EQ(go->GetComponent<Recorder>(), late);
  Engine::Destroy(go);
  // Destroying the whole object empties its lookups too. The pointer go can still be used here
  // because no frame has run since.
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}

}  // namespace
