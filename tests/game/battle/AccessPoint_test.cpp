/*
 * Drives the static entry points of Sub_GamePlay and checks what reaches the objects behind them:
 * the wave controller, the gate of the spawner, and the stored money and hearts. The fixture
 * builds one ControlGamePlay and runs a frame before each test body, so the statics have a live
 * object to work on. The hooks and the isAppearCannoned flag are static and outlive a test, so
 * they are put back around each one. The last test destroys the controller and expects the same
 * calls to do nothing or fall back to 0.
 */
#include <string>

#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/enemies/waves/Sub_DirectionEnemyMove.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/online/Advertisements.h"

using engine::GameObject;
using game::ControlGamePlay;
using game::Sub_GamePlay;

namespace {

class AccessPointTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    // A true value left from an earlier battle would make NextWaveFromCannon treat the first tower
    // as a later one and leave the gate shut.
    Sub_GamePlay::isAppearCannoned = false;
    control = GameObject::Create("ControlGamePlay")->AddComponent<ControlGamePlay>();
    Frame();
  }
  void TearDown() override {
    // The hooks hold lambdas that capture locals of the test by reference, so a wave sent after
    // the test would call into variables that no longer exist.
    Sub_GamePlay::acWhenNewWave = nullptr;
    Sub_GamePlay::acWhenNewWaveForBossMap30 = nullptr;
    Sub_GamePlay::deleWhenNewWaveForENEMY.Clear();
    Sub_GamePlay::isAppearCannoned = false;
    GameWorld::TearDown();
  }
  ControlGamePlay* control = nullptr;
};

TEST_F(AccessPointTest, NewWaveHubOrderAndTheOneShotHook) {
  std::string order;
  Sub_GamePlay::acWhenNewWaveForBossMap30 = [&] { order += "boss "; };
  // Recording waveCurrent inside the hook fixes the order: for WhenNewWaveStatic(2) it still reads
  // 0 here, and the controller holds 3 only once the call returns.
  Sub_GamePlay::acWhenNewWave = [&] { order += "snapshot@" + std::to_string(control->waveCurrent) + " "; };
  Sub_GamePlay::deleWhenNewWaveForENEMY.Add([&] {
    order += "enemy ";
    // A subscriber that subscribes again waits for the next wave.
    Sub_GamePlay::deleWhenNewWaveForENEMY.Add([&] { order += "again "; });
  });
  Sub_GamePlay::WhenNewWaveStatic(2);
  EXPECT_EQ(order, "boss snapshot@0 enemy ");
  EXPECT_EQ(control->waveCurrent, 3);
  order.clear();
  // The subscriber of the first wave is used up, so only the one added during that run answers,
  // while the two plain hooks fire again. The third wave then finds the list empty.
  Sub_GamePlay::WhenNewWaveStatic(3);
  EXPECT_EQ(order, "boss snapshot@3 again ");
  order.clear();
  Sub_GamePlay::WhenNewWaveStatic(4);
  EXPECT_EQ(order, "boss snapshot@4 ");
}

TEST_F(AccessPointTest, OnlyTheFirstTowerOpensTheGate) {
  auto* gate = GameObject::Create("Gate")->AddComponent<game::Sub_DirectionEnemyMove>();
  Frame();
  gate->isOkNextWaveAppearEnemy = false;
  Sub_GamePlay::NextWaveFromCannon();
  EXPECT_TRUE(gate->isOkNextWaveAppearEnemy);
  EXPECT_TRUE(Sub_GamePlay::isAppearCannoned);
  // The spawner closes the gate for a later wave; later towers leave it closed.
  gate->isOkNextWaveAppearEnemy = false;
  Sub_GamePlay::NextWaveFromCannon();
  EXPECT_FALSE(gate->isOkNextWaveAppearEnemy);
}

TEST_F(AccessPointTest, TheDeveloperSwitchSparesTheHearts) {
  auto* ads = GameObject::Create("Ads")->AddComponent<game::Advertisements>();
  Frame();
  Sub_GamePlay::SetHeartStatic(5);
  ads->isTest = true;
  Sub_GamePlay::AddHeartControlStatic(-1);
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), 5);
  ads->isTest = false;
  Sub_GamePlay::AddHeartControlStatic(-1);
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), 4);
  EXPECT_EQ(Sub_GamePlay::GetWaveMax(), control->waveMax);
}

TEST_F(AccessPointTest, SafeWithoutControllerPauseOrSpawner) {
  Sub_GamePlay::SetMoneyStatic(120);
  Sub_GamePlay::SetHeartStatic(5);
  const int zulon = game::Data_MoneyGame::GetZulon();
  engine::Engine::Destroy(control->gameObject);
  Frame();
  // A scale that is neither 0 nor 1 makes a stray pause or resume show up in the last checks.
  engine::Time::SetTimeScale(0.2f);
  int answers = 0;
  // Money, Zulon and hearts are left alone and nobody is told of a refusal or a success.
  Sub_GamePlay::AddMoneyControlStatic(30, [&](bool) { ++answers; });
  Sub_GamePlay::AddMoneyControlStatic(-30, [&](bool) { ++answers; });
  Sub_GamePlay::AddZulonControlStatic(10, [&](bool) { ++answers; });
  Sub_GamePlay::AddHeartControlStatic(-1);
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), 120);
  EXPECT_EQ(game::Data_MoneyGame::GetZulon(), zulon);
  EXPECT_EQ(Sub_GamePlay::GetHeartStatic(), 5);
  // The new-wave hooks still run without a controller; the wave count reads 0.
  int snapshots = 0;
  Sub_GamePlay::acWhenNewWave = [&] { ++snapshots; };
  Sub_GamePlay::WhenNewWaveStatic(0);
  EXPECT_EQ(snapshots, 1);
  Sub_GamePlay::SetWaveMap1();
  Sub_GamePlay::EnemyDieAddLisOff(nullptr, 1);
  Sub_GamePlay::NextWaveFromCannon();
  EXPECT_TRUE(Sub_GamePlay::isAppearCannoned);
  // No pause control: the time scale stays where it is.
  Sub_GamePlay::UnPauseNotId();
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.2f);
  EXPECT_EQ(Sub_GamePlay::GetWaveMax(), 0);
  EXPECT_EQ(Sub_GamePlay::GetWaveCurrent(), 0);
}

}  // namespace
