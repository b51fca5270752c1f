/*
 * Checks the orders a tower takes and their effect on the battle around it: coming into play,
 * selection, hp changes, sale, attack steps and locking. Tests act through the facade or the
 * control component and read the result from the data component, the money, the pool and the
 * shared selection. The selection, the end-of-battle flag and the wave gate are static, so the
 * fixture sets them back before every test. A counting attack takes the place of the real one,
 * which lets tests see exactly which calls the control makes.
 */
#include <vector>

#include "TowerWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/EndGame.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/placing/ObjPools.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/heroes/board/Sub_BoardHerroChoosed.h"
#include "game/presentation/effects/pool/CallEfxController.h"
#include "game/presentation/effects/pool/ReuseEfx.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/scenes/TowerTemplates.h"
#include "game/towers/attacks/Cannon_Attack_Base.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/control/Sub_Cannon.h"
#include "game/towers/health/Cannon_Lock.h"
#include "game/towers/panel/Cannon_UI_Control_Common.h"
#include "game/towers/panel/InfoCannonChoosed.h"
#include "game/towers/turning/Cannon_Ranger_Base.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

using engine::GameObject;
using engine::Vector3;
using game::InfoCannonChoosed;
using game::Sub_Cannon;
using game::TypeTarget;
using namespace game::Cannon;

namespace {

// Counts the control's calls into the attack.
class CountingAttack : public Cannon_Attack_Base {
 public:
  // The base version is not called, so an attack step raises the count and fires nothing.
  void Attack() override { ++attacks; }
  void StopAttack() override { ++stops; }
  void StopSoundLoopWhenDie() override { ++soundStops; }
  int attacks = 0;
  int stops = 0;
  int soundStops = 0;
};

class TowerControlTest : public TowerWorld {
 protected:
  void SetUp() override {
    TowerWorld::SetUp();
    // Static values outlive a test: an end flag left set would keep the towers of the next test
    // from attacking.
    game::EndGame::isEndGame = false;
    game::Sub_GamePlay::isAppearCannoned = false;
    InfoCannonChoosed::SetDataCannonChoosed(nullptr);
    // Place creates towers by template path, so the templates have to be registered before the
    // first call.
    game::TowerTemplates::RegisterTowerTemplates();
    GameObject::Create("ControlGamePlay")->AddComponent<game::ControlGamePlay>();
    pools = GameObject::Create("ObjCannonManager")->AddComponent<game::ObjCannonManager>();
    efx = GameObject::Create("CallEfxController")->AddComponent<game::CallEfxController>();
    // The template adds no component of its own, so the ReuseEfx that HealEffectsShown looks for
    // has to come from the code that shows the effect.
    engine::Engine::RegisterTemplate("Test/Efx", [](GameObject&) {});
    efx->lisPrefabEfxPlusHeart = {"Test/Efx"};
    Frame();
    // A known balance for the sale tests, which compare against 500 plus the refund. It is set
    // after the ControlGamePlay object exists.
    game::Data_MoneyGame::SetMoney(500);
  }
  // A tower of the kind's template, with an attack that counts until the kinds are armed.
  static GameObject* Place(int kind, Vector3 pos) {
    GameObject* tower = engine::Engine::Instantiate(game::TowerTemplates::PathOf(kind), Vector3(0, 0, 0));
    // The counter goes in before Appear, so calls made while the tower comes into play are counted
    // as well.
    tower->GetComponent<Cannon_Control_Base>()->cannonAttack = tower->AddComponent<CountingAttack>();
    tower->GetComponent<Sub_Cannon>()->Appear(pos);
    return tower;
  }
  static GameObject* Place(Vector3 pos = Vector3(1, 2, 5)) { return Place(1, pos); }
  // Looks at root objects that carry ReuseEfx and counts the active ones, so an effect that has
  // been switched off again no longer counts.
  int HealEffectsShown() {
    int n = 0;
    for (GameObject* root : World().Roots())
      if (root->GetComponent<game::ReuseEfx>() && root->ActiveSelf()) ++n;
    return n;
  }
  static bool RangerOn(GameObject* tower) { return tower->GetComponent<Cannon_Ranger_Base>()->objRanger->ActiveSelf(); }

