#include <memory>

#include "TestWorld.h"
#include "game/battle/interfaces/IAppear.h"
#include "game/battle/interfaces/IAppearEnemy.h"
#include "game/battle/interfaces/ICanAttacked.h"
#include "game/battle/interfaces/IEnemyInTunnel.h"
#include "game/battle/interfaces/IFlyDropSoldier.h"
#include "game/battle/interfaces/IGetDamage.h"
#include "game/battle/interfaces/IGetDistanWithExit.h"
#include "game/battle/interfaces/IGetIndexToGetData.h"
#include "game/battle/interfaces/IGetPos.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/battle/interfaces/ILockCannon.h"
#include "game/battle/interfaces/I_IndexOnToPlay.h"

using engine::Engine;
using engine::GameObject;
using engine::Handle;
using namespace game;

namespace {

// A damage area: found through IGetDamage and through its base IGetTypeTerrain.
struct DamageArea : engine::Behaviour, IGetDamage {
  TypeTerrain GetTypeTerrain() override { return TypeTerrain(true, true, false); }
  float GetDamage(GameObject* objOffAppterGetDamage) override {
    // The target may be null: the damage is still returned and nothing is switched off, which the
    // test uses in its last call.
    if (objOffAppterGetDamage) objOffAppterGetDamage->SetActive(false);  // hits once
    return 25.0f;
  }
  TypeDamageAttack GetTypeDamageAttack() override { return TypeDamageAttack::pk_slow; }
};

// A tower facade answering several interfaces at once.
struct TowerFacade : engine::Behaviour, IHeart, ICanAttacked, IEnemyInTunnel, ILockCannon, IGetIndexToGetData {
  float heart = 100.0f;
  bool locked = false;
  // Despite the parameter's name the amount is added as it is, so the sign decides between damage
  // and healing, and the result is not held to a range.
  void AddHeart(TypeTerrain, float minusHeart) override { heart += minusHeart; }
  float GetHeart() override { return heart; }
  bool IsCanAttacked() override { return true; }
  bool GetIsInTunnel() override { return false; }
  void LockThis() override { locked = true; }
  int GetIndexToGetData() override { return 106; }
};

using BattleInterfacesTest = TestWorld;

}  // namespace

TEST_F(BattleInterfacesTest, UnitsAreReachedOnlyThroughTheirInterfaces) {
  GameObject* tower = GameObject::Create("tower");
  tower->AddComponent<TowerFacade>();
  IHeart* heart = tower->GetComponent<IHeart>();
  ASSERT_NE(heart, nullptr);
  heart->AddHeart(TypeTerrain(true, false, false), -30.0f);  // negative damages
  heart->AddHeart(TypeTerrain(), 5.0f);                      // positive heals
  // 100 - 30 + 5 = 75, with the terrain argument ignored by this facade.
  EXPECT_FLOAT_EQ(heart->GetHeart(), 75.0f);
  tower->GetComponent<ILockCannon>()->LockThis();
  EXPECT_TRUE(tower->GetComponent<TowerFacade>()->locked);
  EXPECT_EQ(tower->GetComponent<IGetIndexToGetData>()->GetIndexToGetData(), 106);
  EXPECT_EQ(tower->GetComponent<IGetPos>(), nullptr);  // a missing interface is skipped

  // A damage source is asked on the parent of the touching collider first.
  GameObject* area = GameObject::Create("area");
  area->AddComponent<DamageArea>();
  GameObject* collider = GameObject::Create("collider");
  collider->transform->SetParent(area->transform);
  // The collider has no damage component of its own, so the search has to climb to the area, which
  // is why it was made a child first.
  IGetDamage* damage = collider->GetComponentInParent<IGetDamage>();
  ASSERT_NE(damage, nullptr);
  EXPECT_EQ(damage->GetTypeDamageAttack(), TypeDamageAttack::pk_slow);
  EXPECT_TRUE(area->GetComponent<IGetTypeTerrain>()->GetTypeTerrain().isSea);
  GameObject* hitOnce = GameObject::Create("touching");
  EXPECT_FLOAT_EQ(damage->GetDamage(hitOnce), 25.0f);
  EXPECT_FALSE(hitOnce->ActiveSelf());
  EXPECT_FLOAT_EQ(damage->GetDamage(nullptr), 25.0f);
}

// A held interface reads as empty once its unit is destroyed.
TEST_F(BattleInterfacesTest, HeldInterfacesEmptyWithTheirUnit) {
  GameObject* tower = GameObject::Create("tower");
  tower->AddComponent<TowerFacade>();
  Handle<IHeart> heart(tower->GetComponent<IHeart>());
  Handle<ILockCannon> lock(tower->GetComponent<ILockCannon>());
  ASSERT_TRUE(heart);
  Engine::Destroy(tower);
  // The handles must read empty directly after Destroy, before a frame has passed, so that code
  // running later in the same frame does not use a dying unit.
  EXPECT_FALSE(heart);
  EXPECT_FALSE(lock);
  Frame();
  EXPECT_EQ(heart.Get(), nullptr);
}

TEST_F(BattleInterfacesTest, EnumerationValues) {
  EXPECT_EQ(static_cast<int>(TypeGetPos::posCurrent), 0);
  EXPECT_EQ(static_cast<int>(TypeGetPos::posMoveNext), 1);
  // The entries stand in the order of their values, 0 to 7, so adding a kind in the middle of the
  // enumeration or reordering it fails at the first shifted entry. The loop bound has to grow with
  // this list.
  const TypeDamageAttack kinds[] = {TypeDamageAttack::pk_Heart,       TypeDamageAttack::pk_slow,
                                    TypeDamageAttack::pk_burnFire,    TypeDamageAttack::sp_Heart,
                                    TypeDamageAttack::sp_SpeedAttack, TypeDamageAttack::sp_Damage,
                                    TypeDamageAttack::sp_Armor,       TypeDamageAttack::pk_showTime};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(static_cast<int>(kinds[i]), i);
}
