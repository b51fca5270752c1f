/*
 * Loads small registered scenes and checks the order of hooks and scene events, the survival of
 * kept objects and the timing of background loads. Components and scene callbacks write to one
 * shared log, which the tests compare with the expected sequence. A requested load takes effect
 * only when a frame is stepped, whereas LoadSceneImmediately switches within the call.
 */
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Outlives each test's world, so SetUp has to empty it.
std::vector<std::string> events;

struct Marker : Behaviour {
  std::string label;
  void Awake() override { events.push_back(label + ".Awake"); }
  void Start() override { events.push_back(label + ".Start"); }
  void OnDestroy() override { events.push_back(label + ".OnDestroy"); }
};

// A persistent service: the first copy wins, a later copy destroys itself.
struct Service : Behaviour {
  static Handle<Service> instan;
  void Awake() override { Engine::KeepFirstInstance(instan, this); }
};
Handle<Service> Service::instan;

class SceneTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    events.clear();
    Service::instan.Reset();
    Engine::RegisterScene("One", [] {
      GameObject::Create("svc")->AddComponent<Service>();
      // The label is set after AddComponent returns, yet the log shows it in Awake: while a scene
      // is being built, Awake waits until the build function is done.
      GameObject::Create("one")->AddComponent<Marker>()->label = "one";
    });
    Engine::RegisterScene("Two", [] { GameObject::Create("two")->AddComponent<Marker>()->label = "two"; });
    World().sceneLoaded.Add([](const std::string& n) { events.push_back("loaded " + n); });
    World().sceneUnloaded.Add([](const std::string& n) { events.push_back("unloaded " + n); });
  }
};

}  // namespace

TEST_F(SceneTest, LoadHappensAtFrameEndAndLoadedFiresBeforeStart) {
  World().LoadSceneImmediately("One");
  EXPECT_EQ(Engine::ActiveSceneName(), "One");
  Frame();
  // Drops the entries from loading the first scene, leaving only the switch to compare.
  events.clear();
  Engine::LoadScene("Two");
  EXPECT_EQ(Engine::ActiveSceneName(), "One") << "the caller keeps running in the old scene";
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"one.OnDestroy", "unloaded One", "two.Awake", "loaded Two"}));
  Frame();
  EXPECT_EQ(events.back(), "two.Start");
}

TEST_F(SceneTest, KeptObjectsSurviveAndLaterCopiesDestroyThemselves) {
  World().LoadSceneImmediately("One");
  Handle<Service> first = Service::instan;
  Handle<GameObject> sceneObject(Engine::Find("one"));
  ASSERT_TRUE(first);
  Engine::LoadScene("Two");
  Frame();
  EXPECT_TRUE(first);
  EXPECT_FALSE(sceneObject);
  Engine::LoadScene("One");
  Frame();
  EXPECT_EQ(Service::instan.Get(), first.Get());
  // The scene's second service removed itself; had it stayed, three objects would be found.
  EXPECT_EQ(Engine::FindGameObjectsWithTag("Untagged").size(), 2u) << "one service and the scene's marker";
}

TEST_F(SceneTest, BackgroundLoadCompletesOnALaterFrame) {
  World().LoadSceneImmediately("One");
  auto op = Engine::LoadSceneAsync("Two");
  EXPECT_FALSE(op->IsDone());
  Frame();
  EXPECT_FALSE(op->IsDone());
  Frame();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(Engine::ActiveSceneName(), "Two");
  // Even a refused load returns an operation that can be queried.
  EXPECT_TRUE(Engine::LoadSceneAsync("Nowhere")->IsDone()) << "an unknown scene is refused at once";
}
