/*
 * Checks the gate that decides whether a wave's units may enter, using a real gate and a sleeping
 * route display. A first call opens a closed gate; a call on an open one starts the entries and
 * hides the route markers. The gate's flag, the first-tower flag and the entry index are shared
 * with the spawner and the walkers, so the tests set and read them directly.
 */
#include "game/enemies/waves/Sub_DirectionEnemyMove.h"

#include "TestWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battlefield/roadarrows/DispayDirectionEnemyMove.h"
#include "game/enemies/Enemy_Move_Parent.h"

using engine::GameObject;
using game::Enemy_Move_Parent;
using game::Sub_DirectionEnemyMove;
using game::DirectionEnemyMove::DispayDirectionEnemyMove;

namespace {

class WaveGateTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    gate = GameObject::Create("Sub_DirectionEnemyMove")->AddComponent<Sub_DirectionEnemyMove>();
    // The route display stays asleep; only its marker holder is used.
    GameObject* displayObj = GameObject::Create("Display");
    displayObj->SetActive(false);
    display = displayObj->AddComponent<DispayDirectionEnemyMove>();
    markers = GameObject::Create("Markers");
    display->objParent = markers;
    gate->displayScript = display;
    Frame();
  }
  void TearDown() override {
    // The entry index is static and the tests set it to 3, so it is reset before the next test.
    Enemy_Move_Parent::ResetForBattle();
    TestWorld::TearDown();
  }
  Sub_DirectionEnemyMove* gate = nullptr;
  DispayDirectionEnemyMove* display = nullptr;
  GameObject* markers = nullptr;
};

TEST_F(WaveGateTest, ACallOnAClosedGateOnlyOpensIt) {
  EXPECT_EQ(Sub_DirectionEnemyMove::instan.Get(), gate);
  EXPECT_FALSE(gate->isOkNextWaveAppearEnemy);
  // A value other than 0 makes a reset visible: it has to survive this call, while the same call
  // on an open gate brings it back to 0.
  Enemy_Move_Parent::indexSetPos = 3;
  gate->OffDirectCallEnemyMove();
  EXPECT_TRUE(gate->isOkNextWaveAppearEnemy);
  EXPECT_FALSE(gate->isOkAppearEnemyNow);
  EXPECT_EQ(Enemy_Move_Parent::indexSetPos, 3);
  EXPECT_TRUE(markers->ActiveSelf());
}

TEST_F(WaveGateTest, ACallOnAnOpenGateRestartsTheEntriesAndHidesTheMarkers) {
  gate->isOkNextWaveAppearEnemy = true;  // opened by the first tower
  Enemy_Move_Parent::indexSetPos = 3;
  gate->OffDirectCallEnemyMove();
  EXPECT_TRUE(gate->isOkNextWaveAppearEnemy);
  EXPECT_TRUE(gate->isOkAppearEnemyNow);
  EXPECT_EQ(Enemy_Move_Parent::indexSetPos, 0);
  EXPECT_FALSE(markers->ActiveSelf());
}

TEST_F(WaveGateTest, MarkersFollowThePauseSwitch) {
  gate->OnOffDirecMoveWhenPause(false);
  EXPECT_FALSE(markers->ActiveSelf());
  gate->OnOffDirecMoveWhenPause(true);
  EXPECT_TRUE(markers->ActiveSelf());
  // The markers were just shown, so a hide request that still reached them would be noticed below.
  gate->displayScript.Reset();
  gate->OnOffDirecMoveWhenPause(false);  // no display: nothing
  EXPECT_TRUE(markers->ActiveSelf());
}

TEST_F(WaveGateTest, TheFirstLiveGateRegisters) {
  auto* second = GameObject::Create("Second")->AddComponent<Sub_DirectionEnemyMove>();
  Frame();
  EXPECT_EQ(Sub_DirectionEnemyMove::instan.Get(), gate);
  // The second gate does not step in when the registered one goes; the handle is filled by the
  // next gate created.
  engine::Engine::Destroy(gate->gameObject);
  Frame();
  auto* third = GameObject::Create("Third")->AddComponent<Sub_DirectionEnemyMove>();
  Frame();
  EXPECT_EQ(Sub_DirectionEnemyMove::instan.Get(), third);
  EXPECT_NE(second, third);
}

// The spawner and the walkers read one answer: after the first tower, the gate's flag;
// with no gate in the scene, open.
TEST_F(WaveGateTest, TheWaveIsReleasedByTheFirstTowerAndTheGateOrWithoutAGate) {
  struct Case {
    bool tower, open, expected;
  };
  // With a gate in the scene both flags must be true. An open gate before the first tower does not
  // release the wave, nor does a tower with the gate closed.
  for (Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
    game::Sub_GamePlay::isAppearCannoned = c.tower;
    gate->isOkNextWaveAppearEnemy = c.open;
    EXPECT_EQ(Sub_DirectionEnemyMove::IsWaveReleased(), c.expected) << c.tower << c.open;
  }
  // Without a gate only the tower flag counts, so the answer changes with it below.
  engine::Engine::Destroy(gate->gameObject);
  Frame();
  game::Sub_GamePlay::isAppearCannoned = true;
  EXPECT_TRUE(Sub_DirectionEnemyMove::IsWaveReleased());
  // This also leaves the static flag off for the tests that follow.
  game::Sub_GamePlay::isAppearCannoned = false;
  EXPECT_FALSE(Sub_DirectionEnemyMove::IsWaveReleased());
}

}  // namespace
