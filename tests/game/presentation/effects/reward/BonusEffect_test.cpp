/*
 * Checks the flight of reward icons from a start point to a counter, as a burst that BonusEffect
 * spawns and EffectMove carries along a curve. Sub_EfxZulonExp picks the icon and counter by
 * reward type, while BonusEffect::ShowStatic takes both from the caller, plus a function called
 * for each icon that lands. One live BonusEffect serves these static calls, so overlapping bursts
 * share its icon list and its latest onEnd. Two tests also drive an EffectMove directly to check
 * the path, the fade and the refused input.
 */
#include "game/presentation/effects/reward/BonusEffect.h"

#include <vector>

#include "KitWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/geometry/GetPosPlugin.h"
#include "game/presentation/effects/reward/EffectMove.h"
#include "game/presentation/effects/reward/Sub_EfxZulonExp.h"

using namespace engine;
using namespace game;

namespace {

class RewardFlightTest : public KitWorld {
 protected:
  void SetUp() override {
    KitWorld::SetUp();
    start = GameObject::Create("Gift")->transform;
    start->SetPosition({-4, -2, 0});
    zulonCounter = GameObject::Create("ZulonCounter")->transform;
    zulonCounter->SetPosition({6, 4, 0});
    expCounter = GameObject::Create("ExpCounter")->transform;
    expCounter->SetPosition({-6, 4, 0});
    zulonIcon = Sprite::Load("Efx/Sprites/Star");
    expIcon = Sprite::Load("Efx/Sprites/Ring");

    GameObject* screen = GameObject::Create("Sub_EfxZulonExp");
    screen->SetActive(false);  // created once its scene values are set
    auto* sub = screen->AddComponent<Sub_EfxZulonExp>();
    sub->sprZulon = zulonIcon;
    sub->sprExp = expIcon;
    sub->traPosZulon = zulonCounter;
    sub->traPosExp = expCounter;
    screen->SetActive(true);

    bonus = GameObject::Create("BonusEffect")->AddComponent<BonusEffect>();
    bonus->countSeed = 5;
    bonus->speedSeed = {20.0f, 30.0f};
    bonus->size = {0.4f, 0.6f};
    Frame();
  }

  // Handles to destroyed icons are skipped. A landed icon is only switched off, so it still counts
  // here but not in Flying().
  std::vector<GameObject*> Seeds() const {
    std::vector<GameObject*> out;
    for (const auto& h : bonus->listSeed)
      if (h) out.push_back(h.Get());
    return out;
  }
  int Flying() const {
    int n = 0;
    for (GameObject* s : Seeds()) n += s->ActiveInHierarchy() ? 1 : 0;
    return n;
  }

  Transform* start = nullptr;
  Transform* zulonCounter = nullptr;
  Transform* expCounter = nullptr;
  std::shared_ptr<const Sprite> zulonIcon;
  std::shared_ptr<const Sprite> expIcon;
  BonusEffect* bonus = nullptr;
};

TEST_F(RewardFlightTest, ExperienceFliesToItsCounterAndCurrencyToTheGivenEnd) {
  int arrived = 0;
  Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Exp, start);
  // The first icon is made inside the call, before a frame has passed; the other four follow at
  // one a frame, which gives the five after Frames(4).
  ASSERT_EQ(Seeds().size(), 1u);
  GameObject* seed = Seeds()[0];
  EXPECT_EQ(seed->Name(), "Seed");
  EXPECT_EQ(seed->transform->Parent(), bonus->allSeed->transform);
  auto* sr = seed->GetComponent<SpriteRenderer>();
  EXPECT_EQ(sr->GetSprite(), expIcon);
  EXPECT_EQ(sr->SortingOrder(), 1);
  EXPECT_LE(Vector3::Distance(seed->transform->Position(), start->Position()), 0.71f);
  const float k = seed->transform->LocalScale().x;
  EXPECT_GE(k, 0.4f);
  EXPECT_LE(k, 0.6f);
  // The icon starts half seen.
  EXPECT_FLOAT_EQ(sr->GetColor().a, 0.5f);
  Frames(4);
  EXPECT_EQ(Seeds().size(), 5u);
  // Each icon lands on the counter and switches off there.
  Frames(200);
  EXPECT_FALSE(seed->ActiveSelf());
  EXPECT_EQ(seed->transform->Position(), expCounter->Position());

  Transform* end = GameObject::Create("Elsewhere")->transform;
  end->SetPosition({0, 4, 0});
  BonusEffect::ShowStatic(start, end, zulonIcon, [&arrived] { ++arrived; });
  Frames(200);
  EXPECT_EQ(arrived, 5);
  Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Zulon, start, end);
  EXPECT_EQ(Seeds()[0]->GetComponent<SpriteRenderer>()->GetSprite(), zulonIcon);
  Frames(200);
  // The static call's own onEnd does nothing.
  EXPECT_EQ(arrived, 5);
  EXPECT_EQ(Seeds()[0]->transform->Position(), end->Position());
}

