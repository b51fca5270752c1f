#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/EndGame.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/controller/ControlGamePlay.h"

using engine::GameObject;
using game::CheckLisEnemy;
using game::ControlGamePlay;

namespace {

class LiveListTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    CheckLisEnemy::lisEnemyOn.clear();
    end = GameObject::Create("EndGame")->AddComponent<game::EndGame>();
    control = GameObject::Create("ControlGamePlay")->AddComponent<ControlGamePlay>();
    GameObject::Create("CheckLisEnemy")->AddComponent<CheckLisEnemy>();
    Frame();
  }
  void TearDown() override {
    CheckLisEnemy::lisEnemyOn.clear();
    GameWorld::TearDown();
  }
  game::EndGame* end = nullptr;
  ControlGamePlay* control = nullptr;
};

TEST_F(LiveListTest, VanishedAndSwitchedOffEntriesArePrunedEachFrame) {
  auto* a = GameObject::Create("EnemyA");
  auto* b = GameObject::Create("EnemyB");
  auto* c = GameObject::Create("EnemyC");
  for (GameObject* e : {a, b, c}) CheckLisEnemy::AddEnemyToLisOn(e);
  engine::Engine::Destroy(a);
  b->SetActive(false);
  Frame();
  ASSERT_EQ(CheckLisEnemy::lisEnemyOn.size(), 1u);
  EXPECT_EQ(CheckLisEnemy::lisEnemyOn.front().Get(), c);
}

TEST_F(LiveListTest, AnEmptyListBeforeTheLastWaveDoesNotWin) {
  control->waveMax = 5;
  control->waveCurrent = 3;
  Frames(200);
  EXPECT_FALSE(control->IsWinPending());
  EXPECT_FALSE(game::EndGame::isEndGame);
}

TEST_F(LiveListTest, AnEmptyListWithNoHeartsLeftIsTheDefeat) {
  game::Sub_GamePlay::SetHeartStatic(0);
  Frame();
  EXPECT_TRUE(end->isRunGameOfer);
}

}  // namespace
