/*
 * Checks how Enemy_Attacked_Parent turns damage into lost health, slowed movement, burning, the
 * health bar and a death report. MakeEnemy builds an enemy by hand and brings it into play with
 * Appear, and MakeSource places a damage object at the same spot. Contact is worked out as frames
 * are stepped, while direct calls to SetAddHeart act at once. The results are read from
 * Enemy_Data_InObj and from the handler's own flags. The time scale and the list of enemies in
 * play are global, so the fixture resets both around each test.
 */
#include "game/enemies/unit/Enemy_Attacked_Parent.h"

#include <vector>

#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/interfaces/IGetDamage.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/enemies/unit/Enemy_Die_Parent.h"
#include "game/heroes/Sub_Item.h"
#include "game/presentation/effects/pool/CallEfxController.h"
#include "game/presentation/effects/sprite/OnMaterialHit.h"

using engine::GameObject;
using engine::Time;
using game::Enemy_Attacked_Parent;
using game::Enemy_Data_InObj;
using game::TypeDamageAttack;
using game::TypeEnemyDie;
using game::TypeTerrain;

namespace {

// Writes down every death report.
class RecordingDie : public game::Enemy_Die_Parent {
 public:
  std::vector<std::pair<TypeEnemyDie, int>> deaths;
  void Die(TypeEnemyDie typeDie, int score) override { deaths.emplace_back(typeDie, score); }
};

// A damage object on the bullet layer.
class Source : public engine::Behaviour, public game::IGetDamage {
 public:
  TypeDamageAttack kind = TypeDamageAttack::pk_Heart;
  float amount = 0;
  TypeTerrain terrain{true, true, true};
  float GetDamage(GameObject*) override { return amount; }
  TypeDamageAttack GetTypeDamageAttack() override { return kind; }
  TypeTerrain GetTypeTerrain() override { return terrain; }
};

class Enemy_Attacked_ParentTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    // The list is static and would carry enemies over from an earlier test.
    game::CheckLisEnemy::lisEnemyOn.clear();
    Time::SetTimeScale(1);
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    game::CheckLisEnemy::lisEnemyOn.clear();
    GameWorld::TearDown();
  }

  // A land enemy of kind 112 (speed 8) with a bar and a burn flame, brought into play.
  void MakeEnemy(int id = 112, bool notMinusSpeed = false) {
    enemy = GameObject::Create("Enemy");
    enemy->SetLayer(static_cast<int>(engine::PhysicsLayer::Enemy));
    enemy->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    data = enemy->AddComponent<Enemy_Data_InObj>();
    // The kind and the slowing type are set before Appear, which fills the health from the kind's
    // record.
    data->indexEnemyGetData = id;
    handler = enemy->AddComponent<Enemy_Attacked_Parent>();
    die = enemy->AddComponent<RecordingDie>();
    GameObject* frame = GameObject::Create("BarHeart");
    frame->transform->SetParent(enemy->transform, false);
    frame->transform->SetLocalPosition({0, 0.6f, 0});
    GameObject* fill = GameObject::Create("Fill");
    fill->transform->SetParent(frame->transform, false);
    burn = GameObject::Create("EfxBurned");
    burn->transform->SetParent(enemy->transform, false);
    // The handler is given the fill and reaches the frame as its parent, so the fill must not be
    // placed directly under the enemy.
    handler->tra_Heart = fill->transform;
    handler->objEfxBurned = burn;
    handler->timeBurned = 2;
    if (notMinusSpeed) handler->typeMinusSpeed = Enemy_Attacked_Parent::TypeMinusSpeed::notMinusSpeed;
    // Stores the kind's speed as the default that slows and freezes later return to, 8 for kind
    // 112.
    data->SetSpeedMoveDefaultWhenAwake();
    handler->Appear();
    Frame();
  }

  Source* MakeSource(TypeDamageAttack kind, float amount, bool item = false) {
    GameObject* obj = GameObject::Create("Damage");
    // No position is set, so the source overlaps the enemy at the origin from the next frame on.
    obj->SetLayer(static_cast<int>(engine::PhysicsLayer::BulletCannon));
    obj->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
    auto* s = obj->AddComponent<Source>();
    s->kind = kind;
    s->amount = amount;
    // The extra component is what tells an item's slow from a tower's.
    if (item) obj->AddComponent<game::Sub_Item>();
    return s;
  }

  // The frame of the health bar, which carries its width and visibility; the fill inside carries
  // the share of health left.
  engine::Transform* Frame_() const { return handler->tra_Heart->Parent(); }

  GameObject* enemy = nullptr;
  GameObject* burn = nullptr;
  Enemy_Data_InObj* data = nullptr;
  Enemy_Attacked_Parent* handler = nullptr;
  RecordingDie* die = nullptr;
};