TEST_F(RewardFlightTest, WithNoLiveBurstNothingHappens) {
  Engine::Destroy(bonus->gameObject);
  Frame();
  Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Zulon, start);
  BonusEffect::ShowStatic(start, zulonCounter, zulonIcon, [] {});
  Frames(10);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(RewardFlightTest, TwoBurstsInOneFrameSpawnTwoIconsAFrameWithTheLaterOnEnd) {
  int first = 0, second = 0;
  bonus->countSeed = 3;
  // Both calls share one onEnd, and an icon keeps the one that was set when it was made. The first
  // call makes one icon at once with first; then the second call replaces the function, so the
  // first burst's other two icons and all three of the second report to second: 2 + 3 = 5.
  BonusEffect::ShowStatic(start, zulonCounter, zulonIcon, [&first] { ++first; });
  BonusEffect::ShowStatic(start, expCounter, expIcon, [&second] { ++second; });
  EXPECT_EQ(Flying(), 2);
  Frame();
  EXPECT_EQ(Flying(), 4);
  Frame();
  EXPECT_EQ(Flying(), 6);
  Frames(300);
  // Only the very first icon was made before the second call.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 5);
}

TEST_F(RewardFlightTest, IconsOfAFinishedBurstAreReusedAndFlyingOnesAreNot) {
  // Slow enough that no icon lands while its burst is still spawning.
  bonus->speedSeed = {3.0f, 3.0f};
  Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Zulon, start);
  Frames(1000);
  ASSERT_EQ(Flying(), 0);
  ASSERT_EQ(Seeds().size(), 5u);
  // All five icons have landed, so this burst takes them again and the list stays at 5. The next
  // burst starts while those five fly, finds none free and adds five more.
  Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Zulon, start);
  Frames(4);
  EXPECT_EQ(Seeds().size(), 5u);
  EXPECT_EQ(Flying(), 5);
  Sub_EfxZulonExp::CallEffectStatic(TypeEfxZulonExp::Zulon, start);
  Frames(4);
  EXPECT_EQ(Seeds().size(), 10u);
}

TEST_F(RewardFlightTest, TheFlightPlaysOnRealTimeWhileTheGameIsPaused) {
  int arrived = 0;
  Time::SetTimeScale(0.0f);
  BonusEffect::ShowStatic(start, zulonCounter, zulonIcon, [&arrived] { ++arrived; });
  Frames(300);
  Time::SetTimeScale(1.0f);
  EXPECT_EQ(arrived, 5);
}

TEST_F(RewardFlightTest, TheCurveIsWalkedByTheWholePartOfTheSpeed) {
  GameObject* icon = GameObject::Create("Seed");
  icon->AddComponent<SpriteRenderer>();
  auto* move = icon->AddComponent<EffectMove>();
  icon->transform->SetPosition({0, 0, 0});
  const Vector3 mediate(1, 3, 0);
  const float speed = 3.7f;
  std::vector<Vector3> expected;
  GetPosPlugin::GetLisPosBezier({Vector3(0, 0, 0), mediate, zulonCounter->Position()}, expected,
                                speed * Time::UnscaledDeltaTime(), false);
  ASSERT_GT(expected.size(), 10u);
  move->Move(mediate, zulonCounter, speed);
  auto* sr = icon->GetComponent<SpriteRenderer>();
  // Alpha climbs from 0.5 by 2.5 / n a frame for a path of n points, so it would reach 1 after n /
  // 5 frames. The walk at 3 points a frame takes n / 3: with 100 points, 20 frames against about
  // 33.
  const float alphaStep = 0.5f / static_cast<float>(expected.size()) * 5.0f;
  float alpha = 0.5f;
  // The index moves on by 3 points a frame, the whole part of 3.7, so points 0, 3, 6 and 9 are
  // checked, all within the length asserted above.
  for (size_t index = 0; index < 10; index += 3) {
    EXPECT_EQ(icon->transform->Position(), expected[index]) << index;
    EXPECT_FLOAT_EQ(sr->GetColor().a, alpha) << index;
    alpha += alphaStep;
    Frame();
  }
}

TEST_F(RewardFlightTest, ASpeedThatWouldNeverArriveLogsAndShowsNothing) {
  // The low end of the range is below 1, which is enough to refuse the whole burst: no icon is
  // made and one warning covers it.
  bonus->speedSeed = {0.5f, 3.0f};
  BonusEffect::ShowStatic(start, zulonCounter, zulonIcon, [] {});
  Frames(5);
  EXPECT_TRUE(Seeds().empty());
  EXPECT_EQ(WarningsContaining("would never arrive"), 1);

  GameObject* icon = GameObject::Create("Seed");
  auto* move = icon->AddComponent<EffectMove>();
  // A speed of 0.99 has a whole part of 0 and would stay on the first point, -2 would walk
  // backwards, and NaN fails every ordered comparison, so a plain check for speed < 1 would let it
  // through.
  for (float speed : {0.0f, 0.99f, -2.0f, std::numeric_limits<float>::quiet_NaN()}) {
    icon->SetActive(true);
    move->Move({0, 0, 0}, zulonCounter, speed);
    EXPECT_FALSE(icon->ActiveSelf()) << speed;
  }
  icon->SetActive(true);
  move->Move({0, 0, 0}, nullptr, 5.0f);
  EXPECT_FALSE(icon->ActiveSelf());
  EXPECT_EQ(WarningsContaining("would never arrive"), 5);
  EXPECT_EQ(WarningsContaining("has no target"), 1);
}

TEST_F(RewardFlightTest, ACounterGoneMidFlightEndsTheIconsQuietly) {
  int arrived = 0;
  BonusEffect::ShowStatic(start, zulonCounter, zulonIcon, [&arrived] { ++arrived; });
  // Three icons are out by now, one from the call and one from each frame; two are still to come
  // when the counter goes.
  Frames(2);
  Engine::Destroy(zulonCounter->gameObject);
  Frames(300);
  EXPECT_EQ(Flying(), 0);
  EXPECT_EQ(arrived, 0);
}

}  // namespace