  game::ObjCannonManager* pools = nullptr;
  game::CallEfxController* efx = nullptr;
};

TEST_F(TowerControlTest, ComingIntoPlayMovesTheTowerTakesItsStartValuesAndOpensTheWaveGate) {
  GameObject* tower = Place(Vector3(3, -1, 5));
  auto* data = tower->GetComponent<Cannon_Data_InObj>();
  EXPECT_EQ(tower->transform->Position(), Vector3(3, -1, 5));
  EXPECT_TRUE(game::Sub_GamePlay::isAppearCannoned);
  EXPECT_GT(data->GetRangerShort(-1), 0.0f);
  EXPECT_FLOAT_EQ(data->GetHeart(), data->GetHeartDefault());
  EXPECT_FLOAT_EQ(tower->GetComponent<Sub_Cannon>()->GetDamage(nullptr), 60.0f) << "a new machine gun's level 0";
}

// The numbers 1 to 4 must convert both ways, mode to number and number to mode.
TEST_F(TowerControlTest, SnapshotModeNumbers) {
  auto* facade = Place()->GetComponent<Sub_Cannon>();
  auto* data = facade->GetComponent<Cannon_Data_InObj>();
  const struct {
    TypeTarget mode;
    int number;
  } rows[] = {{TypeTarget::TargetNearest, 1},
              {TypeTarget::TargetNearExitMost, 2},
              {TypeTarget::TargetStrong, 3},
              {TypeTarget::TargetWeak, 4}};
  for (const auto& row : rows) {
    data->SetTypeTargetAttack(row.mode);
    EXPECT_EQ(facade->GetTypeTarget(), row.number);
    // Goes back to the nearest mode first, so for numbers 2 to 4 the call below has to make the
    // change itself.
    data->SetTypeTargetAttack(TypeTarget::TargetNearest);
    facade->SetTypeTargetAttack(row.number);
    EXPECT_EQ(data->GetTypeTargetAttack(), row.mode);
  }
  // The loop above ends in the weak mode, and numbers outside 1 to 4 must leave it alone. Were
  // they clamped instead, 0 and -1 would select the nearest mode.
  for (int bad : {0, 5, -1}) {
    facade->SetTypeTargetAttack(bad);
    EXPECT_EQ(data->GetTypeTargetAttack(), TypeTarget::TargetWeak) << bad;
  }
}

TEST_F(TowerControlTest, SetlevelShowsThatLevelsBody) {
  GameObject* tower = Place();
  auto* data = tower->GetComponent<Cannon_Data_InObj>();
  tower->GetComponent<Sub_Cannon>()->Setlevel(3);
  EXPECT_EQ(tower->GetComponent<Sub_Cannon>()->GetLevel(), 3);
  // Walks all five bodies, since the old level's body must be hidden as well as the new one shown.
  for (int level = 0; level <= 4; ++level) {
    EXPECT_EQ(data->objUpLevel[static_cast<size_t>(level)]->ActiveSelf(), level == 3) << level;
  }
}

TEST_F(TowerControlTest, DamageOfABoostedTowerWithAFactor) {
  auto* facade = Place()->GetComponent<Sub_Cannon>();
  auto* data = facade->GetComponent<Cannon_Data_InObj>();
  facade->xDamageWhenEnemyGet = 2.0f;
  // Setting the flag by hand shows that the damage follows the flag and needs no running boost.
  data->isHellfiring = true;
  // 60 at level 0, six times while boosted, twice by the factor.
  EXPECT_FLOAT_EQ(facade->GetDamage(nullptr), 720.0f);
}

TEST_F(TowerControlTest, GainsShowTheHealEffectAndStopAtTheMaximum) {
  auto* facade = Place()->GetComponent<Sub_Cannon>();
  auto* data = facade->GetComponent<Cannon_Data_InObj>();
  const float max = data->GetHeartDefault();
  // AddHeart takes hits and gains alike by sign; a negative amount must show no heal effect.
  facade->AddHeart(game::TypeTerrain(), -50.0f);
  EXPECT_EQ(HealEffectsShown(), 0);
  EXPECT_FLOAT_EQ(facade->GetHeart(), max - 50.0f);
  facade->AddHeart(game::TypeTerrain(), 50.0f);
  // This gain finds the tower already full: the effect still appears, making two, but hp stays at
  // the maximum.
  facade->AddHeart(game::TypeTerrain(), 50.0f);
  EXPECT_EQ(HealEffectsShown(), 2);
  EXPECT_FLOAT_EQ(facade->GetHeart(), max);
}

TEST_F(TowerControlTest, AHitThatLeavesOneHpRemovesTheTower) {
  GameObject* tower = Place();
  auto* facade = tower->GetComponent<Sub_Cannon>();
  const float max = facade->GetComponent<Cannon_Data_InObj>()->GetHeartDefault();
  // Leaves 1.5 hp, which the tower survives. The next 0.5 takes it to exactly 1, and that already
  // counts as dead.
  facade->AddHeart(game::TypeTerrain(), -(max - 1.5f));
  EXPECT_TRUE(tower->ActiveSelf());
  facade->AddHeart(game::TypeTerrain(), -0.5f);
  EXPECT_FALSE(tower->ActiveSelf());
  EXPECT_EQ(pools->GetObjCannonOff(1), tower);
}

TEST_F(TowerControlTest, SelectionShowsTheWhiteCircleAndReachesThePanelOnlyWhenThereIsOne) {
  GameObject* tower = Place();
  auto* control = tower->GetComponent<Cannon_Control_Base>();
  // With no panel in the scene the circle still appears, but the shared selection stays empty.
  control->ChooseThisCannon();
  EXPECT_TRUE(RangerOn(tower));
  EXPECT_FALSE(InfoCannonChoosed::objCannonChoosed);

  GameObject::Create("Panel")->AddComponent<Cannon_UI_Control_Common>();
  Frame();
  control->ChooseThisCannon();
  EXPECT_EQ(InfoCannonChoosed::objCannonChoosed, tower);
  EXPECT_EQ(InfoCannonChoosed::control, control);

  // Another tower coming into play ends the selection and hides the circle.
  Place(Vector3(4, 4, 5));
  EXPECT_FALSE(InfoCannonChoosed::objCannonChoosed);
  EXPECT_FALSE(RangerOn(tower));
}

TEST_F(TowerControlTest, SelectionSlidesThePanelInAndTheHeroBoardOut) {
  auto* panel = GameObject::Create("Panel")->AddComponent<Cannon_UI_Control_Common>();
  GameObject* board = GameObject::Create("Board");
  panel->moveBoardUI = board->AddComponent<game::MoveObjToPos>();
  panel->moveBoardUI->posTarget = Vector3(0, 3, 0);
  GameObject* heroBoard = GameObject::Create("HeroBoard");
  heroBoard->AddComponent<game::Sub_BoardHerroChoosed>()->objMoveScript = heroBoard->AddComponent<game::MoveObjToPos>();
  heroBoard->GetComponent<game::MoveObjToPos>()->posTarget = Vector3(0, -3, 0);
  Frame();
  // Puts the hero board at its target at once, so that it has a way to go when the selection sends
  // it out.
  heroBoard->GetComponent<game::MoveObjToPos>()->SetPosEqualPosTarget();

  Place()->GetComponent<Cannon_Control_Base>()->ChooseThisCannon();
  // 120 frames, about 2.4 s, give both slides time to finish; the hero board is switched off once
  // it is out.
  Frames(120);
  EXPECT_TRUE(panel->moveBoardUI->IsNearestPosTarget());
  EXPECT_FALSE(heroBoard->ActiveSelf());
}

TEST_F(TowerControlTest, SaleRefundsThreeFifthsOfTheUpgradePriceAndPoolsTheTower) {
  GameObject::Create("Panel")->AddComponent<Cannon_UI_Control_Common>();
  Frame();
  GameObject* tower = Place();
  auto* control = tower->GetComponent<Cannon_Control_Base>();
  auto* data = tower->GetComponent<Cannon_Data_InObj>();
  auto* attack = tower->GetComponent<CountingAttack>();
  // Level, target mode and charge are moved off their start values so that the reset done by the
  // sale can be seen.
  data->SetLevelCannon(2);
  data->SetTypeTargetAttack(TypeTarget::TargetStrong);
  data->SetPersentHellFire(40.0f);
  // At level 2 the next upgrade costs 80: three fifths of it come back.
  const int refund = 48;
  EXPECT_EQ(data->GetMoneySell(), refund);
  // The tower is selected before the sale, which must then clear the selection and hide the circle
  // too.
  control->ChooseThisCannon();

  control->SellThisCannon();
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), 500 + refund);
  EXPECT_FALSE(tower->ActiveSelf());
  EXPECT_FALSE(InfoCannonChoosed::objCannonChoosed);
  EXPECT_FALSE(RangerOn(tower));
  // Exactly one stop each: the sale must silence the attack and its looping sound, and must not do
  // so twice.
  EXPECT_EQ(attack->stops, 1);
  EXPECT_EQ(attack->soundStops, 1);
  EXPECT_EQ(data->GetLevelCannon(), 0);
  EXPECT_EQ(data->GetTypeTargetAttack(), TypeTarget::TargetNearest);
  EXPECT_FLOAT_EQ(data->GetPersentHellFire(), 100.0f);
  for (size_t level = 0; level < data->objUpLevel.size(); ++level) {
    EXPECT_EQ(data->objUpLevel[level]->ActiveSelf(), level == 0) << level;
  }

  // Taken again, it starts like a new tower.
  ASSERT_EQ(pools->GetObjCannonOff(1), tower);
  // Whoever takes a tower from the pool switches it on and then calls Appear, which gives it full
  // hp again; the old target must be gone.
  tower->SetActive(true);
  tower->GetComponent<Sub_Cannon>()->Appear(Vector3(0, 0, 5));
  EXPECT_FLOAT_EQ(data->GetHeart(), data->GetHeartDefault());
  EXPECT_FALSE(data->GetObjTarget());
}