TEST_F(Enemy_Attacked_ParentTest, AppearFillsHealthAndListsTheEnemy) {
  MakeEnemy();
  EXPECT_TRUE(handler->isInit);
  EXPECT_EQ(data->GetHeart(), data->GetHeartDefault());
  EXPECT_GT(data->GetHeartDefault(), 0);
  EXPECT_FLOAT_EQ(handler->radiusCheckAttacked, 0.5f);
  // Bar and flame are hidden at the start, since the enemy is unhurt and not burning.
  EXPECT_FALSE(Frame_()->gameObject->ActiveSelf());
  EXPECT_FALSE(burn->ActiveSelf());
  ASSERT_EQ(game::CheckLisEnemy::lisEnemyOn.size(), 1u);
  EXPECT_EQ(game::CheckLisEnemy::lisEnemyOn[0].Get(), enemy);
}

TEST_F(Enemy_Attacked_ParentTest, HitsAndHealsScaleWithTheTimeScale) {
  MakeEnemy();
  const float full = data->GetHeartDefault();
  const float scales[] = {0, 1, 2};
  for (float scale : scales) {
    Time::SetTimeScale(scale);
    const float before = data->GetHeart();
    handler->SetAddHeart(TypeTerrain(true, false, false), -100);
    // Scales 0, 1 and 2 take 0, 100 and 200, which makes the 300 missing below.
    EXPECT_FLOAT_EQ(data->GetHeart(), before - 100 * scale) << scale;
  }
  Time::SetTimeScale(1);
  // A hit meant for sea and fly passes a land enemy by.
  handler->SetAddHeart(TypeTerrain(false, true, true), -100);
  EXPECT_FLOAT_EQ(data->GetHeart(), full - 300);
  // The heal is larger than the 300 missing and stops at full health.
  handler->SetAddHeart(TypeTerrain(true, false, false), 1000);
  EXPECT_FLOAT_EQ(data->GetHeart(), full);
}

TEST_F(Enemy_Attacked_ParentTest, TouchingDamageHurtsEveryFrameByTheTimeScale) {
  MakeEnemy();
  const float full = data->GetHeartDefault();
  Source* s = MakeSource(TypeDamageAttack::pk_Heart, 100);
  Time::SetTimeScale(2);
  Frame();
  EXPECT_FLOAT_EQ(data->GetHeart(), full - 200);
  Time::SetTimeScale(0);
  Frame();
  EXPECT_FLOAT_EQ(data->GetHeart(), full - 200);
  Time::SetTimeScale(1);
  // The source still touches the enemy but now works on flying units alone.
  s->terrain = TypeTerrain(false, false, true);
  Frame();
  EXPECT_FLOAT_EQ(data->GetHeart(), full - 200);
}

