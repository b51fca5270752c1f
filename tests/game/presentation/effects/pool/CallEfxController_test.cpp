/*
 * Checks the effect pool through the whole life of an instance: made from a template or taken from
 * an idle list, shown at a position and size, and returned after eight seconds of game time or by
 * ReUse. Requests go through Sub_Efx, which reaches the pool by CallEfxController::instan, so the
 * pool must have started before the first request. ReuseEfx on the instance keeps its kind and
 * rest scale and puts it back in the idle list of that kind. The tests compare the count of made
 * instances with the idle lists to tell reuse from creation, and also cover missing templates,
 * hidden or destroyed parents and a missing pool.
 */
#include "game/presentation/effects/pool/CallEfxController.h"

#include <set>
#include <string>

#include "KitWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/presentation/effects/pool/InformationEfxToCall.h"
#include "game/presentation/effects/pool/ReuseEfx.h"
#include "game/presentation/effects/pool/Sub_Efx.h"

using namespace engine;
using namespace game;

namespace {

constexpr TypeEfx kHit = TypeEfx::efxHitBullet;
constexpr TypeEfx kHeal = TypeEfx::efxPlusHeart;

class EfxPoolTest : public KitWorld {
 protected:
  void SetUp() override {
    KitWorld::SetUp();
    // A template of scale 0.5, like an authored effect.
    Engine::RegisterTemplate("Test/Efx", [](GameObject& root) { root.transform->SetLocalScale({0.5f, 0.5f, 0.5f}); });
    Engine::RegisterTemplate("Test/Wide", [](GameObject& root) { root.transform->SetLocalScale({0.7f, 0.3f, 1.0f}); });
    pool = GameObject::Create("CallEfxController")->AddComponent<CallEfxController>();
    pool->lisPrefabEfxHitBullet = {"Test/Efx"};
    pool->lisPrefabEfxPlusHeart = {"Test/Efx"};
    Frame();  // the pool registers when it starts
  }

  // Turns seconds into frames at 49 a second, rounded to the nearest. 7.9 s gives 387 frames and
  // 0.2 s gives 10 more, so the usual pair of waits ends on either side of the eight-second
  // return, which lies at 392.
  void Seconds(float s) {
    const int frames = static_cast<int>(s * 49.0f + 0.5f);
    Frames(frames);
  }

  // The null parent leaves the instance at the root of the world, so no unit can hide it or
  // destroy it.
  GameObject* Show(TypeEfx kind = kHit, float size = 1.0f) {
    return Sub_Efx::CallEfx(kind, nullptr, Vector3(1, 2, 0), size);
  }

  size_t Idle(TypeEfx kind = kHit) { return pool->GetLisObjEfxEnemyDieOff(kind).size(); }

