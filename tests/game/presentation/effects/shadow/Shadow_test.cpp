/*
 * Checks where a unit's shadow is placed and how large it is drawn, relative to a sun point in the
 * scene. SunToSetShadow computes the point, and Shadow, set up with an EnemyShadow record, applies
 * it to the shadow's transform and scales that against the size it had at set-up. The sun is found
 * through the static SunToSetShadow::instan, so the tests also cover its loss and a second sun.
 */
#include "game/presentation/effects/shadow/Shadow.h"

#include "KitWorld.h"
#include "engine/core/Engine.h"
#include "game/presentation/effects/shadow/SunToSetShadow.h"

using namespace engine;
using namespace game;

namespace {

class ShadowTest : public KitWorld {
 protected:
  void SetUp() override {
    KitWorld::SetUp();
    sunObj = GameObject::Create("SunToSetShadow");
    sunObj->transform->SetPosition({2, 3, 5});
    sun = sunObj->AddComponent<SunToSetShadow>();
    unit = GameObject::Create("Enemy");
    shadowObj = GameObject::Create("Shadow");
    shadowObj->transform->SetParent(unit->transform);
    shadowObj->transform->SetLocalPosition({0, 0, 0.5f});
    shadowObj->transform->SetLocalScale({0.8f, 0.4f, 1.0f});
    shadow = unit->AddComponent<Shadow>();
    EnemyShadow record;
    record.traShadow = shadowObj->transform;
    shadow->SetUp(record);
  }
  Vector3 ShadowAt() const { return shadowObj->transform->Position(); }

  GameObject* sunObj = nullptr;
  SunToSetShadow* sun = nullptr;
  GameObject* unit = nullptr;
  GameObject* shadowObj = nullptr;
  Shadow* shadow = nullptr;
};

TEST_F(ShadowTest, TheShadowPointLiesBeyondTheUnitAsSeenFromTheSun) {
  struct Case {
    Vector3 unit;
    float distance;
    Vector3 expected;
  };
  // The expected point is the unit plus the distance along the line from the sun at (2, 3), taken
  // in x and y only. For the unit at (5, 7) the offset is (3, 4) with length 5, so a distance of 5
  // adds (3, 4) and gives (8, 11). On the sun point the line has no direction, and the result is
  // zero.
  const Case cases[] = {
      {{3, 3, 0}, 0.08f, {3.08f, 3, 0}},  // 1 right of the sun
      {{2, 1, 7}, 0.5f, {2, 0.5f, 0}},    // below, z ignored
      {{5, 7, 0}, 5.0f, {8, 11, 0}},      // a 3-4-5 line
      {{3, 3, 0}, -0.5f, {2.5f, 3, 0}},   // a negative distance comes toward the sun
      {{2, 3, -4}, 0.08f, {0, 0, 0}},     // on the sun point
  };
  for (const Case& c : cases) {
    const Vector3 p = sun->GetPosShadow(c.unit, c.distance);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
    EXPECT_EQ(p.z, 0.0f);
  }
  unit->transform->SetPosition({3, 3, 0});
  EXPECT_EQ(sun->GetPosShadow(unit->transform, 0.08f), sun->GetPosShadow(Vector3(3, 3, 0), 0.08f));
}

TEST_F(ShadowTest, PlacingMovesTheShadowInXAndYAndKeepsItsOwnZ) {
  unit->transform->SetPosition({3, 3, 0});
  shadow->SetPosShadow();
  EXPECT_NEAR(ShadowAt().x, 3.08f, 1e-5f);
  EXPECT_NEAR(ShadowAt().y, 3.0f, 1e-5f);
  EXPECT_FLOAT_EQ(ShadowAt().z, 0.5f);
  // The unit moves below the sun: the shadow follows to its far side.
  unit->transform->SetPosition({2, 0, 0});
  shadow->SetPosShadow();
  EXPECT_NEAR(ShadowAt().x, 2.0f, 1e-5f);
  EXPECT_NEAR(ShadowAt().y, -0.08f, 1e-5f);
}

TEST_F(ShadowTest, AUnitAtHalfItsLargestScaleHasAShadowAtHalfTheDistanceAtTwiceItsScale) {
  unit->transform->SetPosition({3, 3, 0});
  // The ratio 0.5 / 1.0 multiplies the distance and divides the rest scale: 0.08 becomes 0.04, so
  // x is 3.04, and (0.8, 0.4, 1) becomes (1.6, 0.8, 2). Each call starts from the rest scale, so
  // the full-size call below restores it exactly.
  shadow->SetScaleShadow(0.5f, 1.0f);
  EXPECT_NEAR(ShadowAt().x, 3.04f, 1e-5f);
  EXPECT_EQ(shadowObj->transform->LocalScale(), Vector3(1.6f, 0.8f, 2.0f));
  shadow->SetScaleShadow(1.0f, 1.0f);
  EXPECT_NEAR(ShadowAt().x, 3.08f, 1e-5f);
  EXPECT_EQ(shadowObj->transform->LocalScale(), Vector3(0.8f, 0.4f, 1.0f));
}

TEST_F(ShadowTest, AUnitDrawnAtNoSizeLeavesItsShadowAsItIs) {
  unit->transform->SetPosition({3, 3, 0});
  shadow->SetPosShadow();
  const Vector3 at = ShadowAt();
  // Worked through, these would give an infinite scale, an infinite distance and 0 / 0, so nothing
  // may be applied. The three calls log one warning between them.
  shadow->SetScaleShadow(0.0f, 1.0f);
  shadow->SetScaleShadow(0.5f, 0.0f);
  shadow->SetScaleShadow(0.0f, 0.0f);
  EXPECT_EQ(ShadowAt(), at);
  EXPECT_EQ(shadowObj->transform->LocalScale(), Vector3(0.8f, 0.4f, 1.0f));
  EXPECT_EQ(WarningsContaining("cannot be drawn"), 1);
}

TEST_F(ShadowTest, WithoutASunPointShadowsAreNotMoved) {
  Engine::Destroy(sunObj);
  Frame();
  EXPECT_FALSE(SunToSetShadow::instan);
  unit->transform->SetPosition({3, 3, 0});
  // Read after the unit moves, since the shadow is its child and travels with it.
  const Vector3 at = ShadowAt();
  shadow->SetPosShadow();
  shadow->SetScaleShadow(0.5f, 1.0f);
  EXPECT_EQ(ShadowAt(), at);
  EXPECT_EQ(shadowObj->transform->LocalScale(), Vector3(0.8f, 0.4f, 1.0f));
}

TEST_F(ShadowTest, ARecordWithoutAShadowIsLeftAloneAndSetUpRereadsTheRestScale) {
  Shadow* bare = GameObject::Create("Turret")->AddComponent<Shadow>();
  bare->SetUp(EnemyShadow{});
  bare->SetPosShadow();
  bare->SetScaleShadow(0.5f, 1.0f);
  EXPECT_EQ(bare->scaleDefault, Vector3::One());

  shadowObj->transform->SetLocalScale({2, 2, 2});
  shadow->SetUp();
  EXPECT_EQ(shadow->scaleDefault, Vector3(2, 2, 2));
}

TEST_F(ShadowTest, TheFirstLiveSunPointIsTheOneUsed) {
  GameObject::Create("OtherSun")->AddComponent<SunToSetShadow>();
  EXPECT_EQ(SunToSetShadow::instan.Get(), sun);
}

}  // namespace
