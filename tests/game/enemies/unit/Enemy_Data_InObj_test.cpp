/*
 * Exercises one enemy's stats component: health, damage, speed, reward and terrain, looked up by
 * the kind id stored in indexEnemyGetData. A test gets an enemy from the fixture's helper, forces
 * a state through setters or raw fields, and reads the outcome back through the getters. The id
 * has to be in place before the first getter runs, because stats once fetched are kept.
 */
#include "game/enemies/unit/Enemy_Data_InObj.h"

#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "game/foundation/store/Data_MapExpStar.h"

using game::Enemy_Data_InObj;

namespace {

class Enemy_Data_InObjTest : public GameWorld {
 protected:
  Enemy_Data_InObj* Enemy(int id) {
    auto* data = engine::GameObject::Create("Enemy")->AddComponent<Enemy_Data_InObj>();
    data->indexEnemyGetData = id;
    return data;
  }
};

TEST_F(Enemy_Data_InObjTest, FullHealthIsTheKindsHpTimesTheMapRate) {
  Enemy_Data_InObj* e = Enemy(112);
  int calls = 0;
  e->SetHeartDefault([&] { ++calls; });
  // The stored base for kind 112 is 9800, and the current map's rate scales it.
  EXPECT_FLOAT_EQ(e->GetHeartDefault(), 9800 * game::Data_MapExpStar::RateHeartEnemyDefault());
  EXPECT_EQ(e->GetHeart(), e->GetHeartDefault());
  e->AddHeart(-100);
  EXPECT_FLOAT_EQ(e->GetHeart(), e->GetHeartDefault() - 100);
  // One callback in total: the reset and the later change of -100 do not both fire it.
  EXPECT_EQ(calls, 1);
}

TEST_F(Enemy_Data_InObjTest, HealthBounds) {
  Enemy_Data_InObj* e = Enemy(111);
  e->SetHeartDefault();
  const float full = e->GetHeartDefault();
  struct Case {
    float start, change, expected;
  };
  // A result of 1 or less becomes 0: 2.5 - 1.5 = 1 ends at 0, while 2.5 - 1.4 = 1.1 stays. Gains
  // stop at full health.
  const Case cases[] = {{1.4f, -0.5f, 0},      {2.5f, -1.5f, 0}, {2.5f, -1.4f, 1.1f}, {full, 50, full},
                        {full - 10, 20, full}, {0, 0.5f, 0},     {10, -100, 0}};
  for (const Case& c : cases) {
    e->heart = c.start;
    e->AddHeart(c.change);
    EXPECT_FLOAT_EQ(e->GetHeart(), c.expected) << c.start << " " << c.change;
  }
  e->heart = 5;
  e->AddHeartNotCheck(-10);
  EXPECT_FLOAT_EQ(e->GetHeart(), -5);
}

TEST_F(Enemy_Data_InObjTest, DamageRefreshesFromTheKindUnlessAboveZero) {
  Enemy_Data_InObj* plain = Enemy(111);
  EXPECT_EQ(plain->damage, -1);
  // The stored 0 is not above zero, so the second call looks the kind up again and must still give
  // 0.
  EXPECT_EQ(plain->GetDamage(), 0);
  EXPECT_EQ(plain->GetDamage(), 0);
  Enemy_Data_InObj* boss = Enemy(1120);
  EXPECT_EQ(boss->GetDamage(), 800);
  boss->SetDamageDefault(-3);
  boss->AddDamage(5);
  // The -3 does not carry into the sum, which is 5 and not 2.
  EXPECT_EQ(boss->GetDamage(), 5);
}

TEST_F(Enemy_Data_InObjTest, SpeedAndSlows) {
  Enemy_Data_InObj* e = Enemy(112);
  e->SetSpeedMoveDefaultWhenAwake();
  EXPECT_EQ(e->GetSpeedMove(), 8);
  EXPECT_TRUE(e->isSpeedMoveWithDefault());
  e->AddSpeedMoveToSlow(-3);
  EXPECT_EQ(e->GetSpeedMove(), 5);
  e->AddSpeedMoveToSlow(-30);
  EXPECT_EQ(e->GetSpeedMove(), 0);
  // Unlike the slow, which stopped at 0 above, this change has no floor and goes to -2.
  e->AddSpeedMove(-2);
  EXPECT_TRUE(e->isSpeedMoveNegative());
  EXPECT_EQ(e->GetSpeedRotate(), -2.0f);
  e->SetSpeedMoveReturnDefault();
  EXPECT_EQ(e->GetSpeedMove(), 8);
}

TEST_F(Enemy_Data_InObjTest, StatsAreFetchedOnceAndKept) {
  Enemy_Data_InObj* e = Enemy(221);
  EXPECT_EQ(e->GetMoneyWhenDie(), 4);
  e->indexEnemyGetData = 3310;
  EXPECT_EQ(e->GetMoneyWhenDie(), 4);
  EXPECT_TRUE(e->GetTypeTerrain().isSea);
  Enemy_Data_InObj* unknown = Enemy(5);
  EXPECT_EQ(unknown->GetMoneyWhenDie(), 0);
  EXPECT_FALSE(unknown->GetTypeTerrain().isLand || unknown->GetTypeTerrain().isSea || unknown->GetTypeTerrain().isFly);
}

}  // namespace
