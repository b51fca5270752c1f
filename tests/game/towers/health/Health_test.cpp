/*
 * Checks a tower's hp and its timed lock. Hits and gains enter through the facade's AddHeart, and
 * the attacked component turns the new hp into the bar, the flicker and the hit flash, while
 * repairs go through the control and cost money. Locking takes two steps: an order arms a check
 * for a limited time, and a zone touching the tower during that time locks it. The flicker runs on
 * real time and the lock on game time, so a pause affects them differently.
 */
#include <cmath>
#include <memory>

#include "TowerBattleWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/presentation/effects/sprite/OnMaterialHit.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/health/Cannon_Attacked_Base.h"
#include "game/towers/health/Cannon_Lock.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

using engine::GameObject;
using engine::Vector3;
using namespace game::Cannon;

namespace {

class HealthTest : public TowerBattleWorld {
 protected:
  void SetUp() override {
    TowerBattleWorld::SetUp();
    tower = Place(1, Vector3(1, 2, 5));
    facade = tower->GetComponent<game::Sub_Cannon>();
    data = tower->GetComponent<Cannon_Data_InObj>();
    attacked = tower->GetComponent<Cannon_Attacked_Base>();
    lock = tower->GetComponent<Cannon_Lock>();
    Frame();
  }
  Cannon_Control_Base* control() const { return tower->GetComponent<Cannon_Control_Base>(); }
  void Hit(float hp) { facade->AddHeart(game::TypeTerrain(), -hp); }
  // Sends the difference to the present hp, so a lower value acts as a hit and a higher one as a
  // gain, with all their side effects.
  void SetHp(float hp) { facade->AddHeart(game::TypeTerrain(), hp - data->GetHeart()); }
  bool BarShown() const { return attacked->traHearPicture->gameObject->ActiveInHierarchy(); }
  float BarX() const { return attacked->traHearPicture->LocalScale().x; }
  engine::SpriteRenderer* BarRenderer() const { return attacked->srheart.Get(); }
  // The renderer's on/off states over a stretch of real time.
  int RendererToggles(int frames) {
    int toggles = 0;
    bool was = BarRenderer()->Enabled();
    for (int i = 0; i < frames; ++i) {
      Frame();
      if (BarRenderer()->Enabled() != was) ++toggles;
      was = BarRenderer()->Enabled();
    }
    return toggles;
  }
  GameObject* LockZone(Vector3 at) {
    GameObject* zone = GameObject::Create("LockZone");
    // The zone sits at z 0 and the tower at z 5; the physics is 2D, so depth does not keep them
    // apart.
    zone->transform->SetPosition(at);
    zone->SetLayer(game::Static_Function::GetNameToLayer(game::TypeLayer::CheckLockCannon));
    zone->AddComponent<engine::CircleCollider2D>()->SetRadius(1.0f);
    return zone;
  }

