/*
 * Checks that handles and listeners stop reaching an object as soon as Destroy is called, although
 * its memory goes later. A handle stays empty even when new objects are made afterwards. Events
 * and slots use the same rule to skip listeners whose owner is gone.
 */
#include "TestWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"

using namespace engine;

namespace {
// Not derived from any engine type, so a handle to it must learn through the interface that the
// component has died.
struct IHealth {
  virtual ~IHealth() = default;
  virtual int Hp() const = 0;
};
struct Unit : Behaviour, IHealth {
  int Hp() const override { return 7; }
};
using HandleTest = TestWorld;
}  // namespace

TEST_F(HandleTest, ReadsEmptyFromTheMomentOfDestroyAndNeverReachesANewerObject) {
  GameObject* obj = GameObject::Create("unit");
  Unit* u = obj->AddComponent<Unit>();
  Handle<GameObject> ho(obj);
  Handle<Unit> hu(u);
  Handle<IHealth> hi(obj->GetComponent<IHealth>());
  ASSERT_TRUE(hi);
  EXPECT_EQ(hi->Hp(), 7);

  // No frame has run yet, so the three handles must go empty through the call alone.
  Engine::Destroy(obj);
  EXPECT_FALSE(ho);
  EXPECT_FALSE(hu);
  EXPECT_FALSE(hi);
  Frame();
  // The freed slot is reused by a new object; the old handles must stay empty.
  for (int i = 0; i < 10; ++i) GameObject::Create("filler")->AddComponent<Unit>();
  // Comparing addresses would not be enough here, as a new unit may sit where the old one was.
  EXPECT_EQ(ho.Get(), nullptr);
  EXPECT_EQ(hu.Get(), nullptr);
  EXPECT_EQ(hi.Get(), nullptr);
}

TEST_F(HandleTest, RemovedComponentReadsEmptyButObjectLives) {
  GameObject* obj = GameObject::Create("unit");
  Handle<Unit> hu(obj->AddComponent<Unit>());
  Engine::Destroy(hu.Get());
  EXPECT_FALSE(hu);
  // The lookup drops the component at once too, before the frame ends.
  EXPECT_EQ(obj->GetComponent<Unit>(), nullptr);
  Frame();
  EXPECT_TRUE(Handle<GameObject>(obj));
}

TEST_F(HandleTest, EventAndSlotSkipDestroyedListeners) {
  Event<int> died;
  Slot<int> changed;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  int aSum = 0, bSum = 0, freeSum = 0;
  died.Add(a, [&](int v) { aSum += v; });
  died.Add(b, [&](int v) { bSum += v; });
  // Added without an owner, so no object's destruction ends it.
  died.Add([&](int v) { freeSum += v; });
  changed.Set(b, [&](int v) { bSum += 100 * v; });
  died.Invoke(1);
  Engine::Destroy(b);
  died.Invoke(2);
  changed.Invoke(3);
  // a and the ownerless listener get 1 + 2 = 3, while b gets only the 1 sent before its
  // destruction. Had the slot still called b, bSum would be 301.
  EXPECT_EQ(aSum, 3);
  EXPECT_EQ(bSum, 1);
  EXPECT_EQ(freeSum, 3);
  EXPECT_EQ(died.Count(), 2);
  EXPECT_FALSE(changed.IsSet());
}

TEST_F(HandleTest, ListenerRemovingAnotherDuringRaiseIsNotCalled) {
  Event<> e;
  int second = 0;
  int secondId = 0;
  // Captures secondId by reference, because the id exists only after the next Add.
  e.Add([&] { e.Remove(secondId); });
  secondId = e.Add([&] { ++second; });
  e.Invoke();
  EXPECT_EQ(second, 0);
}
