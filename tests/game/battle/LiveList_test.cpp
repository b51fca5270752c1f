#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/EndGame.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/Sub_InforEnemy.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/enemyinfo/ControlInfoEnemy.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/enemies/waves/CallEnemyAppear.h"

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

namespace {

// An enemy with a given number of hearts, as the tag search of the last wave sees it.
class HeartOnly : public engine::Behaviour, public game::IHeart {
 public:
  float heart = 1.0f;
  void AddHeart(game::TypeTerrain, float minusHeart) override { heart += minusHeart; }
  float GetHeart() override { return heart; }
};

class LastWaveTest : public LiveListTest {
 protected:
  void SetUp() override {
    LiveListTest::SetUp();
    spawner = GameObject::Create("CallEnemyAppear")->AddComponent<game::CallEnemyAppear>();
    Frame();
  }
  void TearDown() override {
    game::CallEnemyAppear::isCallEnemyFinish = false;
    LiveListTest::TearDown();
  }
  // The battle at wave index `wave` of `waves`, every wave sent or not, with `live` listed
  // enemies of `hearts` hearts each.
  void Arrange(int wave, int waves, bool finished, int live, float hearts) {
    spawner->waveCurrent = wave;
    control->waveMax = waves;
    control->waveCurrent = wave + 1;
    game::CallEnemyAppear::isCallEnemyFinish = finished;
    for (int i = 0; i < live; ++i) {
      GameObject* e = GameObject::Create("Enemy" + std::to_string(i));
      e->SetTag("Enemy");
      e->AddComponent<HeartOnly>()->heart = hearts;
      CheckLisEnemy::AddEnemyToLisOn(e);
    }
  }
  game::CallEnemyAppear* spawner = nullptr;
};

TEST_F(LastWaveTest, EnemiesAtOneHeartNoLongerHoldTheLastWaveBack) {
  struct Case {
    int wave, waves;
    bool finished;
    int live;
    float hearts;
    bool wins;
  };
  const Case cases[] = {
      {4, 5, true, 1, 1.0f, true},    // the last of five waves, one enemy at 1 heart
      {3, 4, true, 19, 0.5f, true},   // four waves are enough; 19 left
      {4, 5, true, 1, 1.5f, false},   // above 1 heart it holds the battle
      {4, 5, false, 1, 1.0f, false},  // not every wave sent
      {2, 3, true, 1, 1.0f, false},   // a map of three waves has no shortcut
      {3, 5, true, 1, 1.0f, false},   // not the last wave
      {4, 5, true, 20, 1.0f, false},  // 20 left is too many
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "wave " << c.wave << " of " << c.waves << ", " << c.live << " left at "
                                      << c.hearts);
    Arrange(c.wave, c.waves, c.finished, c.live, c.hearts);
    Frame();
    EXPECT_EQ(control->IsWinPending(), c.wins);
    // The next case on a fresh battle.
    TearDown();
    SetUp();
  }
}

// The strip showing one kind at a count of 0 lets the last wave end even with a strong
// enemy left; two kinds shown do not.
TEST_F(LastWaveTest, AStripWithOneKindAtZeroEndsTheLastWave) {
  auto* strip =
      GameObject::Create("ControlInfoEnemy")->AddComponent<game::InfoEnemyDisplayWhenPlay::ControlInfoEnemy>();
  for (int k = 1; k <= 2; ++k) {
    auto* entry =
        GameObject::Create("11" + std::to_string(k))->AddComponent<game::InfoEnemyDisplayWhenPlay::InforEnemy>();
    entry->indexEnemy = 110 + k;
    strip->lisInforLand.emplace_back(entry);
  }
  auto* access = GameObject::Create("Sub_InforEnemy")->AddComponent<game::Sub_InforEnemy>();
  access->controlInforEnemyScript = strip;
  Frame();
  Arrange(4, 5, true, 1, 50.0f);
  game::ParameterSortEnemy none, some;
  none.enemyID = 111;
  none.numberEnemy = 0;
  some.enemyID = 112;
  some.numberEnemy = 3;
  game::Sub_InforEnemy::ShowEnemyInWaveStatic({none, some});
  Frame();
  EXPECT_FALSE(control->IsWinPending());
  game::Sub_InforEnemy::ShowEnemyInWaveStatic({none});
  strip->lisInfoEnemyOn.erase(strip->lisInfoEnemyOn.begin() + 1);
  ASSERT_EQ(game::Sub_InforEnemy::GetNumberEnemyShowInfoStatic(), 1);
  Frame();
  EXPECT_TRUE(control->IsWinPending());
}

// A map without waves is won as soon as the spawner reports them all sent, 3 s later.
TEST_F(LastWaveTest, AMapWithoutWavesIsWonOnceTheSpawnerIsDone) {
  control->waveMax = 0;
  control->waveCurrent = 0;
  Frames(10);
  EXPECT_FALSE(control->IsWinPending()) << "the spawner has not reported yet";
  game::CallEnemyAppear::isCallEnemyFinish = true;
  Frame();
  EXPECT_TRUE(control->IsWinPending());
  EXPECT_FALSE(game::EndGame::isEndGame);
  Frames(49 * 3 + 2);
  EXPECT_TRUE(game::EndGame::isEndGame);
}

TEST_F(LastWaveTest, ASwitchedOffEnemyAboveOneHeartDoesNotCount) {
  Arrange(4, 5, true, 1, 1.0f);
  GameObject* strong = GameObject::Create("Strong");
  strong->SetTag("Enemy");
  strong->AddComponent<HeartOnly>()->heart = 50.0f;
  strong->SetActive(false);
  Frame();
  EXPECT_TRUE(control->IsWinPending());
}

}  // namespace
