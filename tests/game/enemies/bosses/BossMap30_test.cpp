#include <vector>

#include "BossWorld.h"
#include "engine/animation/Animator.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/enemies/bosses/EnemyBossMap30.h"
#include "game/enemies/bosses/Enemy_BossMap30_Line.h"
#include "game/enemies/turrets/EnemyCannonAttacked.h"
#include "game/enemies/turrets/EnemyCannonControl.h"
#include "game/enemies/turrets/EnemyCannon_RotateToTarget.h"
#include "game/enemies/turrets/Sub_EnemyCannon.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/enemies/waves/CallEnemyAppear.h"
#include "game/foundation/store/Data_MoneyGame.h"

namespace {

using engine::GameObject;
using game::Enemy_BossMap30_Line;
using game::EnemyCannonControl;
using game::Enemy::EnemyBossMap30;
using game::Enemy::EnemyBossMap30_LineControl;

// The boss as the battle scene holds it, with the live list, the controller and the
// spawner whose wave index the boss reads.
class BossMap30Test : public BossWorld {
 protected:
  void SetUp() override {
    BossWorld::SetUp();
    game::CheckLisEnemy::lisEnemyOn.clear();
    game::CallEnemyAppear::isCallEnemyFinish = false;
    static engine::Handle<EnemyBossMap30> built;
    built = {};
    for (const char* scene : {"PlayGame", "ChooseMap"}) {
      engine::Engine::RegisterScene(scene, [] {
        MakeCamera();
        GameObject::Create("CheckLisEnemy")->AddComponent<game::CheckLisEnemy>();
        GameObject::Create("ControlGamePlay")->AddComponent<game::ControlGamePlay>();
        GameObject::Create("CallEnemyAppear")->AddComponent<game::CallEnemyAppear>();
        if (GameObject* b = game::BossTemplates::PlaceMapBoss(30)) built = b->GetComponent<EnemyBossMap30>();
      });
    }
    bossRef = &built;
  }
  void TearDown() override {
    game::CheckLisEnemy::lisEnemyOn.clear();
    game::CallEnemyAppear::isCallEnemyFinish = false;
    BossWorld::TearDown();
  }
  EnemyBossMap30* Load(const std::string& scene) {
    World().LoadSceneImmediately(scene);
    Frame();
    return bossRef->Get();
  }
  // The spawner announces a wave: the hook hears it as the access point passes it on.
  static void NewWave(int index) {
    game::CallEnemyAppear::instan->waveCurrent = index;
    if (game::Sub_GamePlay::acWhenNewWaveForBossMap30) game::Sub_GamePlay::acWhenNewWaveForBossMap30();
  }
  static engine::Animator* Ani(EnemyBossMap30* b) { return b->aniBoss.Get(); }
  static bool LookShown(EnemyBossMap30* b) { return b->transform->Find("Look")->gameObject->ActiveSelf(); }
  static EnemyBossMap30_LineControl* Line(EnemyBossMap30* b, size_t i) { return b->lisLineControl[i].Get(); }
  static EnemyCannonControl* Turret(EnemyBossMap30* b, size_t i) { return Line(b, i)->enemyCannonScript.Get(); }
  static bool Armed(EnemyBossMap30* b, size_t i) {
    EnemyCannonControl* t = Turret(b, i);
    return t->gameObject->ActiveSelf() && t->objCannon->ActiveSelf() && t->attackedScript->isAppear &&
           !t->attackedScript->isEnemyDie;
  }
  // The picture every dot shows: -1 dark, 0 first stage, 1 attack stage, 2 mixed.
  static int Dots(EnemyBossMap30* b, size_t i) {
    Enemy_BossMap30_Line* line = Line(b, i)->lineScript.Get();
    int shown = -3;
    for (const auto& sr : line->lisSr) {
      const auto& s = sr->GetSprite();
      const int k = !s ? -1 : s == line->arrSprPoint[0] ? 0 : 1;
      if (shown == -3) shown = k;
      if (shown != k) return 2;
    }
    return shown;
  }
  // Steps until the condition holds; the seconds it took, or -1 past the limit.
  double Until(const std::function<bool()>& done, double limit) {
    const double start = Now();
    while (Now() - start < limit) {
      if (done()) return Now() - start;
      Frame();
    }
    return -1;
  }
  // Whether the boss plays its hiding within the time.
  bool HidesWithin(EnemyBossMap30* b, double seconds) {
    return Until([&] { return Ani(b)->IsInState("Off"); }, seconds) >= 0;
  }
  static void KillTurret(EnemyBossMap30* b, size_t i) {
    Turret(b, i)->GetComponent<game::Sub_EnemyCannon>()->AddHeart({true, true, true}, -1.0e9f);
  }
  engine::Handle<EnemyBossMap30>* bossRef = nullptr;
};

// Waves 0 and 1 leave the boss waiting; from wave 2 it shows itself, raises its lines and
// hides after each line's first stage; its body cannot be hit until wave 10, from which it
// stays in view with full health.
TEST_F(BossMap30Test, StagesByWaveIndex) {
  EnemyBossMap30* boss = Load("PlayGame");
  ASSERT_NE(boss, nullptr);
  ASSERT_EQ(boss->lisLineControl.size(), 3u);
  auto* body = boss->GetComponent<engine::BoxCollider2D>();
  EXPECT_TRUE(game::Sub_GamePlay::acWhenNewWaveForBossMap30 != nullptr);
  for (int w : {0, 1}) {
    NewWave(w);
    Frames(49 * 2);
    EXPECT_EQ(boss->indexAppear, 0);
    EXPECT_FALSE(LookShown(boss));
    EXPECT_EQ(Dots(boss, 0), -1);
  }
  EXPECT_TRUE(boss->objShadow->ActiveSelf());
  NewWave(2);
  Frames(2);
  EXPECT_EQ(boss->indexAppear, 1);
  EXPECT_TRUE(LookShown(boss));
  EXPECT_FALSE(boss->objShadow->ActiveSelf());
  // The lines rise once the appearance has played, then the boss hides.
  EXPECT_GT(Until([&] { return Dots(boss, 0) == 0; }, 3), 0);
  EXPECT_FALSE(Turret(boss, 0)->objPedestal->ActiveSelf());
  EXPECT_GT(Until([&] { return Turret(boss, 0)->objPedestal->ActiveSelf(); }, 1), 0) << "after the last dot's step";
  EXPECT_FALSE(Turret(boss, 0)->objCannon->ActiveSelf());
  EXPECT_GT(Until([&] { return !LookShown(boss); }, 3), 0);
  EXPECT_TRUE(boss->objShadow->ActiveSelf());
  EXPECT_GT(Until([&] { return Armed(boss, 0) && Armed(boss, 1) && Armed(boss, 2); }, 10), 0);
  EXPECT_EQ(Dots(boss, 0), 1);
  for (int w = 3; w <= 9; ++w) {
    NewWave(w);
    Frames(49);
    EXPECT_FALSE(LookShown(boss)) << "stays hidden at wave " << w;
    EXPECT_FALSE(body->Enabled()) << "not hittable at wave " << w;
  }
  EXPECT_TRUE(game::CheckLisEnemy::lisEnemyOn.empty());
  NewWave(10);
  EXPECT_EQ(boss->indexAppear, 2);
  EXPECT_TRUE(boss->isCanAttacked);
  EXPECT_TRUE(body->Enabled());
  EXPECT_FLOAT_EQ(boss->attackedScript->dataEnemy->GetHeart(), boss->attackedScript->dataEnemy->GetHeartDefault());
  EXPECT_GT(boss->attackedScript->dataEnemy->GetHeart(), 0);
  EXPECT_GT(Until([&] { return LookShown(boss); }, 2), 0);
  NewWave(11);
  EXPECT_LT(Until([&] { return !LookShown(boss); }, 10), 0) << "never hides again";
  EXPECT_TRUE(game::CheckLisEnemy::lisEnemyOn.empty()) << "never on the live list";
}

// A battle continued from wave index 12 shows the boss at once and makes it attackable;
// it never hides while its lines rise.
TEST_F(BossMap30Test, AContinuedBattleShowsTheBossForGood) {
  EnemyBossMap30* boss = Load("PlayGame");
  NewWave(12);
  EXPECT_EQ(boss->indexAppear, 2);
  EXPECT_TRUE(boss->GetComponent<engine::BoxCollider2D>()->Enabled());
  EXPECT_FALSE(HidesWithin(boss, 12));
  EXPECT_TRUE(Armed(boss, 0) && Armed(boss, 1) && Armed(boss, 2));
}

// A destroyed turret pays its reward and comes back once its line has run the attack stage
// again: a wait of 1 to 5 times the line's base, a step per dot, and it aims 1 s after.
TEST_F(BossMap30Test, ADestroyedTurretReturnsAfterItsLineRunsAgain) {
  EnemyBossMap30* boss = Load("PlayGame");
  NewWave(2);
  ASSERT_GT(Until([&] { return Armed(boss, 1); }, 12), 0);
  Frames(49 + 2);
  EnemyCannonControl* turret = Turret(boss, 1);
  EXPECT_TRUE(turret->enemyCannonRotateToTarget->isOkAttack);
  const int money = game::Data_MoneyGame::GetMoney();
  KillTurret(boss, 1);
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), money + turret->attackedScript->dataEnemy->GetMoneyWhenDie());
  EXPECT_FALSE(turret->objCannon->ActiveSelf());
  EXPECT_TRUE(turret->objPedestal->ActiveSelf());
  EXPECT_EQ(Dots(boss, 1), 0) << "back to the first-stage picture";
  Enemy_BossMap30_Line* line = Line(boss, 1)->lineScript.Get();
  const double steps = static_cast<double>(line->lisSr.size()) * line->timeDelayStep2;
  const double back = Until([&] { return Armed(boss, 1); }, 30);
  const double frame = engine::Engine::kFrameSeconds;
  EXPECT_GE(back, line->timeDelayStartAttack + steps - frame);
  EXPECT_LE(back, 5 * line->timeDelayStartAttack + steps + (line->lisSr.size() + 2) * frame);
  EXPECT_EQ(Dots(boss, 1), 1);
  EXPECT_FALSE(turret->enemyCannonRotateToTarget->isOkAttack);
  const double aims = Until([&] { return turret->enemyCannonRotateToTarget->isOkAttack; }, 3);
  EXPECT_NEAR(aims, 1, 2 * frame);
}