TEST_F(Enemy_Attacked_ParentTest, TowerSlowRoundsHalvesToEvenAndEndsWithoutContact) {
  MakeEnemy();
  Source* s = MakeSource(TypeDamageAttack::pk_slow, 2.5f);
  Frame();
  // Slowing 8 by 2.5 gives 6 with halves rounded to even, whether 2.5 becomes 2 or the difference
  // 5.5 becomes 6.
  EXPECT_EQ(data->GetSpeedMove(), 6);
  EXPECT_TRUE(handler->isSlowedByCannon);
  Frame();  // already slowed: a second tower slow does nothing
  EXPECT_EQ(data->GetSpeedMove(), 6);
  s->gameObject->SetActive(false);
  // One frame without contact ends a tower's slow and restores the default speed.
  Frame();
  EXPECT_EQ(data->GetSpeedMove(), 8);
  EXPECT_FALSE(handler->isSlowedByCannon);
}

TEST_F(Enemy_Attacked_ParentTest, TowerSlowSparesKindsThatAreNotSlowed) {
  MakeEnemy(112, true);
  MakeSource(TypeDamageAttack::pk_slow, 3);
  Frame();
  EXPECT_EQ(data->GetSpeedMove(), 8);
}

TEST_F(Enemy_Attacked_ParentTest, ItemSlowStacksToZeroAndOutlastsContact) {
  // The enemy is of the type that towers cannot slow, yet an item's slow works on it.
  MakeEnemy(112, true);
  Source* s = MakeSource(TypeDamageAttack::pk_slow, 3, true);
  Frame();
  EXPECT_EQ(data->GetSpeedMove(), 5);
  Frame();
  EXPECT_EQ(data->GetSpeedMove(), 2);
  Frame();
  // The speeds run 8, 5, 2 and then 0, because 2 - 3 is held at zero instead of turning the enemy
  // around.
  EXPECT_EQ(data->GetSpeedMove(), 0);
  s->gameObject->SetActive(false);
  Frames(49 * 9 + 40);  // 9.8 s after the last contact
  EXPECT_EQ(data->GetSpeedMove(), 0);
  EXPECT_TRUE(handler->isSlowedByItem);
  // Brings the total to 496 frames, or 10.1 s, just past the ten seconds that an item's slow
  // lasts.
  Frames(15);
  EXPECT_EQ(data->GetSpeedMove(), 8);
  EXPECT_FALSE(handler->isSlowedByItem);
}

TEST_F(Enemy_Attacked_ParentTest, FreezeSetsSpeedOneOnKindsNotSlowedForSixSeconds) {
  MakeEnemy(112, true);
  Source* s = MakeSource(TypeDamageAttack::pk_showTime, 5);
  Frame();
  // For this type the speed becomes 1 whatever the amount; subtracting 5 from 8 would have given
  // 3.
  EXPECT_EQ(data->GetSpeedMove(), 1);
  EXPECT_TRUE(handler->isShowTime);
  s->gameObject->SetActive(false);
  Frames(49 * 5);
  EXPECT_EQ(data->GetSpeedMove(), 1);
  // 245 + 51 = 296 frames are just over six seconds, and the freeze is gone.
  Frames(49 + 2);
  EXPECT_EQ(data->GetSpeedMove(), 8);
}

TEST_F(Enemy_Attacked_ParentTest, FreezeLowersSpeedOfOrdinaryKinds) {
  MakeEnemy();
  MakeSource(TypeDamageAttack::pk_showTime, 5);
  Frame();
  // Here the amount is subtracted, 8 - 5 = 3. It applies just while the enemy has its default
  // speed, so lasting contact does not stack.
  EXPECT_EQ(data->GetSpeedMove(), 3);
  Frame();  // no longer at the kind's speed
  EXPECT_EQ(data->GetSpeedMove(), 3);
}

