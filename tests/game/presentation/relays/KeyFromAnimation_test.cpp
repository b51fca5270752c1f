/*
 * Runs small relay components on live objects: animation events that raise event lists or switch
 * parts off, a timed end, and a child that leaves its parent but follows it. Animate attaches an
 * Animator whose single state fires its events at 0.1 s. The frame counts go by about 0.02 s a
 * frame, so the events come after the third frame and by the sixth.
 */
#include "game/presentation/relays/KeyFromAnimation.h"

#include "KitWorld.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/presentation/relays/KeyOffObjFromAnimation.h"
#include "game/presentation/relays/ParentNullSetPosParentOld.h"
#include "game/presentation/relays/TimeDestroy.h"

using namespace engine;
using namespace game;

namespace {

class Counter : public Behaviour {
 public:
  void First() { log += "1"; }
  void Second() { log += "2"; }
  std::string log;
};

class RelayTest : public KitWorld {
 protected:
  // One state of 0.2 s firing the named events at 0.1 s.
  static Animator* Animate(GameObject* go, const std::vector<std::string>& events) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Play", 0.2f, false);
    for (const auto& e : events) controller->AddEvent("Play", 0.1f, e);
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(controller);
    return animator;
  }
};

TEST_F(RelayTest, AnimationEventsRaiseTheBoundEventLists) {
  Counter* counter = GameObject::Create("Counter")->AddComponent<Counter>();
  GameObject* go = GameObject::Create("Coin");
  auto* relay = go->AddComponent<KeyFromAnimation>();
  relay->myEvent.Add(counter, &Counter::First);
  relay->myEvent2.Add(counter, &Counter::Second);
  // Both events share one time and fire in the order they were added, so KeyAction2 writes its 2
  // before KeyAction writes 1.
  Animate(go, {"KeyAction2", "KeyAction"});
  Frames(3);
  EXPECT_EQ(counter->log, "");
  Frames(3);
  EXPECT_EQ(counter->log, "21");
  // Another 0.4 s is twice the length of the state, so a looping state would have fired again.
  Frames(20);
  EXPECT_EQ(counter->log, "21");
}

TEST_F(RelayTest, OffThisHidesTheChosenObjectOrSwitchesOffAPart) {
  using T = KeyOffObjFromAnimation::TypeOff;
  for (T kind : {T::offThis, T::offParentThis, T::offParentParentThis, T::offColliderThis, T::offAnimatorThis}) {
    SCOPED_TRACE(static_cast<int>(kind));
    GameObject* grand = GameObject::Create("Grand");
    GameObject* parent = GameObject::Create("Parent");
    parent->transform->SetParent(grand->transform);
    GameObject* go = GameObject::Create("Efx");
    go->transform->SetParent(parent->transform);
    auto* collider = go->AddComponent<BoxCollider2D>();
    auto* off = go->AddComponent<KeyOffObjFromAnimation>();
    off->typeOff = kind;
    Animator* animator = Animate(go, {"OffThis"});
    Frames(8);
    // ActiveSelf is the object's own switch, so hiding a parent does not change the answer for its
    // children, and a check fails if the wrong level was hidden.
    EXPECT_EQ(go->ActiveSelf(), kind != T::offThis);
    EXPECT_EQ(parent->ActiveSelf(), kind != T::offParentThis);
    EXPECT_EQ(grand->ActiveSelf(), kind != T::offParentParentThis);
    EXPECT_EQ(collider->Enabled(), kind != T::offColliderThis);
    EXPECT_EQ(animator->Enabled(), kind != T::offAnimatorThis);
    if (kind == T::offColliderThis) {
      // A reused object starts with its collider on.
      go->SetActive(false);
      go->SetActive(true);
      EXPECT_TRUE(collider->Enabled());
    }
    Engine::Destroy(grand);
    Frames(1);
  }
}

TEST_F(RelayTest, OffAnimatorWithoutAnimatorSearchesOnce) {
  auto* off = GameObject::Create("Efx")->AddComponent<KeyOffObjFromAnimation>();
  off->typeOff = KeyOffObjFromAnimation::TypeOff::offAnimatorThis;
  off->OffThis();
  // The search counts as done even though it found nothing. The Animator added afterwards is
  // therefore not looked up by the second OffThis and stays on.
  EXPECT_TRUE(off->isGetAniThis);
  auto* late = off->gameObject->AddComponent<Animator>();
  off->OffThis();
  EXPECT_TRUE(late->Enabled());
}

TEST_F(RelayTest, TimedEndWaitsWhilePausedAndRestartsForItsPool) {
  GameObject* go = GameObject::Create("Efx");
  auto* end = go->AddComponent<TimeDestroy>();
  end->timeDesTroy = 0.5f;
  end->stypeDes = StypeDes::SetActive;
  Frames(1);
  Time::SetTimeScale(0.0f);
  Frames(100);
  EXPECT_TRUE(go->ActiveSelf());
  Time::SetTimeScale(1.0f);
  // With the frame before the pause this makes 27 frames, about 0.54 s; the 100 paused frames add
  // nothing.
  Frames(26);
  EXPECT_FALSE(go->ActiveSelf());
  go->SetActive(true);  // the pool shows it again
  // Showing the object starts the 0.5 s from zero: it is still on after 0.2 s and off after 0.6 s.
  Frames(10);
  EXPECT_TRUE(go->ActiveSelf());
  Frames(20);
  EXPECT_FALSE(go->ActiveSelf());

  end->stypeDes = StypeDes::Destroy;
  go->SetActive(true);
  Handle<GameObject> h(go);
  Frames(30);
  EXPECT_FALSE(h);
}

TEST_F(RelayTest, DetachedChildFollowsItsFormerParentUntilItIsGone) {
  GameObject* parent = GameObject::Create("Unit");
  parent->transform->SetLocalScale({2, 2, 2});
  GameObject* go = GameObject::Create("Bar");
  // Passing false keeps the child's local scale of 1, so it stands at world scale 2 under this
  // parent, the value that must remain after it lets go.
  go->transform->SetParent(parent->transform, false);
  go->AddComponent<ParentNullSetPosParentOld>();
  Frames(1);
  EXPECT_EQ(go->transform->Parent(), nullptr);
  EXPECT_EQ(go->transform->LocalScale(), Vector3(2, 2, 2));  // its world placement kept
  parent->transform->SetPosition({3, 4, 5});
  parent->transform->SetLocalScale({5, 5, 5});
  Frames(1);
  EXPECT_EQ(go->transform->Position(), Vector3(3, 4, 5));
  // Position is followed but scale is not: the parent has grown to 5 and the child keeps 2.
  EXPECT_EQ(go->transform->LossyScale(), Vector3(2, 2, 2));
  Engine::Destroy(parent);
  Frames(2);
  EXPECT_EQ(go->transform->Position(), Vector3(3, 4, 5));
}

}  // namespace