  CallEfxController* pool = nullptr;
};

TEST_F(EfxPoolTest, ShownAtASizeAndBackAtItsRestScaleAfterEightSeconds) {
  Sub_Efx::CallEfx(kHit, Vector3(3, -1, 0), 2.0f);
  ASSERT_EQ(pool->CountMade(), 1);
  GameObject* efx = nullptr;
  // This form of CallEfx is used without a result, so the instance is found as the root object
  // that carries ReuseEfx.
  for (GameObject* root : World().Roots())
    if (root->GetComponent<ReuseEfx>()) efx = root;
  ASSERT_NE(efx, nullptr);
  EXPECT_TRUE(efx->ActiveInHierarchy());
  EXPECT_EQ(efx->transform->Position(), Vector3(3, -1, 0));
  // The size replaces the template's scale and is not multiplied with it: 2, not 0.5 * 2 = 1. The
  // 0.5 is kept apart for the return.
  EXPECT_FLOAT_EQ(efx->transform->LocalScale().x, 2.0f);
  EXPECT_FLOAT_EQ(efx->GetComponent<ReuseEfx>()->scaleDefault, 0.5f);

  Seconds(7.9f);
  EXPECT_TRUE(efx->ActiveSelf());
  EXPECT_EQ(Idle(), 0u);
  Seconds(0.2f);
  EXPECT_FALSE(efx->ActiveSelf());
  EXPECT_EQ(efx->transform->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(Idle(), 1u);
}

TEST_F(EfxPoolTest, TheReturnStandsStillWhileTheTimeScaleIsZero) {
  GameObject* efx = Show();
  Time::SetTimeScale(0.0f);
  Seconds(20.0f);
  EXPECT_TRUE(efx->ActiveSelf());
  Time::SetTimeScale(1.0f);
  // Had any of the paused time counted, the effect would be gone before these 7.9 s are over.
  Seconds(7.9f);
  EXPECT_TRUE(efx->ActiveSelf());
  Seconds(0.2f);
  EXPECT_FALSE(efx->ActiveSelf());
  EXPECT_EQ(Idle(), 1u);
}

TEST_F(EfxPoolTest, AnIdleInstanceIsReusedBeforeANewOneIsMade) {
  GameObject* first = Show();
  // Handing it back early fills the idle list without waiting for the timer.
  first->GetComponent<ReuseEfx>()->ReUse();
  ASSERT_EQ(Idle(), 1u);
  GameObject* again = Show(kHit, 3.0f);
  EXPECT_EQ(again, first);
  EXPECT_EQ(pool->CountMade(), 1);
  EXPECT_FLOAT_EQ(again->transform->LocalScale().x, 3.0f);
  // The idle list is empty now, so the next request makes a second instance.
  GameObject* second = Show();
  EXPECT_NE(second, first);
  EXPECT_EQ(pool->CountMade(), 2);
  // Kinds keep their own lists.
  Show(kHeal);
  EXPECT_EQ(pool->CountMade(), 3);
}

TEST_F(EfxPoolTest, AReusedInstanceCountsItsTimeAgain) {
  GameObject* efx = Show();
  Seconds(8.1f);
  ASSERT_FALSE(efx->ActiveSelf());
  ASSERT_EQ(Show(), efx);
  // The wait must start from zero at the second showing. Time left over from the first would
  // return the effect too early.
  Seconds(7.9f);
  EXPECT_TRUE(efx->ActiveSelf());
  Seconds(0.2f);
  EXPECT_FALSE(efx->ActiveSelf());
  EXPECT_EQ(Idle(), 1u);
}

TEST_F(EfxPoolTest, ASecondHandBackOrAHandBackAfterTheTimerChangesNothing) {
  GameObject* efx = Show(kHit, 2.0f);
  auto* reuse = efx->GetComponent<ReuseEfx>();
  Seconds(3.0f);
  reuse->ReUse();
  EXPECT_FALSE(efx->ActiveSelf());
  EXPECT_EQ(efx->transform->LocalScale().x, 0.5f);
  EXPECT_EQ(Idle(), 1u);
  reuse->ReUse();
  EXPECT_EQ(Idle(), 1u);
  // The cancelled timed return does not put it back a second time.
  Seconds(5.5f);
  // 3 s and 5.5 s make 8.5 s since the showing, past the moment when the first timer would have
  // fired.
  EXPECT_EQ(Idle(), 1u);
  EXPECT_FALSE(efx->ActiveSelf());

  // Back by its timer, then handed back by its holder.
  GameObject* other = Show();
  ASSERT_EQ(other, efx);
  Seconds(8.1f);
  ASSERT_EQ(Idle(), 1u);
  reuse->ReUse();
  EXPECT_EQ(Idle(), 1u);
  // One instance can never be handed to two callers.
  GameObject* a = Show();
  GameObject* b = Show();
  EXPECT_NE(a, b);
}

TEST_F(EfxPoolTest, AnInstanceNeverShownByThePoolIsOnlySwitchedOff) {
  // This component was added by hand, so the pool did not hand it out. Putting it in a list would
  // let a later request receive an object not made from that kind's template.
  auto* loose = GameObject::Create("Loose")->AddComponent<ReuseEfx>();
  loose->ReUse();
  EXPECT_FALSE(loose->gameObject->ActiveSelf());
  EXPECT_EQ(Idle(), 0u);
}

TEST_F(EfxPoolTest, AKindWithNoTemplateLogsOnceAndShowsNothing) {
  // The object count is taken before the requests, so a half-made instance left behind by a failed
  // one would show up in the comparison below.
  const size_t objects = World().ObjectCount();
  Sub_Efx::CallEfx(TypeEfx::efxHeroDie, Vector3(0, 0, 0), 1.0f);
  EXPECT_EQ(Sub_Efx::CallEfx(TypeEfx::efxHeroDie, nullptr, Vector3(0, 0, 0), 1.0f), nullptr);
  EXPECT_EQ(WarningsContaining("efxHeroDie has no template"), 1);
  // This path has no registered template, so the list is no longer empty but the request must
  // still create nothing.
  pool->lisPrefabEfxHeroDie = {"Test/Missing"};
  Sub_Efx::CallEfx(TypeEfx::efxHeroDie, Vector3(0, 0, 0), 1.0f);
  EXPECT_EQ(World().ObjectCount(), objects);
  EXPECT_EQ(pool->CountMade(), 0);
}

TEST_F(EfxPoolTest, AKindOutsideTheKindsGivesEmptyListsAndShowsNothing) {
  std::string debug;
  Log::CaptureDebug(&debug);
  const auto bad = static_cast<TypeEfx>(40);
  EXPECT_TRUE(pool->GetLisPrefabEfxEnemyDie(bad).empty());
  // An entry added to the list of an unknown kind must not last: the next call gives an empty list
  // again, so nothing can be reused through it.
  pool->GetLisObjEfxEnemyDieOff(bad).emplace_back(pool->gameObject);
  EXPECT_TRUE(pool->GetLisObjEfxEnemyDieOff(bad).empty());
  Sub_Efx::CallEfx(bad, Vector3(0, 0, 0), 1.0f);
  // The capture writes to a local string, so it is ended before that string goes out of scope.
  Log::CaptureDebug(nullptr);
  EXPECT_NE(debug.find("Xem lại typeEFX: 40"), std::string::npos);
  EXPECT_EQ(pool->CountMade(), 0);
  EXPECT_EQ(WarningsContaining("?40 has no template"), 1);
}

TEST_F(EfxPoolTest, WithoutALivePoolNothingIsShownAndOneLineSaysSo) {
  Show();  // a live pool clears the earlier warning
  Engine::Destroy(pool->gameObject);
  Frame();
  // The reference turns false once the pool is destroyed, and that is how a caller can tell that
  // no pool is there.
  EXPECT_FALSE(CallEfxController::instan);
  Show();
  Show();
  EXPECT_EQ(WarningsContaining("no effect pool"), 1);
}

TEST_F(EfxPoolTest, AHolderOrItsRecordNamesTheKindAndTheSize) {
  GameObject* bullet = GameObject::Create("Bullet");
  auto* info = bullet->AddComponent<InformationEfxToCall>();
  info->typeEfx = kHeal;
  info->fixSizePecent = 1.5f;
  Sub_Efx::CallEfx(bullet, Vector3(4, 4, 0));
  EXPECT_EQ(pool->CountMade(), 1);
  // The same type serves as a component on a holder and as a plain record, whose constructor takes
  // the size first and the kind second.
  Sub_Efx::CallEfx(InformationEfxToCall(0.25f, kHit), Vector3(-4, 0, 0));
  EXPECT_EQ(pool->CountMade(), 2);
  int heal = 0, hit = 0;
  for (GameObject* root : World().Roots()) {
    auto* r = root->GetComponent<ReuseEfx>();
    if (!r) continue;
    // Kind, size and position are compared together, so values swapped between the two requests
    // would leave a count at 0.
    const float s = root->transform->LocalScale().x;
    if (r->typeEfxThis == kHeal && s == 1.5f && root->transform->Position() == Vector3(4, 4, 0)) ++heal;
    if (r->typeEfxThis == kHit && s == 0.25f && root->transform->Position() == Vector3(-4, 0, 0)) ++hit;
  }
  EXPECT_EQ(heal, 1);
  EXPECT_EQ(hit, 1);

  // A holder that names no effect shows nothing.
  Sub_Efx::CallEfx(GameObject::Create("Plain"), Vector3(0, 0, 0));
  Sub_Efx::CallEfx(static_cast<const GameObject*>(nullptr), Vector3(0, 0, 0));
  EXPECT_EQ(pool->CountMade(), 2);
  EXPECT_EQ(WarningsContaining("names no effect"), 2);
}

TEST_F(EfxPoolTest, UnderAParentAtItsOriginOrAtAWorldPosition) {
  GameObject* enemy = GameObject::Create("Enemy");
  enemy->transform->SetPosition({5, 5, 0});
  enemy->transform->SetLocalScale({2, 2, 2});
  Sub_Efx::CallEfx(kHit, enemy->transform, 0.5f);
  ASSERT_EQ(enemy->transform->ChildCount(), 1);
  Transform* atOrigin = enemy->transform->GetChild(0);
  EXPECT_EQ(atOrigin->LocalPosition(), Vector3::Zero());
  // The size is the local scale: 0.5 under an enemy of scale 2 is drawn at 1 in the world.
  EXPECT_EQ(atOrigin->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));

  // With a position given, the point is in world space even under a parent, so it stays (6, 5, 0)
  // although the enemy stands at (5, 5, 0) with scale 2.
  GameObject* mark = Sub_Efx::CallEfx(kHeal, enemy->transform, Vector3(6, 5, 0), 1.0f);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->transform->Parent(), enemy->transform);
  EXPECT_EQ(mark->transform->Position(), Vector3(6, 5, 0));
  EXPECT_EQ(mark->transform->LocalScale(), Vector3(1, 1, 1));
}