TEST_F(Enemy_Attacked_ParentTest, BurnLastsAfterTheLastHitAndRestarts) {
  MakeEnemy();
  const float full = data->GetHeartDefault();
  Source* s = MakeSource(TypeDamageAttack::pk_burnFire, 3);
  Frame();
  EXPECT_TRUE(burn->ActiveSelf());
  EXPECT_FLOAT_EQ(data->GetHeart(), full - 3);
  // From here on the enemy burns without contact, and checkTimeBurn measures the time since the
  // last hit.
  s->gameObject->SetActive(false);
  Time::SetTimeScale(2);
  int frames = 0;
  while (handler->checkTimeBurn < handler->timeBurned && frames < 1000) {
    const float before = data->GetHeart();
    Frame();
    // The damage of 3 is remembered from the source and doubled by the time scale.
    EXPECT_FLOAT_EQ(data->GetHeart(), before - 6);
    ++frames;
  }
  // 2 s of game time at double speed is about 49 frames.
  EXPECT_NEAR(frames, 49, 2);
  // The flame goes out on the frame after the time is up, so the health is compared from there.
  Frame();
  EXPECT_FALSE(burn->ActiveSelf());
  const float after = data->GetHeart();
  Frame();
  EXPECT_FLOAT_EQ(data->GetHeart(), after);
}

TEST_F(Enemy_Attacked_ParentTest, BarWidthsAndFill) {
  struct Case {
    float full, width;
  };
  // The width is 4 for small health and 7 at 10000. Above that, each further 49000 adds 0.5, so
  // 59000 gives 7.5 and 500000 gives 7 + 10 * 0.5 = 12, the largest width.
  const Case cases[] = {{2000, 4}, {10000, 7}, {59000, 7.5f}, {10000 + 10 * 49000, 12}, {1e9f, 12}, {0, 4}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Enemy_Attacked_Parent::BarWidth(c.full), c.width) << c.full;

  MakeEnemy();
  const float full = data->GetHeartDefault();
  EXPECT_FLOAT_EQ(Frame_()->LocalScale().x, Enemy_Attacked_Parent::BarWidth(full));
  EXPECT_FLOAT_EQ(Frame_()->LocalScale().y, 1.5f);
  // Less than one point is missing, which still counts as full, so the bar stays hidden.
  handler->SetAddHeart(-0.5f);
  EXPECT_FALSE(Frame_()->gameObject->ActiveSelf());
  handler->SetAddHeart(-full / 2);
  EXPECT_TRUE(Frame_()->gameObject->ActiveSelf());
  // The fill is the health left divided by full health, with the half point from the earlier hit
  // included.
  EXPECT_NEAR(handler->tra_Heart->LocalScale().x, (full / 2 - 0.5f) / full, 1e-4f);
  handler->SetAddHeart(full);
  EXPECT_FALSE(Frame_()->gameObject->ActiveSelf());
}

TEST_F(Enemy_Attacked_ParentTest, BarSizeDoesNotFollowTheEnemyScale) {
  MakeEnemy();
  enemy->transform->SetLocalScale({2, 2, 1});
  // The frame is a child of the enemy, so its local width has to be halved when the enemy doubles
  // in size. That happens in this call.
  handler->ScaleParentTraHeart();
  EXPECT_NEAR(Frame_()->LossyScale().x, Enemy_Attacked_Parent::BarWidth(data->GetHeartDefault()), 1e-4f);
}

TEST_F(Enemy_Attacked_ParentTest, BarStaysLevelAboveTheEnemyHoweverItTurns) {
  MakeEnemy();
  enemy->transform->SetPosition({3, -2, 0});
  // The bar shows just while the enemy is hurt.
  handler->SetAddHeart(-data->GetHeartDefault() / 2);
  for (float heading : {0.0f, -90.0f, 90.0f, 180.0f, 45.0f}) {
    enemy->transform->SetEulerAngles({0, 0, heading});
    Frame();
    const engine::Vector3 at = Frame_()->Position();
    // The frame stays 0.6 above the enemy in world space, -2 + 0.6 = -1.4, although its parent is
    // turned.
    EXPECT_NEAR(at.x, 3, 1e-4f) << heading;
    EXPECT_NEAR(at.y, -1.4f, 1e-4f) << heading;
    EXPECT_NEAR(Frame_()->EulerAngles().z, 0, 1e-3f) << heading;
  }
}

