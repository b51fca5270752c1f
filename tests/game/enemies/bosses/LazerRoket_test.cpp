#include <any>
#include <vector>

#include "BossWorld.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/enemies/bosses/Enemy_BossAttackRoket.h"
#include "game/enemies/bosses/Enemy_BossLazerRoket_Attack.h"
#include "game/enemies/bosses/Enemy_BossLazerRoket_CheckBox.h"
#include "game/enemies/bosses/Enemy_BossLazerRoket_Die.h"
#include "game/enemies/bosses/Sub_EnemyLazerRoket.h"
#include "game/enemies/unit/Enemy_Data_InObj.h"
#include "game/foundation/store/Data_MoneyGame.h"
#include "game/foundation/utils/EventDispatcher.h"
#include "game/heroes/Sub_Hero.h"
#include "game/towers/shared/AttackTypeRocketHero.h"
#include "game/towers/shared/RocketMove.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::Enemy_Data_InObj;
using game::Sub_Enemy;
using game::Sub_EnemyLazerRoket;
using game::Enemy::Enemy_BossAttackRoket;
using game::Enemy::Enemy_BossLazerRoket_Attack;
using game::Enemy::Enemy_BossLazerRoket_CheckBox;
using game::Enemy::Enemy_BossLazerRoket_Die;

class LazerRoketTest : public BossWorld {
 protected:
  void SetUp() override {
    BossWorld::SetUp();
    MakeCamera();
    game::CheckLisEnemy::lisEnemyOn.clear();
    GameObject::Create("CheckLisEnemy")->AddComponent<game::CheckLisEnemy>();
    GameObject::Create("ControlGamePlay")->AddComponent<game::ControlGamePlay>();
    game::Kp31::EventDispatcher::Instance()->RegisterListener(
        game::Kp31::EventID::EnemyDie, [this](const std::any& p) { scores.push_back(std::any_cast<int>(p)); });
  }
  void TearDown() override {
    game::CheckLisEnemy::lisEnemyOn.clear();
    BossWorld::TearDown();
  }
  // The boss comes into play and stands at the point (no lane to walk), moving at speed 1.
  Sub_EnemyLazerRoket* Boss(Vector3 at = {}) {
    GameObject* obj = engine::Engine::Instantiate(game::EnemyTemplates::PathOf(game::BossTemplates::kLazerRoketId));
    auto* boss = obj->GetComponent<Sub_EnemyLazerRoket>();
    boss->AppearEnemy(0, nullptr, false);
    obj->transform->SetPosition(at);
    obj->transform->SetRotation(engine::Quaternion::Identity());
    Data(obj)->SetSpeedMove(1);
    return boss;
  }
  static Enemy_Data_InObj* Data(GameObject* obj) { return obj->GetComponent<Enemy_Data_InObj>(); }
  static Sub_Enemy* Part(Sub_EnemyLazerRoket* boss, bool left) {
    return left ? boss->sub_EnemyLeft.Get() : boss->sub_EnemyRight.Get();
  }
  static bool RocketInFlight(Sub_EnemyLazerRoket* boss) {
    for (const auto& r : boss->GetComponent<game::AttackTypeRocketHero>()->arrRockMoveScript)
      if (r && r->gameObject->ActiveSelf()) return true;
    return false;
  }
  // Seconds until a rocket flies, or -1 when none does within the limit.
  double FirstRocketWithin(Sub_EnemyLazerRoket* boss, double seconds) {
    const double start = Now();
    while (Now() - start < seconds) {
      Frame();
      if (RocketInFlight(boss)) return Now() - start;
    }
    return -1;
  }
  static void KillPart(Sub_Enemy* part) { part->AddHeart({false, false, true}, -1.0e9f); }
  std::vector<int> scores;
};