  GameObject* tower = nullptr;
  game::Sub_Cannon* facade = nullptr;
  Cannon_Data_InObj* data = nullptr;
  Cannon_Attacked_Base* attacked = nullptr;
  Cannon_Lock* lock = nullptr;
};

TEST_F(HealthTest, ATowerDiesAtOneHpOrBelow) {
  const struct {
    float left;
    bool dies;
  } rows[] = {{1.5f, false}, {1.0f, true}, {-20.0f, true}};
  for (const auto& row : rows) {
    GameObject* t = Place(1, Vector3(4, 0, 5));
    auto* d = t->GetComponent<Cannon_Data_InObj>();
    t->GetComponent<game::Sub_Cannon>()->AddHeart(game::TypeTerrain(), row.left - d->GetHeart());
    EXPECT_EQ(!t->ActiveSelf(), row.dies) << row.left;
    // A surviving tower is switched off so that the next row's tower does not share its position.
    if (!row.dies) t->GetComponent<Cannon_Control_Base>()->OffThisCannon();
  }
}

TEST_F(HealthTest, TheBarFollowsHpAndShowsOnlyWhenHurt) {
  const float max = data->GetHeartDefault();
  EXPECT_FALSE(BarShown()) << "full hp shows no bar";
  const float full = attacked->scaleDefault;
  SetHp(max * 0.75f);
  EXPECT_TRUE(BarShown());
  EXPECT_NEAR(BarX(), full * 0.75f, 1e-4f);
  SetHp(max - 0.4f);
  EXPECT_FALSE(BarShown()) << "within half a point of full";
  SetHp(max);
  EXPECT_FALSE(BarShown());
}

TEST_F(HealthTest, ABadlyHurtTowerFlickersOnRealTimeUntilRepaired) {
  const float max = data->GetHeartDefault();
  SetHp(max * 0.5f);
  EXPECT_EQ(RendererToggles(49), 0) << "half hp is above max / 2.2";
  // The flicker starts below max / 2.2, about 45 percent of full hp: 50 percent is still above it
  // and 40 percent is below.
  SetHp(max * 0.4f);
  EXPECT_TRUE(attacked->isSetOnEfxDNed);
  // 49 frames are one second, which at 0.1 s per change gives about ten changes; eight leaves room
  // for frame rounding.
  EXPECT_GE(RendererToggles(49), 8) << "on and off every 0.1 s";
  engine::Time::SetTimeScale(0.0f);
  EXPECT_GE(RendererToggles(49), 8) << "a pause does not stop it";
  engine::Time::SetTimeScale(1.0f);
  control()->FixHeart(nullptr);
  EXPECT_FLOAT_EQ(data->GetHeart(), max);
  EXPECT_EQ(RendererToggles(49), 0);
  // The repair can arrive while the renderer is in its off phase, so stopping the flicker must
  // also switch it back on.
  EXPECT_TRUE(BarRenderer()->Enabled());
  EXPECT_FALSE(BarShown());
}

TEST_F(HealthTest, HitsLeavingMoreThanTenHpFlashTheTowerHealsNever) {
  GameObject* look = GameObject::Create("Look");
  auto* sr = look->AddComponent<engine::SpriteRenderer>();
  auto* flash = tower->AddComponent<game::OnMaterialHit>();
  flash->lisSrChangeMaterial = {sr};
  flash->materialDefault = std::make_shared<engine::Material>("Default");
  flash->materialHit = std::make_shared<engine::Material>("Hit");
  attacked->onMateHitScript = flash;
  // The rows build on each other: 250 is a gain from 200 and 10.5 is a hit from 250. The last two
  // are hits as well, but they leave ten hp or less and must not flash.
  const struct {
    float to;
    bool flashes;
  } rows[] = {{200.0f, true}, {250.0f, false}, {10.5f, true}, {10.0f, false}, {5.0f, false}};
  const float max = data->GetHeartDefault();
  // With a smaller maximum the 250 row would be cut to the maximum and no longer test what it
  // says.
  ASSERT_GT(max, 250.0f);
  for (const auto& row : rows) {
    SetHp(row.to);
    EXPECT_EQ(sr->SharedMaterial() == flash->materialHit, row.flashes) << row.to;
    // Lets a flash run out, so the next row starts from the default material.
    Frames(4);
    EXPECT_NE(sr->SharedMaterial(), flash->materialHit) << "back after two frames";
  }
}

TEST_F(HealthTest, RepairArithmetic) {
  // Kind 1 pays (1 + 2) / 5 = 0.6 per 20 hp.
  const float max = data->GetHeartDefault();
  SetHp(max - 300.0f);
  game::Data_MoneyGame::SetMoney(100);
  // 300 missing hp are 15 portions of 20, and 15 x 0.6 = 9.
  EXPECT_EQ(data->GetMoneyToFixFullHeart(), 9);
  bool heard = false;
  control()->FixHeart([&](bool ok) { heard = ok; });
  EXPECT_TRUE(heard);
  EXPECT_EQ(Money(), 91);
  EXPECT_FLOAT_EQ(data->GetHeart(), max);

  // Too little money: all of it buys money x 20 / 0.6 hp.
  SetHp(max - 300.0f);
  game::Data_MoneyGame::SetMoney(5);
  control()->FixHeart(nullptr);
  EXPECT_EQ(Money(), 0);
  // 5 x 20 / 0.6 is about 166.7 hp, which leaves the tower about 133.3 hp short of full.
  EXPECT_NEAR(data->GetHeart(), max - 300.0f + 5.0f * 20.0f / 0.6f, 0.01f);
}

TEST_F(HealthTest, RepairRefusals) {
  bool heard = true;
  control()->FixHeart([&](bool ok) { heard = ok; });
  EXPECT_FALSE(heard) << "full hp";
  EXPECT_EQ(Money(), 5000);
  SetHp(data->GetHeartDefault() - 100.0f);
  game::Data_MoneyGame::SetMoney(0);
  // Set back to true, so that false can come from nowhere but the callback.
  heard = true;
  control()->FixHeart([&](bool ok) { heard = ok; });
  EXPECT_FALSE(heard) << "no money";
  EXPECT_FLOAT_EQ(data->GetHeart(), data->GetHeartDefault() - 100.0f);
}

TEST_F(HealthTest, ACheapRepairHealsToFullForNothingWhileMoneyIsLeft) {
  SetHp(data->GetHeartDefault() - 20.0f);
  // 20 hp cost 0.6, which becomes 0 in whole money. The repair is then free, but an empty purse
  // would still be refused, hence the 3 below.
  ASSERT_EQ(data->GetMoneyToFixFullHeart(), 0);
  game::Data_MoneyGame::SetMoney(3);
  control()->FixHeart(nullptr);
  EXPECT_EQ(Money(), 3);
  EXPECT_FLOAT_EQ(data->GetHeart(), data->GetHeartDefault());
}

TEST_F(HealthTest, HpChangesDuringARelocationAreLost) {
  data->isChangePosition = true;
  Hit(100.0f);
  // The gain is smaller than the hit, so hp would end 50 lower if both were applied; both must be
  // dropped.
  facade->AddHeart(game::TypeTerrain(), 50.0f);
  EXPECT_FLOAT_EQ(data->GetHeart(), data->GetHeartDefault());
  data->isChangePosition = false;
}

TEST_F(HealthTest, ArmedOutsideAZoneTheCheckGivesUpAfterItsWindow) {
  // The lock time is 12 s and the window 24 s: still armed after 12 s, given up by 24.5 s.
  facade->LockThis();
  EXPECT_TRUE(lock->isCheckLock);
  Seconds(12.0f);
  EXPECT_TRUE(lock->isCheckLock) << "the window is twice the lock time";
  Seconds(12.5f);
  EXPECT_FALSE(lock->isCheckLock);
  EXPECT_FALSE(data->GetIsLock());
}

TEST_F(HealthTest, InsideAZoneTheTowerIsLockedForTwelveSeconds) {
  // The centre is 0.5 from the tower and the radius is 1, so the tower lies inside.
  LockZone(Vector3(1.5f, 2, 0));
  facade->LockThis();
  Frame();
  EXPECT_TRUE(data->GetIsLock());
  EXPECT_TRUE(lock->objSprLock->ActiveSelf());
  Seconds(11.5f);
  EXPECT_TRUE(data->GetIsLock());
  Seconds(1.0f);
  EXPECT_FALSE(data->GetIsLock());
  // The sprite and the armed check get one more frame to follow the lock flag. The tower still
  // stands in the zone, so the check has to end or it would be locked again.
  Frame();
  EXPECT_FALSE(lock->objSprLock->ActiveSelf());
  EXPECT_FALSE(lock->isCheckLock);
}

TEST_F(HealthTest, ArmingAgainMovesTheEnd) {
  facade->LockThis();
  Seconds(10.0f);
  facade->LockThis();
  // The field holds a point in game time, and arming again sets it anew: armed at 10 s, it moves
  // to 22 s and does not add up.
  EXPECT_NEAR(lock->tPlusLock, engine::Time::GameTime() + 12.0f, 1e-3f);
}

TEST_F(HealthTest, RemovalEndsTheLockSoAPooledTowerComesBackFree) {
  LockZone(Vector3(1, 2, 0));
  facade->LockThis();
  Frame();
  ASSERT_TRUE(data->GetIsLock());
  control()->SellThisCannon();
  EXPECT_FALSE(lock->isCheckLock);
  EXPECT_FALSE(data->GetIsLock());
  EXPECT_FALSE(lock->objSprLock->ActiveSelf());
  GameObject* again = pools->GetObjCannonOff(1);
  ASSERT_EQ(again, tower);
  again->SetActive(true);
  facade->Appear(Vector3(1, 2, 5));  // back inside the zone, not armed
  // Ten frames inside the zone without an order: the zone alone must not lock a tower.
  Frames(10);
  EXPECT_FALSE(data->GetIsLock());
}

}  // namespace