// An item tower pays no refund and does not enter the pool, so asking for its kind 106 gives null.
TEST_F(TowerControlTest, TheItemTowerIsSwitchedOffForNothing) {
  GameObject* tower = Place(106, Vector3(0, 0, 5));
  ASSERT_TRUE(tower->GetComponent<Cannon_Control_Base>()->isCannonItem);
  tower->GetComponent<Cannon_Control_Base>()->SellThisCannon();
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), 500);
  EXPECT_FALSE(tower->ActiveSelf());
  EXPECT_EQ(pools->GetObjCannonOff(106), nullptr);
}

TEST_F(TowerControlTest, NoAttackAndNoHellfireCheckOnceTheBattleHasEnded) {
  GameObject* tower = Place();
  auto* control = tower->GetComponent<Cannon_Control_Base>();
  auto* data = tower->GetComponent<Cannon_Data_InObj>();
  // Level 1, automatic mode and a full charge are all a boost needs, which leaves the end flag as
  // the one thing holding it back.
  data->SetLevelCannon(1);
  data->SetAutoHellfire(true);
  data->SetPersentHellFire(100.0f);
  game::EndGame::isEndGame = true;
  control->AutoAttack();
  EXPECT_EQ(tower->GetComponent<CountingAttack>()->attacks, 0);
  EXPECT_FALSE(data->isHellfiring);
  EXPECT_FALSE(data->isCanClickHellfire);
  game::EndGame::isEndGame = false;
  // The same call now reaches the attack, so the zero above was due to the end flag and not to the
  // setup.
  control->AutoAttack();
  EXPECT_EQ(tower->GetComponent<CountingAttack>()->attacks, 1);
}

TEST_F(TowerControlTest, LockOrdersArmTheLockComponent) {
  GameObject* tower = Place();
  // The order arms the lock check and nothing more: the tower can still be attacked.
  tower->GetComponent<Sub_Cannon>()->LockThis();
  EXPECT_TRUE(tower->GetComponent<Cannon_Lock>()->isCheckLock);
  EXPECT_TRUE(tower->GetComponent<Sub_Cannon>()->IsCanAttacked());
  EXPECT_FALSE(tower->GetComponent<Sub_Cannon>()->GetIsInTunnel());
}

}  // namespace