// The body and both parts come into play together; the parts are live enemies too.
TEST_F(LazerRoketTest, TheBodyAndItsTwoPartsComeIntoPlayTogether) {
  Sub_EnemyLazerRoket* boss = Boss();
  ASSERT_TRUE(Part(boss, true) && Part(boss, false));
  EXPECT_TRUE(Part(boss, true)->gameObject->ActiveSelf());
  EXPECT_TRUE(Part(boss, false)->gameObject->ActiveSelf());
  EXPECT_EQ(game::CheckLisEnemy::lisEnemyOn.size(), 3u);
  EXPECT_EQ(Data(boss->gameObject)->indexEnemyGetData, 3310);
  EXPECT_TRUE(Data(boss->gameObject)->GetTypeTerrain().isFly);
  EXPECT_FLOAT_EQ(boss->GetComponent<Enemy_BossAttackRoket>()->timeDelayAttackWhenAppear, 0);
}

// No rocket for 45 s after the boss comes into play; then a tower 4 away (in the finder's
// range) draws a burst.
TEST_F(LazerRoketTest, TheRocketGunIsSilentFor45Seconds) {
  Sub_EnemyLazerRoket* boss = Boss();
  MakeTower({-4, 0, 0});
  const double first = FirstRocketWithin(boss, 60);
  ASSERT_GT(first, 0);
  EXPECT_GE(first, 45.0);
  EXPECT_LT(first, 45.5);
}

// A tower closer than 3 is never a rocket target, nor is the hero there.
TEST_F(LazerRoketTest, NearTowersAndANearHeroDrawNoRockets) {
  Sub_EnemyLazerRoket* boss = Boss();
  MakeTower({-2, 0, 0}, "Near");
  PlainTarget* hero = MakeTower({-2.5f, 0.5f, 0}, "Hero");
  hero->gameObject->AddComponent<game::Sub_Hero>();
  EXPECT_LT(FirstRocketWithin(boss, 55), 0);
  // The hero beyond 3 is fired at.
  hero->transform->SetPosition({-3.5f, 0, 0});
  EXPECT_GT(FirstRocketWithin(boss, 5), 0);
  EXPECT_EQ(boss->GetComponent<Enemy_BossAttackRoket>()->objTarget.Get(), hero->gameObject);
}

struct LandingCase {
  float offset;
  int speed;
  float want;
};

// A rocket landing within 0.2 of its target deals three times the body's damage (200),
// unless the boss stands still.
TEST_F(LazerRoketTest, RocketDamageNeedsALandingWithinATolerance) {
  Sub_EnemyLazerRoket* boss = Boss();
  auto* gun = boss->GetComponent<Enemy_BossAttackRoket>();
  const std::vector<LandingCase> cases = {{0.25f, 1, 0}, {0.1f, 1, 600}, {0, 1, 600}, {0.1f, 0, 0}};
  for (const LandingCase& c : cases) {
    SCOPED_TRACE(c.offset);
    PlainTarget* tower = MakeTower({-5, 0, 0});
    gun->objTarget = tower->gameObject;
    Data(boss->gameObject)->SetSpeedMove(c.speed);
    gun->WhenRocketMoveFinish({-5 + c.offset, 0, 0});
    EXPECT_FLOAT_EQ(tower->damageTaken, c.want);
    engine::Engine::Destroy(tower->gameObject);
    Frame();
  }
  gun->objTarget = {};
  gun->WhenRocketMoveFinish({-5, 0, 0});
}

