/*
 * Tests the facade through which an enemy is put into play and asked about its health, terrain,
 * position and movement. It gathers its answers from the data and walker components on the same
 * object, or from a walker on the parent when the object is only a part. Enemies are made either
 * through the spawner or straight from a template, and a walker that never moves often replaces
 * the real one so that positions stay predictable. The static live list is cleared before and
 * after each test.
 */
#include "game/enemies/unit/Sub_Enemy.h"

#include <memory>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/enemies/Enemy_Move_Parent.h"
#include "game/enemies/unit/Enemy_Appear_Parent.h"
#include "game/enemies/unit/Enemy_Attacked_Parent.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/enemies/walkers/Enemy_Land_Move.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/scenes/EnemyTemplates.h"

using engine::GameObject;
using engine::Vector3;
using game::CallEnemyAppear;
using game::Enemy_Data_InObj;
using game::Sub_Enemy;
using game::TypeGetPos;
using game::TypeTerrain;

namespace {

// A walker that stays where the appearance put it and remembers how it was started.
class StillWalker : public game::Enemy_Move_Parent {
 public:
  int started = 0;
  // Stays -1 until StartMove is called, so a start at index 0 can be told from no start.
  int startIndex = -1;
  // The road and the flag are ignored, which lets the tests pass a null road.
  void StartMove(int index, std::shared_ptr<game::IntityPath>, bool) override {
    ++started;
    startIndex = index;
  }
};

class Sub_EnemyTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    game::CheckLisEnemy::lisEnemyOn.clear();
    game::EnemyTemplates::RegisterEnemyTemplates();
  }
  void TearDown() override {
    game::CheckLisEnemy::lisEnemyOn.clear();
    GameWorld::TearDown();
  }
  // The template's own walker swapped for one that stays put.
  static StillWalker* ReplaceWalker(GameObject* obj) {
    engine::Engine::Destroy(obj->GetComponent<game::Enemy_Move_Parent>());
    // Components that already hold the old walker are not told of the swap. The caller wires the
    // new one, by setting enemyMove or by running the facade's Awake again.
    return obj->AddComponent<StillWalker>();
  }
  CallEnemyAppear* Spawner() {
    GameObject* obj = GameObject::Create("CallEnemyAppear");
    // Kept inactive while the prefab lists are assigned, so that the spawner has them when it is
    // activated.
    obj->SetActive(false);
    auto* s = obj->AddComponent<CallEnemyAppear>();
    s->lisPrefabEnemys = game::EnemyTemplates::PrefabLists();
    obj->SetActive(true);
    return s;
  }
};

TEST_F(Sub_EnemyTest, APooledTemplateComesIntoPlayWithFullHealth) {
  CallEnemyAppear* s = Spawner();
  std::vector<std::string> lines;
  int listener =
      engine::Log::AddListener([&](const std::string& m, const std::string&, engine::LogKind) { lines.push_back(m); });
  s->CallNewEnemyWhenAuto(1, {true, false, false}, 0, nullptr, false);
  // The listener writes to a local vector through a reference, so it has to be removed before that
  // vector goes out of scope.
  engine::Log::RemoveListener(listener);
  // The 1 passed above is the kind's position in the land list, and the object is filed under the
  // same position among those in play.
  ASSERT_EQ(s->lisEnemyLandOn[1].lisNumberEnemy.size(), 1u);
  GameObject* obj = s->lisEnemyLandOn[1].lisNumberEnemy[0].Get();
  EXPECT_TRUE(obj->ActiveInHierarchy());
  ASSERT_EQ(game::CheckLisEnemy::lisEnemyOn.size(), 1u);
  EXPECT_EQ(game::CheckLisEnemy::lisEnemyOn[0].Get(), obj);
  auto* facade = obj->GetComponent<Sub_Enemy>();
  ASSERT_NE(facade, nullptr);
  EXPECT_GT(facade->GetHeart(), 0);
  EXPECT_EQ(facade->GetHeart(), obj->GetComponent<Enemy_Data_InObj>()->GetHeartDefault());
  EXPECT_TRUE(facade->GetTypeTerrain().isLand);
  // Its land walker finds no road on a battlefield without roads: in play, never moving.
  EXPECT_NE(obj->GetComponent<game::Enemy_Land_Move>(), nullptr);
  // This is the line the next test expects when an enemy has no walker; here one was found, so it
  // must be absent.
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "BUG DICH KHONG RA QUAN"), lines.end());
  Frames(3);
  EXPECT_TRUE(obj->ActiveInHierarchy());
  // The appearance puts the enemy at (-88, -88), and with no road to follow it is still there
  // after three frames.
  EXPECT_EQ(obj->transform->Position(), Vector3(-88, -88, 0));
}

