/*
 * Checks how auras change an enemy's hearts: zones and pulses that heal, and a shield that
 * swallows hits. Enemies are built by id from the registered templates, their hearts are set low
 * by hand, and frames are stepped one at a time so that a gain can be tied to a known number of
 * steps. The shield tests reuse the same set-up and add one shielded owner, reading its hearts
 * both directly and through the shield.
 */
#include "EnemyWeaponWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/auras/Load.h"
#include "game/enemies/auras/ScaleAddHeartEnemy.h"
#include "game/enemies/auras/SubMagicalEnemy.h"
#include "game/enemies/unit/Enemy_Appear_Parent.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/enemies/unit/Sub_Enemy.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/foundation/store/Data_MapExpStar.h"
#include "game/scenes/EnemyTemplates.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;

namespace {

class AuraTest : public EnemyWeaponWorld {
 protected:
  void SetUp() override {
    EnemyWeaponWorld::SetUp();
    game::EnemyTemplates::RegisterEnemyTemplates();
  }
  // The position is set last, so pos stands whatever AppearSetUp does to the transform.
  GameObject* Enemy(int id, Vector3 pos) {
    GameObject* obj = game::CallEnemyAppear::CreatNewObjOff(game::EnemyTemplates::PathOf(id));
    obj->GetComponent<game::Enemy_Appear_Parent>()->AppearSetUp();
    obj->transform->SetPosition(pos);
    return obj;
  }
  // A heal source of the pulse's kind, touching whatever lies within radius of pos.
  static game::AddHeartEnemy* HealZone(Vector3 pos, float radius) {
    GameObject* obj = GameObject::Create("Pulse");
    obj->transform->SetPosition(pos);
    obj->SetLayer(game::Static_Function::GetNameToLayer(game::TypeLayer::BulletCannon));
    obj->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
    return obj->AddComponent<game::AddHeartEnemy>();
  }
};

TEST_F(AuraTest, HealsByDifficultyAndBattleSpeedUpToFullHealth) {
  struct Case {
    int difficulty;
    float speed;
    float gain;
  };
  // The gain is 2000 x difficulty x speed for one frame: 3 at double speed gives 2000 x 3 x 2 =
  // 12000.
  for (Case c : {Case{1, 1, 2000}, Case{3, 1, 6000}, Case{3, 2, 12000}}) {
    game::Data_MapExpStar::SetTypeLevelPlay(c.difficulty);
    GameObject* enemy = Enemy(119, {0, 0, 0});
    auto* data = enemy->GetComponent<game::Enemy_Data_InObj>();
    data->heart = 100;
    game::AddHeartEnemy* zone = HealZone({0, 0, 0}, 1);
    Time::SetTimeScale(c.speed);
    const float before = data->GetHeart();
    Frame();
    EXPECT_FLOAT_EQ(data->GetHeart() - before, c.gain) << c.difficulty << " " << c.speed;
    // Enough further frames to fill the hearts; the exact match below also shows that healing
    // stops at the maximum.
    Frames(40);
    EXPECT_FLOAT_EQ(data->GetHeart(), data->GetHeartDefault());
    Time::SetTimeScale(1);
    enemy->SetActive(false);
    // Left on, this zone would also touch the next case's enemy at the same point and spoil its
    // one-frame gain.
    zone->gameObject->SetActive(false);
  }
}

TEST_F(AuraTest, FlyersAreNotHealedSeaEnemiesAre) {
  GameObject* fly = Enemy(333, {0, 0, 0});
  // Both stand inside the radius of 1, so only their kind can explain the different results.
  GameObject* sea = Enemy(222, {0.3f, 0, 0});
  auto* flyData = fly->GetComponent<game::Enemy_Data_InObj>();
  auto* seaData = sea->GetComponent<game::Enemy_Data_InObj>();
  flyData->heart = 100;
  seaData->heart = 100;
  HealZone({0, 0, 0}, 1);
  Frame();
  EXPECT_FLOAT_EQ(flyData->GetHeart(), 100);
  EXPECT_GT(seaData->GetHeart(), 100);
}

// The healer's own pulse: a charge, then 100 steps of growth that reach and heal an enemy
// next to it, then a new charge.
TEST_F(AuraTest, HealerPulsesAfterItsChargeAndChargesAgain) {
  GameObject* healer = Enemy(339, {0, 0, 0});
  GameObject* hurt = Enemy(112, {1.2f, 0, 0});
  auto* data = hurt->GetComponent<game::Enemy_Data_InObj>();
  data->heart = 1000;
  auto* pulse = healer->GetComponentInChildren<game::ScaleAddHeartEnemy>();
  ASSERT_NE(pulse, nullptr);
  int grown = 0;
  // Stops at the first heal, or after 1470 frames if none comes. Frames of the charge, with scale
  // 0, are not counted in grown.
  for (int i = 0; i < 49 * 30 && data->GetHeart() <= 1000; ++i) {
    Frame();
    if (pulse->transform->LocalScale().x > 0) ++grown;
  }
  EXPECT_GT(data->GetHeart(), 1000);
  // The pulse reached the enemy partway through its growth.
  EXPECT_GT(grown, 25);
  EXPECT_LT(grown, 100);
  // With 26 to 99 steps already grown, at most 74 remain, so 100 frames end inside the next
  // charge, where the scale is 0.
  Frames(100);
  EXPECT_FLOAT_EQ(pulse->transform->LocalScale().x, 0);
}

class ShieldTest : public AuraTest {
 protected:
  void SetUp() override {
    AuraTest::SetUp();
    owner = Enemy(1125, {0, 0, 0});
    shield = owner->GetComponentInChildren<game::SubMagicalEnemy>();
    data = owner->GetComponent<game::Enemy_Data_InObj>();
  }
  GameObject* owner = nullptr;
  game::SubMagicalEnemy* shield = nullptr;
  game::Enemy_Data_InObj* data = nullptr;
};

TEST_F(ShieldTest, HitsDoNoDamageAndTintForHalfASecond) {
  ASSERT_NE(shield, nullptr);
  const float before = data->GetHeart();
  // A negative amount is a hit, large enough that any share passed on would show in the owner's
  // hearts.
  shield->AddHeart({true, true, true}, -1e6f);
  EXPECT_FLOAT_EQ(data->GetHeart(), before);
  EXPECT_FLOAT_EQ(shield->sr->GetColor().g, shield->colorAttacked.g);
  // At about 49 frames a second, half a second is 24.5 frames: the tint must still show after 23
  // and be gone after 26.
  Frames(23);
  EXPECT_FLOAT_EQ(shield->sr->GetColor().g, shield->colorAttacked.g);
  Frames(3);
  EXPECT_FLOAT_EQ(shield->sr->GetColor().g, 1);
  // The rest is the owner's.
  EXPECT_FLOAT_EQ(shield->GetHeart(), data->GetHeart());
  EXPECT_EQ(shield->GetTypeTerrain().isLand, true);
}

TEST_F(ShieldTest, AimPointIsOnTheWallWhenItStandsBetween) {
  GameObject* front = GameObject::Create("Front");
  front->transform->SetPosition({0, 3, 0});
  // Seen from above, the line to the owner at the origin crosses the wall, so the point lies short
  // of the centre, between 0.5 and 1 up.
  const Vector3 wallHit = shield->GetPos(game::TypeGetPos::posCurrent, front);
  EXPECT_NEAR(wallHit.x, 0, 1e-4f);
  EXPECT_GT(wallHit.y, 0.5f);
  EXPECT_LT(wallHit.y, 1.0f);
  GameObject* behind = GameObject::Create("Behind");
  behind->transform->SetPosition({0, -3, 0});
  // From below no wall is in the way, and the aim point falls back to the owner's own position.
  const Vector3 ownerPos = shield->GetPos(game::TypeGetPos::posCurrent, behind);
  EXPECT_NEAR(ownerPos.y, 0, 1e-4f);
}

}  // namespace
