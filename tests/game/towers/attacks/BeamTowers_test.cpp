/*
 * Drives the laser, multiple laser and lightning towers against placed enemies and walls, and
 * checks who is hurt, how many beams or bolts are lit and how reloads run. Enemies are made in a
 * chosen order, because the multiple laser and the lightning chain work through colliders in the
 * order of the query. Shown() counts the lit parts after Fire() has run the attacks. Several tests
 * set clocks and bolt state by hand to reach a later moment without waiting for it.
 */
#include <algorithm>

#include "KindWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/towers/attacks/Bullet_Laze_MoveAttack.h"
#include "game/towers/attacks/Bullet_Lightning.h"
#include "game/towers/attacks/Cannon_Laze_Attack.h"

using engine::GameObject;
using engine::Vector3;
using namespace game::Cannon;

namespace {

class BeamTowersTest : public KindWorld {
 protected:
  // An empty handle counts as not shown. The overload for beams has no such check, so each beam
  // must have its objBullet.
  static int Shown(const std::vector<engine::Handle<engine::Transform>>& bolts) {
    return static_cast<int>(
        std::count_if(bolts.begin(), bolts.end(), [](const auto& b) { return b && b->gameObject->ActiveSelf(); }));
  }
  static int Shown(const std::vector<game::Bullet>& beams) {
    return static_cast<int>(
        std::count_if(beams.begin(), beams.end(), [](const game::Bullet& b) { return b.objBullet->ActiveSelf(); }));
  }
};

TEST_F(BeamTowersTest, ALaserHoldsFlyersEveryFrameThroughWalls) {
  GameObject* tower = Tower(3, Vector3(0, 0, 0));
  auto* laser = tower->GetComponent<Cannon_Laze_Attack>();
  PlainTarget* flyer = Tough(Flyer(Vector3(0, 1.5f, 0)));
  Wall(Vector3(0, 0.75f, 0), {1.0f, 0.1f});
  Fire(laser, flyer, 10);
  EXPECT_NEAR(flyer->damageTaken, 10 * data->GetDamage(-1) * laser->xDamageFly, 1e-2f);
  EXPECT_TRUE(laser->bullet.objBullet->ActiveSelf());
  EXPECT_FALSE(laser->bullet1->gameObject->ActiveSelf()) << "no bolts at flyers";
  laser->StopAttack();
  EXPECT_FALSE(laser->bullet.objBullet->ActiveSelf());
}

TEST_F(BeamTowersTest, AgainstTheGroundALaserFiresOneBoltPerReloadAndWallsBlockIt) {
  GameObject* tower = Tower(3, Vector3(0, 0, 0));
  auto* laser = tower->GetComponent<Cannon_Laze_Attack>();
  PlainTarget* walker = Tough(MakeEnemy(Vector3(0, 1.5f, 0)));
  data->SetObjTarget(walker->gameObject);
  laser->Attack();
  game::Bullet_Laze_MoveAttack* bolt = laser->bullet1.Get();
  EXPECT_TRUE(bolt->gameObject->ActiveSelf()) << "the first bolt at once";
  EXPECT_TRUE(bolt->isScale);
  EXPECT_FLOAT_EQ(laser->timeLoadAttack, 0.0f);
  EXPECT_FLOAT_EQ(walker->damageTaken, 0.0f) << "bolts hurt by their contact zone";
  // Reload 0.5 s at level 0: the clock passes it on the 25th frame.
  int frames = 0;
  // At 49 frames a second 0.4 s takes about 20 frames, short of the 0.5 s reload that would set
  // the clock back to 0. The limit of 100 ends the loop if the clock stands still.
  while (laser->timeLoadAttack < 0.4f && frames < 100) {
    Fire(laser, walker, 1);
    ++frames;
  }
  EXPECT_GT(frames, 15);

  laser->timeLoadAttack = 100.0f;
  game::WallNotGunOver* wall = Wall(Vector3(0, 0.75f, 0), {1.0f, 0.1f});
  // The first bolt is put away by hand; otherwise it could still be lit and the check below would
  // say nothing about the wall.
  bolt->gameObject->SetActive(false);
  bolt->isScale = false;
  data->SetObjTarget(walker->gameObject);
  laser->Attack();
  EXPECT_FALSE(bolt->gameObject->ActiveSelf());
  EXPECT_TRUE(wall->srWall->Enabled());
  EXPECT_FLOAT_EQ(laser->timeLoadAttack, 0.0f) << "the reload restarts";
}

TEST_F(BeamTowersTest, TheSecondBoltSkipsTheTargetFlyersAndWalledEnemies) {
  GameObject* tower = Tower(3, Vector3(0, 0, 0), 3);
  auto* laser = tower->GetComponent<Cannon_Laze_Attack>();
  PlainTarget* target = Tough(MakeEnemy(Vector3(0, 1.0f, 0)));
  // Each bystander fails for one reason: this one flies, and the walker at x -1.5 has the wall at
  // x -0.75 between it and the tower.
  Tough(Flyer(Vector3(1.0f, 0, 0)));
  Tough(MakeEnemy(Vector3(-1.5f, 0, 0)));
  Wall(Vector3(-0.75f, 0, 0), {0.1f, 1.0f});
  data->SetObjTarget(target->gameObject);
  laser->Attack();
  EXPECT_TRUE(laser->bullet1->gameObject->ActiveSelf());
  EXPECT_FALSE(laser->bullet2->gameObject->ActiveSelf()) << "no enemy fit for a second bolt";

  PlainTarget* other = Tough(MakeEnemy(Vector3(0.8f, -0.8f, 0)));
  laser->bullet1->isScale = false;
  laser->timeLoadAttack = 100.0f;
  Fire(laser, target, 1);
  ASSERT_TRUE(laser->bullet2->gameObject->ActiveSelf());
  // The second bolt points at that enemy: its tip lies beyond it on the line from the tower.
  const Vector3 tip = laser->bullet2->posTT;
  const Vector3 to = other->transform->Position();
  // The tower is at the origin, so both vectors start there and their cross product is 0 when they
  // share a line: for an enemy at (0.8, -0.8) a tip at (2, -2) gives 2 * -0.8 - (-2 * 0.8) = 0.
  EXPECT_NEAR(tip.x * to.y - tip.y * to.x, 0.0f, 1e-3f);
}

TEST_F(BeamTowersTest, TheMultipleLaserLooksAtTheFirstCollidersOnly) {
  GameObject* tower = Tower(9, Vector3(0, 0, 0), 4);
  auto* laser = tower->GetComponent<Cannon_MultipleLaze_Attack>();
  EXPECT_TRUE(tower->GetComponent<Cannon_RotateToTarget_Base>()->isNotRotate) << "it fires without turning";
  const auto& beams = laser->lislisBullet[4].lisBullet;
  ASSERT_EQ(beams.size(), 3u);
  std::vector<PlainTarget*> enemies;
  for (int i = 0; i < 5; ++i) enemies.push_back(Tough(MakeEnemy(Vector3(-1.0f + 0.5f * i, 1.0f, 0))));
  // The main target is the second collider of the query: its extra beam stays off.
  Fire(laser, enemies[1], 3);
  // The three beams belong to the first three colliders. The one for enemies[1] stays dark as the
  // main beam already holds it, leaving those for enemies[0] and enemies[2]; the last two enemies
  // get none.
  EXPECT_EQ(Shown(beams), 2);
  const float perFrame = data->GetDamage(-1) * laser->xDamageFly;
  EXPECT_NEAR(enemies[0]->damageTaken, 3 * perFrame, 1e-2f);
  EXPECT_NEAR(enemies[1]->damageTaken, 3 * perFrame, 1e-2f) << "the main beam";
  EXPECT_NEAR(enemies[2]->damageTaken, 3 * perFrame, 1e-2f);
  EXPECT_FLOAT_EQ(enemies[3]->damageTaken, 0.0f);
  EXPECT_FLOAT_EQ(enemies[4]->damageTaken, 0.0f);
  laser->StopAttack();
  EXPECT_EQ(Shown(beams), 0);
  EXPECT_FALSE(laser->bullet.objBullet->ActiveSelf());
}

TEST_F(BeamTowersTest, AMultipleLaserLevelWithoutBeamsFiresItsMainBeamWithOneLogLine) {
  GameObject* tower = Tower(9, Vector3(0, 0, 0), 2);
  auto* laser = tower->GetComponent<Cannon_MultipleLaze_Attack>();
  // Only the entry for level 0 is left while the tower is at level 2, so there is no beam list for
  // it.
  laser->lislisBullet.resize(1);
  int warnings = 0;
  const int id = engine::Log::AddListener([&](const std::string& m, const std::string&, engine::LogKind) {
    if (m.find("Cannon_MultipleLaze_Attack") != std::string::npos) ++warnings;
  });
  PlainTarget* a = Tough(MakeEnemy(Vector3(0, 1.0f, 0)));
  Tough(MakeEnemy(Vector3(0.5f, 1.0f, 0)));
  Fire(laser, a, 5);
  // The listener holds a reference to the local `warnings`, so it must be gone before the test
  // returns.
  engine::Log::RemoveListener(id);
  EXPECT_EQ(warnings, 1);
  EXPECT_GT(a->damageTaken, 0.0f);
}

TEST_F(BeamTowersTest, TheLightningChainHasOneBoltPerLevel) {
  struct Case {
    int level;
    int bolts;
  };
  // A level n chain has n + 1 bolts. At level 2 that is 3, so of the six neighbours numbers 0 to 2
  // are hurt and 3 to 5 are spared.
  for (const Case c : {Case{0, 1}, Case{2, 3}, Case{4, 5}}) {
    SCOPED_TRACE(c.level);
    GameObject* tower = Tower(6, Vector3(0, 0, 0), c.level);
    auto* lightning = tower->GetComponent<Cannnon_Lightning_Attack>();
    PlainTarget* target = Tough(MakeEnemy(Vector3(0, 1.5f, 0)));
    std::vector<PlainTarget*> around;
    for (int i = 0; i < 6; ++i) around.push_back(Tough(MakeEnemy(Vector3(-1.2f + 0.4f * i, 2.5f, 0))));
    Fire(lightning, target, 2);
    auto* chain = lightning->bulletScript.Get();
    ASSERT_TRUE(chain);
    EXPECT_EQ(Shown(chain->arr_traBulletLight), c.bolts);
    // In query order: the first c.bolts neighbours are struck, each frame.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(around[static_cast<size_t>(i)]->damageTaken > 0.0f, i < c.bolts) << i;
    EXPECT_NEAR(target->damageTaken, 2 * data->GetDamage(-1), 1e-2f) << "the beam hurts the target";
    lightning->StopAttack();
    EXPECT_EQ(Shown(chain->arr_traBulletLight), 0);
    // The next level builds at the same spots, so tower and enemies are switched off; left active,
    // old enemies would be counted among its neighbours.
    tower->SetActive(false);
    target->gameObject->SetActive(false);
    for (PlainTarget* p : around) p->gameObject->SetActive(false);
  }
}

TEST_F(BeamTowersTest, AWallOrAForeignNeighbourSwitchesTheChainOff) {
  GameObject* tower = Tower(6, Vector3(0, 0, 0), 4);
  auto* lightning = tower->GetComponent<Cannnon_Lightning_Attack>();
  PlainTarget* target = Tough(MakeEnemy(Vector3(0, 1.5f, 0)));
  // Made before the walker so the query lists it first. An unfit neighbour ends the chain at that
  // point instead of being passed over, which is why the walker goes unhurt.
  PlainTarget* flyer = Tough(Flyer(Vector3(-0.5f, 2.0f, 0)));
  PlainTarget* walker = Tough(MakeEnemy(Vector3(0.5f, 2.0f, 0)));
  Fire(lightning, target, 1);
  auto* chain = lightning->bulletScript.Get();
  EXPECT_EQ(Shown(chain->arr_traBulletLight), 0) << "the flyer is listed first and not of the tower's terrain";
  EXPECT_FLOAT_EQ(walker->damageTaken, 0.0f);
  EXPECT_FLOAT_EQ(flyer->damageTaken, 0.0f);
  flyer->gameObject->SetActive(false);
  Fire(lightning, target, 1);
  EXPECT_EQ(Shown(chain->arr_traBulletLight), 1);
  EXPECT_GT(walker->damageTaken, 0.0f);

  const float before = target->damageTaken;
  Wall(Vector3(0, 0.75f, 0), {1.0f, 0.1f});
  Fire(lightning, target, 1);
  EXPECT_EQ(Shown(chain->arr_traBulletLight), 0);
  EXPECT_FLOAT_EQ(target->damageTaken, before) << "nothing more this frame";
}

TEST_F(BeamTowersTest, AChainAskedForMoreBoltsThanItHoldsUsesItsOwn) {
  GameObject* tower = Tower(6, Vector3(0, 0, 0), 4);
  auto* lightning = tower->GetComponent<Cannnon_Lightning_Attack>();
  PlainTarget* target = Tough(MakeEnemy(Vector3(0, 1.5f, 0)));
  for (int i = 0; i < 6; ++i) Tough(MakeEnemy(Vector3(-1.2f + 0.4f * i, 2.5f, 0)));
  Fire(lightning, target, 1);
  auto* chain = lightning->bulletScript.Get();
  // The level asks for five bolts and the chain now holds two. It lights those two, and three more
  // frames bring one log line rather than three.
  chain->arr_traBulletLight.resize(2);
  int warnings = 0;
  const int id = engine::Log::AddListener([&](const std::string& m, const std::string&, engine::LogKind) {
    if (m.find("Bullet_Lightning") != std::string::npos) ++warnings;
  });
  Fire(lightning, target, 3);
  engine::Log::RemoveListener(id);
  EXPECT_EQ(Shown(chain->arr_traBulletLight), 2);
  EXPECT_EQ(warnings, 1);
}

TEST_F(BeamTowersTest, TheRingComesAtOnceThenAtMostEveryThreeSecondsOfFiring) {
  GameObject* tower = Tower(6, Vector3(0, 0, 0), 3);
  auto* lightning = tower->GetComponent<Cannnon_Lightning_Attack>();
  GameObject* ring = lightning->objBulletLightningCircle.Get();
  PlainTarget* target = Tough(MakeEnemy(Vector3(0, 1.5f, 0)));
  std::vector<int> starts;
  bool wasOn = false;
  float sMax = 0.0f;
  for (int f = 0; f < 49 * 8; ++f) {
    Fire(lightning, target, 1);
    const bool on = ring->ActiveSelf();
    if (on && !wasOn) starts.push_back(f);
    if (on) sMax = std::max(sMax, ring->transform->LocalScale().x);
    wasOn = on;
  }
  ASSERT_GE(starts.size(), 2u);
  EXPECT_EQ(starts[0], 0);
  // It grows to the attack range at 0.03 a frame, then the clock needs more than 3 s more.
  const float range = data->GetRangerShort(-1);
  // The scale moves in steps of 0.03, so the largest one seen may miss the range by up to a step.
  EXPECT_NEAR(sMax, range, 0.031f);
  // Measured from start to start: 147 to 149 frames, so the time the ring spends growing is part
  // of the three seconds.
  EXPECT_GE(starts[1] - starts[0], 3 * 49);
  EXPECT_LE(starts[1] - starts[0], 3 * 49 + 2);

  // Below the special level there is no ring.
  GameObject* low = Tower(6, Vector3(3, 0, 0), 2);
  auto* plain = low->GetComponent<Cannnon_Lightning_Attack>();
  PlainTarget* near = Tough(MakeEnemy(Vector3(3, 1.5f, 0)));
  // Ten calls are enough, since at level 3 the ring comes with the first.
  Fire(plain, near, 10);
  EXPECT_FALSE(plain->objBulletLightningCircle->ActiveSelf());
}

}  // namespace