TEST_F(EfxPoolTest, AMarkTakenWhileUnderASwitchedOffUnitIsInUseUntilItHasShown) {
  GameObject* oldEnemy = GameObject::Create("OldEnemy");
  GameObject* mark = Sub_Efx::CallEfx(kHeal, oldEnemy->transform, Vector3(0, 0, 0), 1.0f);
  Seconds(8.1f);
  ASSERT_EQ(Idle(kHeal), 1u);
  // The enemy leaves the battle: switched off for its pool, the mark still under it.
  oldEnemy->SetActive(false);

  GameObject* newEnemy = GameObject::Create("NewEnemy");
  GameObject* again = Sub_Efx::CallEfx(kHeal, newEnemy->transform, Vector3(2, 0, 0), 1.0f);
  ASSERT_EQ(again, mark);
  // Never idle and shown at once: another request cannot take it from under the new enemy.
  EXPECT_EQ(Idle(kHeal), 0u);
  EXPECT_TRUE(mark->ActiveInHierarchy());
  // The mark is in use, so this request has to get another instance. Both start their time in the
  // same frame and both are idle at the end.
  EXPECT_NE(Show(kHeal), mark);
  Seconds(7.9f);
  EXPECT_TRUE(mark->ActiveSelf());
  Seconds(0.2f);
  EXPECT_FALSE(mark->ActiveSelf());
  // The mark and the instance made for the other request.
  EXPECT_EQ(Idle(kHeal), 2u);
}

