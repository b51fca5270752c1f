/*
 * Exercises the event bus: who gets called, in which order, and how long listeners, entries and
 * the bus itself live. Instance() makes the bus on first use and HasInstance() only looks, so
 * tests about its existence ask HasInstance() first. Listeners are kept in an entry for each
 * event, and a post both calls them and clears away an entry with nobody left in it. The bus
 * normally ends with its scene, so every test starts from a loaded scene with a second one at hand
 * to switch to.
 */
#include "game/foundation/utils/EventDispatcher.h"

#include <any>
#include <vector>

#include "GameWorld.h"

using game::Kp31::EventDispatcher;
using game::Kp31::EventDispatcherExtension;
using game::Kp31::EventID;

namespace {

class EventDispatcherTest : public GameWorld {
 protected:
  // Both scenes are registered with empty builders, so neither brings a dispatcher of its own, and
  // the bus seen in a test is one the test made.
  void SetUp() override {
    GameWorld::SetUp();
    engine::Engine::RegisterScene("Battle", [] {});
    engine::Engine::RegisterScene("Map", [] {});
    World().LoadSceneImmediately("Battle");
  }
};

TEST_F(EventDispatcherTest, PostingWithNoListenerDoesNothingButMakesTheBus) {
  EXPECT_FALSE(EventDispatcher::HasInstance());
  EventDispatcher* bus = EventDispatcher::Instance();
  bus->PostEvent(EventID::EnemyDie, 25);
  EXPECT_TRUE(EventDispatcher::HasInstance());
  EXPECT_FALSE(bus->HasEntry(EventID::EnemyDie)) << "no entry is made by a post";
  EXPECT_EQ(bus->gameObject->Name(), "Singleton - EventDispatcher");
  EXPECT_EQ(EventDispatcher::Instance(), bus);
}

TEST_F(EventDispatcherTest, AListenerAddedTwiceRunsTwiceAndRemovalTakesOneAtATime) {
  EventDispatcher* bus = EventDispatcher::Instance();
  std::vector<int> scores;
  // The cast throws unless the posted value is exactly an int, so every post that reaches this
  // listener must carry one.
  auto listener = [&](const std::any& p) { scores.push_back(std::any_cast<int>(p)); };
  int first = bus->RegisterListener(EventID::EnemyDie, listener);
  // Each registration returns its own handle, even for the same callable. Removal goes by that
  // handle, which is why one of the two stays after the first RemoveListener.
  int second = bus->RegisterListener(EventID::EnemyDie, listener);
  bus->PostEvent(EventID::EnemyDie, 7);
  EXPECT_EQ(scores, (std::vector<int>{7, 7}));

  bus->RemoveListener(EventID::EnemyDie, second);
  bus->PostEvent(EventID::EnemyDie, 3);
  EXPECT_EQ(scores, (std::vector<int>{7, 7, 3}));

  bus->RemoveListener(EventID::EnemyDie, first);
  bus->RemoveListener(EventID::EnemyDie, first);  // already gone: nothing
  EXPECT_TRUE(bus->HasEntry(EventID::EnemyDie)) << "the empty entry stays until the next post";
  // The entry is already empty, so this post calls nobody and drops it. The registration further
  // down then has to make a new entry.
  bus->PostEvent(EventID::EnemyDie, 1);
  EXPECT_EQ(scores.size(), 3u);
  EXPECT_FALSE(bus->HasEntry(EventID::EnemyDie));

  bus->RegisterListener(EventID::EnemyDie, listener);
  bus->PostEvent(EventID::EnemyDie, 9);
  EXPECT_EQ(scores.back(), 9);
}

TEST_F(EventDispatcherTest, AListenerWhoseOwnerDiedIsNeverCalled) {
  auto* hud = engine::GameObject::Create("InfoDisplay");
  auto* owner = hud->AddComponent<engine::Behaviour>();
  int calls = 0;
  // The owner ties the listener to the life of a component: once that is destroyed the callback
  // must not run, since it may refer to things that went with it.
  EventDispatcherExtension::RegisterListener(owner, EventID::EnemyDie, [&](const std::any&) { ++calls; });
  EventDispatcherExtension::PostEvent(owner, EventID::EnemyDie, 10);
  EXPECT_EQ(calls, 1);
  // Destroy only marks the object, and the teardown follows at the end of the frame. The owner has
  // to count as dead in between too, so one post comes before the frame and one after it, and
  // calls stays at 1.
  engine::Engine::Destroy(hud);
  // Before and after the end-of-frame teardown of the owner.
  EventDispatcherExtension::PostEvent(nullptr, EventID::EnemyDie, 10);
  Frames(1);
  EventDispatcherExtension::PostEvent(nullptr, EventID::EnemyDie);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(EventDispatcher::Instance()->HasEntry(EventID::EnemyDie)) << "an entry of dead listeners goes";
}

TEST_F(EventDispatcherTest, ListenersRunInRegistrationOrderAndTheBattleChannelToo) {
  EventDispatcher* bus = EventDispatcher::Instance();
  std::vector<int> order;
  bus->RegisterListener(EventID::EnemyDie, [&](const std::any&) { order.push_back(1); });
  bus->RegisterListener(EventID::EnemyDie, [&](const std::any&) { order.push_back(2); });
  // The battle channel has its own list and its own post call, and its listeners take no value. A
  // null owner means no owner, not a dead one, so this listener does run.
  bus->RegisterGamePlay(nullptr, [&] { order.push_back(3); });
  bus->PostEvent(EventID::EnemyDie);
  bus->PostEventGamePlay();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  // The list of three stays as it is after the next post, which shows that the clearing reached
  // both EnemyDie listeners.
  bus->ClearAllListener();
  bus->PostEvent(EventID::EnemyDie);
  EXPECT_EQ(order.size(), 3u);
}

TEST_F(EventDispatcherTest, TheBusEndsWithItsSceneAndTheNextOneStartsEmpty) {
  EventDispatcher* bus = EventDispatcher::Instance();
  int calls = 0;
  bus->RegisterListener(EventID::EnemyDie, [&](const std::any&) { ++calls; });
  engine::Engine::LoadScene("Map");
  // The scene change is carried out by the next frame, so the old bus may only be expected gone
  // after it. The listener went with it, and the post on the new bus leaves calls at 0.
  Frames(1);
  EXPECT_FALSE(EventDispatcher::HasInstance());
  EventDispatcher* fresh = EventDispatcher::Instance();
  fresh->PostEvent(EventID::EnemyDie, 1);
  EXPECT_EQ(calls, 0);
}

TEST_F(EventDispatcherTest, ALaterDispatcherDestroysItsOwnObjectWhateverItsSetting) {
  EventDispatcher* first = EventDispatcher::Instance();
  // The second dispatcher gives way as soon as it is added: its object is no longer alive on the
  // next check, whichever value dontDestroy gets.
  for (bool keep : {false, true}) {
    auto* obj = engine::GameObject::Create("SceneBus");
    auto* second = obj->AddComponent<EventDispatcher>();
    second->dontDestroy = keep;
    EXPECT_FALSE(obj->IsAlive());
    EXPECT_EQ(EventDispatcher::Instance(), first);
  }
  // The teardown of the two extra dispatchers happens in this frame and must not clear the shared
  // instance, which still belongs to the first.
  Frames(1);
  EXPECT_EQ(EventDispatcher::Instance(), first);
}

TEST_F(EventDispatcherTest, AKeptDispatcherSurvivesSceneLoads) {
  auto* obj = engine::GameObject::Create("KeptBus");
  // The object is inactive while the component is added, so dontDestroy is already true when
  // activation lets the component start up and become the bus. On an active object the setting
  // would come too late.
  obj->SetActive(false);
  auto* bus = obj->AddComponent<EventDispatcher>();
  bus->dontDestroy = true;
  obj->SetActive(true);
  ASSERT_EQ(EventDispatcher::Instance(), bus);
  engine::Engine::LoadScene("Map");
  Frames(1);
  EXPECT_TRUE(EventDispatcher::HasInstance());
  EXPECT_EQ(EventDispatcher::Instance(), bus);
}

}  // namespace