// The boss's death pays its body's reward once; its lines go dark, its turrets are put out
// without reward and never re-armed, the end of the battle is checked and it switches off.
TEST_F(BossMap30Test, TheDeathPutsOutEveryLine) {
  EnemyBossMap30* boss = Load("PlayGame");
  NewWave(10);
  ASSERT_GT(Until([&] { return Armed(boss, 0) && Armed(boss, 1) && Armed(boss, 2); }, 12), 0);
  KillTurret(boss, 2);
  // Everything sent and no live enemy: the death lets the battle end.
  auto* control = game::ControlGamePlay::instan.Get();
  control->waveMax = control->waveCurrent;
  game::CallEnemyAppear::isCallEnemyFinish = true;
  const int money = game::Data_MoneyGame::GetMoney();
  engine::Handle<GameObject> bossObj(boss->gameObject);
  auto* facade = boss->GetComponent<game::Sub_EnemyCannon>();
  facade->AddHeart({true, false, false}, -1.0e9f);
  facade->AddHeart({true, false, false}, -1.0e9f);
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), money + boss->attackedScript->dataEnemy->GetMoneyWhenDie());
  EXPECT_EQ(boss->attackedScript->dataEnemy->GetMoneyWhenDie(), 68);
  EXPECT_FALSE(bossObj->ActiveSelf());
  EXPECT_TRUE(control->IsWinPending());
  Frames(49 * 12);
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), money + 68) << "one reward only";
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Dots(boss, i), -1);
    EXPECT_FALSE(Turret(boss, i)->gameObject->ActiveSelf());
    EXPECT_FALSE(Line(boss, i)->isOnThis);
  }
}