TEST_F(EfxPoolTest, AnInstanceTakenUnderAHiddenUnitStartsItsTimeWhenTheUnitShows) {
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  GameObject* efx = Show();
  efx->transform->SetParent(hidden->transform);
  // Under a hidden unit the wait does not run: the unit's own hand-back is what returns it.
  Seconds(10.0f);
  EXPECT_EQ(Idle(), 0u);
  hidden->SetActive(true);
  // The full eight seconds start when the unit is shown: the effect is still out after 7.9 s,
  // whatever time passed before or while it was hidden.
  Seconds(7.9f);
  EXPECT_EQ(Idle(), 0u);
  Seconds(0.2f);
  EXPECT_EQ(Idle(), 1u);

  // A unit that leaves the battle hands its effects back.
  ASSERT_EQ(Show(), efx);
  efx->transform->SetParent(hidden->transform);
  hidden->SetActive(false);
  // ReUse must work while the parent is switched off, because the timer does not run there to
  // bring the effect back.
  efx->GetComponent<ReuseEfx>()->ReUse();
  EXPECT_EQ(Idle(), 1u);
}

TEST_F(EfxPoolTest, AnIdleInstanceDestroyedWithItsUnitIsSkipped) {
  GameObject* enemy = GameObject::Create("Enemy");
  GameObject* mark = Sub_Efx::CallEfx(kHit, enemy->transform, Vector3(0, 0, 0), 1.0f);
  // The idle mark stays a child of the enemy, so destroying the enemy destroys it too and leaves a
  // dead entry in the idle list.
  mark->GetComponent<ReuseEfx>()->ReUse();
  ASSERT_EQ(Idle(), 1u);
  Engine::Destroy(enemy);
  Frame();
  GameObject* fresh = Show();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->IsAlive());
  // The count covers instances ever made and does not fall when one is destroyed, so the
  // replacement brings it to 2.
  EXPECT_EQ(pool->CountMade(), 2);
}

TEST_F(EfxPoolTest, ATemplateOfUnevenScaleRestsAtTheUniformScaleOfItsX) {
  pool->lisPrefabEfxHitBullet = {"Test/Wide"};
  GameObject* efx = Show(kHit, 2.0f);
  Seconds(8.1f);
  // One number is kept as the rest scale, taken from x. The template's (0.7, 0.3, 1) therefore
  // comes back as 0.7 on the three axes.
  EXPECT_EQ(efx->transform->LocalScale(), Vector3(0.7f, 0.7f, 0.7f));
}

TEST_F(EfxPoolTest, TheFirstLivePoolStaysRegistered) {
  auto* second = GameObject::Create("Second")->AddComponent<CallEfxController>();
  Frame();
  EXPECT_EQ(CallEfxController::instan.Get(), pool);
  Engine::Destroy(pool->gameObject);
  Frame();
  // The second pool started while the first was alive and gave way to it. It does not step in
  // later either: the reference stays empty until another pool starts, as the third does below.
  EXPECT_FALSE(CallEfxController::instan);
  auto* third = GameObject::Create("Third")->AddComponent<CallEfxController>();
  Frame();
  EXPECT_EQ(CallEfxController::instan.Get(), third);
  (void)second;
}

}  // namespace