TEST_F(Sub_EnemyTest, AnEnemyWithoutAWalkerStaysInPlayWithALogLine) {
  GameObject* obj = engine::Engine::Instantiate(game::EnemyTemplates::PathOf(112), false);
  engine::Engine::Destroy(obj->GetComponent<game::Enemy_Move_Parent>());
  std::vector<std::string> lines;
  int listener =
      engine::Log::AddListener([&](const std::string& m, const std::string&, engine::LogKind) { lines.push_back(m); });
  obj->GetComponent<Sub_Enemy>()->AppearEnemy(0, nullptr, false);
  engine::Log::RemoveListener(listener);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "BUG DICH KHONG RA QUAN"), lines.end());
  // A missing walker is only logged; the enemy is still switched on and listed.
  EXPECT_TRUE(obj->ActiveInHierarchy());
  ASSERT_EQ(game::CheckLisEnemy::lisEnemyOn.size(), 1u);
}

TEST_F(Sub_EnemyTest, TheWalkerIsReadiedAndStarted) {
  GameObject* obj = engine::Engine::Instantiate(game::EnemyTemplates::PathOf(333), false);
  auto* walker = ReplaceWalker(obj);
  auto* facade = obj->GetComponent<Sub_Enemy>();
  // The appearance component keeps its own reference to the walker, so it has to be pointed at the
  // replacement.
  obj->GetComponent<game::Enemy_Appear_Parent>()->enemyMove = walker;
  facade->AppearEnemy(600, nullptr, true);
  EXPECT_EQ(walker->started, 1);
  EXPECT_EQ(walker->startIndex, 600);
  // StillWalker sets no road type itself, so this value shows that the walker was readied for a
  // flying kind before it started.
  EXPECT_EQ(walker->typeRoadToMove, game::TypeRoadDraw::sky);
  EXPECT_EQ(obj->transform->Position(), Vector3(-88, -88, 0));
  EXPECT_EQ(obj->GetComponent<Enemy_Data_InObj>()->GetSpeedMove(), 8);
}

TEST_F(Sub_EnemyTest, InterfaceAnswers) {
  GameObject* obj = engine::Engine::Instantiate(game::EnemyTemplates::PathOf(112), {3, 4, 0});
  auto* walker = ReplaceWalker(obj);
  auto* facade = obj->GetComponent<Sub_Enemy>();
  facade->Awake();  // wires the walker added after the template
  facade->AppearEnemy(0, nullptr, false);
  // Appearing moved the enemy to (-88, -88), so the position is set again for the checks below.
  obj->transform->SetPosition({3, 4, 0});
  auto* data = obj->GetComponent<Enemy_Data_InObj>();
  const float full = data->GetHeartDefault();

  // A hit meant only for flyers leaves this land enemy at full health.
  facade->AddHeart({false, false, true}, -100);
  EXPECT_EQ(facade->GetHeart(), full);
  // Damage grows with the time scale: -100 at scale 2 takes 200. The scale is global, so it is put
  // back at once.
  engine::Time::SetTimeScale(2);
  facade->AddHeart({true, false, false}, -100);
  engine::Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(facade->GetHeart(), full - 200);

  EXPECT_FALSE(facade->GetIsInTunnel());
  // Either flag alone is enough for a yes: first isStartMove with the tunnel flag off, then the
  // reverse.
  walker->isStartMove = true;
  EXPECT_TRUE(facade->GetIsInTunnel());
  walker->isStartMove = false;
  walker->isMoveInTunnel = true;
  EXPECT_TRUE(facade->GetIsInTunnel());

  EXPECT_TRUE(facade->IsCanAttacked());
  facade->SetIsCanAttacked(false);
  EXPECT_FALSE(facade->IsCanAttacked());

  walker->posMoveNext = {7, 1, 0};
  EXPECT_EQ(facade->GetPos(TypeGetPos::posMoveNext, nullptr), Vector3(7, 1, 0));
  EXPECT_EQ(facade->GetPos(TypeGetPos::posCurrent, nullptr), Vector3(3, 4, 0));
  EXPECT_EQ(facade->GetDistanWithExit(), 50000);
  // The index is written to the data component and read through the facade, which shows that both
  // use the same value.
  data->SetIndexInLisMoveAtCurrent(42);
  EXPECT_EQ(facade->GetIndexCurrent(), 42);
}

TEST_F(Sub_EnemyTest, APartUsesItsParentsWalkerButAimsAtItself) {
  GameObject* body = GameObject::Create("Boss");
  auto* walker = body->AddComponent<StillWalker>();
  walker->posMoveNext = {9, 9, 0};
  GameObject* part = GameObject::Create("Part");
  part->transform->SetParent(body->transform, false);
  part->transform->SetLocalPosition({1, 0, 0});
  part->AddComponent<Enemy_Data_InObj>()->indexEnemyGetData = 1125;
  // Added last, because the facade has already found its walker when AddComponent returns, with no
  // frame in between. The parent link must exist by then.
  auto* facade = part->AddComponent<Sub_Enemy>();
  EXPECT_TRUE(facade->isScriptMoveFromParent);
  EXPECT_EQ(facade->enemyMove.Get(), walker);
  // The walker's next position is (9, 9), but a part answers with its own place: the body at the
  // origin plus the offset of 1.
  EXPECT_EQ(facade->GetPos(TypeGetPos::posMoveNext, nullptr), Vector3(1, 0, 0));
  walker->isStartMove = true;
  EXPECT_TRUE(facade->GetIsInTunnel());
}

}  // namespace