// On the map screen the boss appears and raises its lines and turrets as decoration: it
// never hides and installs no hook.
TEST_F(BossMap30Test, OnTheMapScreenItNeverHides) {
  EnemyBossMap30* boss = Load("ChooseMap");
  ASSERT_NE(boss, nullptr);
  EXPECT_TRUE(boss->isSceneChooseMap);
  EXPECT_FALSE(game::Sub_GamePlay::acWhenNewWaveForBossMap30);
  EXPECT_FALSE(HidesWithin(boss, 12));
  EXPECT_TRUE(LookShown(boss));
  EXPECT_TRUE(Armed(boss, 0) && Armed(boss, 1) && Armed(boss, 2));
  EXPECT_EQ(Turret(boss, 0)->transform->Parent(), Line(boss, 0)->transform) << "stays under its line";
}

// The battle's boss clears its hook when it is destroyed.
TEST_F(BossMap30Test, TheHookGoesWithTheBoss) {
  EnemyBossMap30* boss = Load("PlayGame");
  ASSERT_TRUE(game::Sub_GamePlay::acWhenNewWaveForBossMap30 != nullptr);
  engine::Engine::Destroy(boss->gameObject);
  Frame();
  EXPECT_FALSE(game::Sub_GamePlay::acWhenNewWaveForBossMap30);
}

}  // namespace