TEST_F(Enemy_Attacked_ParentTest, HealthBelowOneReportsAKill) {
  MakeEnemy(113);
  handler->SetAddHeart(-data->GetHeartDefault());
  // The recorder does not remove the enemy, so the test looks at the first report and does not
  // insist on a single one.
  ASSERT_FALSE(die->deaths.empty());
  EXPECT_EQ(die->deaths[0].first, TypeEnemyDie::heartZero);
  EXPECT_EQ(die->deaths[0].second, 6);
}

TEST_F(Enemy_Attacked_ParentTest, HealsShowOneHealMarkOnlyWhenHurt) {
  engine::Engine::RegisterTemplate("Test/Heal", [](GameObject&) {});
  auto* pool = GameObject::Create("CallEfxController")->AddComponent<game::CallEfxController>();
  pool->lisPrefabEfxPlusHeart = {"Test/Heal"};
  MakeEnemy();
  // At full health there is nothing to heal, so no mark may appear.
  handler->SetAddHeart(50);
  EXPECT_FALSE(handler->objEfxPlusHeart);
  handler->SetAddHeart(-500);
  handler->SetAddHeart(100);
  ASSERT_TRUE(handler->objEfxPlusHeart);
  GameObject* mark = handler->objEfxPlusHeart.Get();
  EXPECT_EQ(mark->transform->Parent(), enemy->transform);
  EXPECT_TRUE(mark->ActiveInHierarchy());
  // The second heal must reuse the mark that is already showing. The health ends at 500 - 100 -
  // 100 = 300 below full.
  handler->SetAddHeart(100);
  EXPECT_EQ(handler->objEfxPlusHeart.Get(), mark);
  EXPECT_FLOAT_EQ(data->GetHeart(), data->GetHeartDefault() - 300);
}

TEST_F(Enemy_Attacked_ParentTest, HitsFlashTheUnit) {
  MakeEnemy();
  auto* flash = enemy->AddComponent<game::OnMaterialHit>();
  auto* sr = GameObject::Create("Body")->AddComponent<engine::SpriteRenderer>();
  flash->lisSrChangeMaterial.emplace_back(sr);
  flash->materialDefault = engine::Material::Load("Default");
  flash->materialHit = engine::Material::Load("Test/Hit");
  handler->onMateHitScript = flash;
  handler->SetAddHeart(-10);
  // The material changes within the call, without waiting for a frame, and is back to the default
  // four frames later.
  EXPECT_EQ(sr->SharedMaterial(), flash->materialHit);
  Frames(4);
  EXPECT_EQ(sr->SharedMaterial(), flash->materialDefault);
  // The enemy is still missing 10 health, so this heal takes effect and yet leaves the material
  // alone.
  handler->SetAddHeart(5);  // a heal does not flash
  EXPECT_EQ(sr->SharedMaterial(), flash->materialDefault);
}

TEST_F(Enemy_Attacked_ParentTest, NothingBeforeTheFirstAppearance) {
  GameObject* obj = GameObject::Create("Idle");
  obj->AddComponent<engine::BoxCollider2D>();
  obj->AddComponent<Enemy_Data_InObj>()->indexEnemyGetData = 111;
  // Appear is not called here, so contact with the fire must neither start the handler nor touch
  // the health, which is still 0.
  auto* h = obj->AddComponent<Enemy_Attacked_Parent>();
  MakeSource(TypeDamageAttack::pk_burnFire, 3);
  Frames(3);
  EXPECT_FALSE(h->isInit);
  EXPECT_EQ(obj->GetComponent<Enemy_Data_InObj>()->GetHeart(), 0);
}

}  // namespace