// A beam gun burns the tower in its cone for 2 a frame (one gun covers the boss's left
// side); a standing boss fires but deals nothing.
TEST_F(LazerRoketTest, BeamsBurnTwoAFrameExceptWhileStanding) {
  Sub_EnemyLazerRoket* boss = Boss();
  PlainTarget* tower = MakeTower({0, 3, 0});
  Frames(3);
  const float before = tower->damageTaken;
  Frames(10);
  EXPECT_FLOAT_EQ(tower->damageTaken - before, 20);
  auto* gun = boss->transform->Find("LazerLeft")->gameObject->GetComponent<Enemy_BossLazerRoket_Attack>();
  EXPECT_EQ(gun->objTarget.Get(), tower->gameObject);
  EXPECT_TRUE(gun->bullet.objBullet->ActiveSelf());
  Data(boss->gameObject)->SetSpeedMove(0);
  const float standing = tower->damageTaken;
  Frames(10);
  EXPECT_FLOAT_EQ(tower->damageTaken, standing);
  EXPECT_TRUE(gun->bullet.objBullet->ActiveSelf()) << "still firing";
  // A tower behind the boss is outside every cone.
  PlainTarget* behind = MakeTower({-2.5f, 0, 0}, "Behind");
  Data(boss->gameObject)->SetSpeedMove(1);
  Frames(10);
  EXPECT_FLOAT_EQ(behind->damageTaken, 0);
}

// The body becomes hittable only once two different parts are gone; one part reported
// twice counts once.
TEST_F(LazerRoketTest, TheBodyOpensAfterTwoDifferentParts) {
  Sub_EnemyLazerRoket* boss = Boss();
  auto* shield = boss->GetComponent<Enemy_BossLazerRoket_CheckBox>();
  auto* box = boss->GetComponent<engine::BoxCollider2D>();
  EXPECT_FALSE(box->Enabled());
  shield->WhenAccessoriesDie(Part(boss, true)->transform);
  shield->WhenAccessoriesDie(Part(boss, true)->transform);
  EXPECT_FALSE(box->Enabled());
  shield->WhenAccessoriesDie(Part(boss, false)->transform);
  EXPECT_TRUE(box->Enabled());
  // A new appearance closes it again.
  boss->AppearEnemy(0, nullptr, false);
  EXPECT_FALSE(box->Enabled());
  EXPECT_TRUE(shield->lisTraDie.empty());
}

// 2 s in a part has 31 times its health, and its full health rises with it: the first hit
// takes only its own damage.
TEST_F(LazerRoketTest, ThePartsBoostLasts) {
  Sub_EnemyLazerRoket* boss = Boss();
  Enemy_Data_InObj* part = Data(Part(boss, true)->gameObject);
  const float base = part->GetHeartDefault();
  ASSERT_GT(base, 0);
  Frames(49 * 2 - 5);
  EXPECT_FLOAT_EQ(part->GetHeart(), base);
  Frames(10);
  EXPECT_FLOAT_EQ(part->GetHeart(), 31 * base);
  Part(boss, true)->AddHeart({false, false, true}, -1000);
  EXPECT_FLOAT_EQ(part->GetHeart(), 31 * base - 1000);
  EXPECT_FLOAT_EQ(part->GetHeartDefault(), 31 * base);
}

// A destroyed part leaves its wreck and switches off: no money, no heart, no event; with
// both gone the body can be hit and killed for its own reward.
TEST_F(LazerRoketTest, PartsPayNothingAndTheBodyPaysOnce) {
  Sub_EnemyLazerRoket* boss = Boss();
  Frame();
  const int money = game::Data_MoneyGame::GetMoney();
  const int hearts = game::ControlGamePlay::heart;
  KillPart(Part(boss, true));
  EXPECT_FALSE(Part(boss, true)->gameObject->ActiveSelf());
  EXPECT_TRUE(boss->transform->Find("WreckLeft")->gameObject->ActiveSelf());
  KillPart(Part(boss, true));
  KillPart(Part(boss, false));
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), money);
  EXPECT_EQ(game::ControlGamePlay::heart, hearts);
  EXPECT_TRUE(scores.empty());
  EXPECT_TRUE(boss->GetComponent<engine::BoxCollider2D>()->Enabled());
  Frame();
  EXPECT_EQ(game::CheckLisEnemy::lisEnemyOn.size(), 1u) << "switched-off parts leave the live list";
  boss->AddHeart({false, false, true}, -1.0e12f);
  EXPECT_EQ(game::Data_MoneyGame::GetMoney(), money + 86);
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0], 86);
}

}  // namespace
