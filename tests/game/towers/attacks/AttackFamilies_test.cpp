/*
 * Checks the timing of burst guns and the damage rules of beams in their shared parent classes,
 * using small subclasses that record which hooks run. Make() registers a template, instantiates
 * it, starts the attack and stores the tower's data in `data`; Fire() then sets the target,
 * attacks and advances one frame per round. Fire() goes through `data`, so it suits only the tower
 * made last.
 */
#include <vector>

#include "TowerWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/towers/attacks/Cannon_AttackLaze_Parent.h"
#include "game/towers/attacks/Cannon_AttackTypeMachineGun_Parent.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

using engine::GameObject;
using engine::Vector3;
using namespace game::Cannon;

namespace {

class TestBurst : public Cannon_AttackTypeMachineGun_Parent {
 public:
  void WhenCannonGun(GameObject*) override { shots.push_back(static_cast<int>(engine::Time::FrameCount())); }
  void WhenCannonNormal() override { ++normals; }
  std::vector<int> shots;
  int normals = 0;
};

class TestBeam : public Cannon_AttackLaze_Parent {
 public:
  void WhenCannonRotateFixTarget(GameObject* target) override {
    ++fixes;
    // The factor 1.0 leaves the tower's damage unchanged. `fixes` rises whether or not typeAttack
    // lets this call hurt, which keeps aiming and damage apart in the checks.
    MinusHeartTargetTypeLaze(target, 1.0f);
  }
  void WhenCannonNormal() override { ++normals; }
  int fixes = 0;
  int normals = 0;
};

template <class Attack>
void BuildWith(GameObject& root, int kind) {
  root.AddComponent<Cannon_Data_InObj>()->indexCannonToGetData = kind;
  root.AddComponent<Attack>();
  GameObject* part = GameObject::Create("Turret");
  part->transform->SetParent(root.transform, false);
  part->transform->SetLocalPosition(Vector3(0, 0.2f, 0));
  root.GetComponent<Cannon_Data_InObj>()->SetObjRotate({part, part, part, part, part});
}

class AttackFamiliesTest : public TowerWorld {
 protected:
  template <class Attack>
  Attack* Make(int kind) {
    static int n = 0;
    std::string path = "Test/Family" + std::to_string(n++);
    // `kind` is captured by value because the registered builder stays behind after Make()
    // returns.
    engine::Engine::RegisterTemplate(path, [kind](GameObject& root) { BuildWith<Attack>(root, kind); });
    GameObject* tower = engine::Engine::Instantiate(path, Vector3(0, 0, 0));
    data = tower->GetComponent<Cannon_Data_InObj>();
    Attack* attack = tower->GetComponent<Attack>();
    attack->Appear();
    data->SetRangerShotStart();
    return attack;
  }
  // One attack call per frame, as the turning part makes them while the target holds.
  template <class Attack>
  void Fire(Attack* attack, PlainTarget* target, int frames) {
    for (int i = 0; i < frames; ++i) {
      // Set again each round because Attack() can drop the target, as it does for one out of
      // range.
      data->SetObjTarget(target->gameObject);
      attack->Attack();
      Frame();
    }
  }
  Cannon_Data_InObj* data = nullptr;
};

TEST_F(AttackFamiliesTest, BurstTimelineAndRestart) {
  TestBurst* gun = Make<TestBurst>(4);  // not owned: reload 2 s at level 0
  gun->timeDelayToFireOneBullet = {0.1f};
  gun->numberBulletInTurnFire = {3};
  EXPECT_FLOAT_EQ(data->GetSpeedGun(-1), 2.0f);
  PlainTarget* enemy = MakeTarget(Vector3(0, 2, 0));
  enemy->heart = 1e9f;
  int start = static_cast<int>(engine::Time::FrameCount());
  // With shots at about 50, 55 and 60, the first burst ends near 65; the next fires near 169, 174
  // and 179 and ends near 184. A third would start near 288, so 250 frames hold exactly two
  // bursts.
  Fire(gun, enemy, 250);
  ASSERT_GE(gun->shots.size(), 6u);
  // Half a reload (1 s, 49 steps) counted first; then a shot each time more than 0.1 s
  // (5 steps) has been counted.
  EXPECT_EQ(gun->shots[0] - start, 50);
  EXPECT_EQ(gun->shots[1] - gun->shots[0], 5);
  EXPECT_EQ(gun->shots[2] - gun->shots[1], 5);
  EXPECT_EQ(gun->normals, 2) << "two bursts ended within the run";
  // One more delay ends the burst, a full reload (more than 98 steps) follows, then a delay.
  int gap = gun->shots[3] - gun->shots[2];
  EXPECT_GE(gap, 5 + 99 + 5);
  EXPECT_LE(gap, 5 + 100 + 5);

  // Losing the target mid-burst: the next engagement waits half a reload again.
  gun->shots.clear();
  Fire(gun, enemy, 60);
  size_t fired = gun->shots.size();
  enemy->heart = 0;
  gun->Attack();
  EXPECT_TRUE(gun->isFirstAttack);
  enemy->heart = 1e9f;
  int again = static_cast<int>(engine::Time::FrameCount());
  Fire(gun, enemy, 60);
  ASSERT_GT(gun->shots.size(), fired);
  EXPECT_EQ(gun->shots[fired] - again, 50);
}

TEST_F(AttackFamiliesTest, ABoostedBurstReloadsInAQuarter) {
  TestBurst* gun = Make<TestBurst>(4);
  gun->timeDelayToFireOneBullet = {0.1f};
  gun->numberBulletInTurnFire = {1};
  data->isHellfiring = true;
  PlainTarget* enemy = MakeTarget(Vector3(0, 2, 0));
  enemy->heart = 1e9f;
  int start = static_cast<int>(engine::Time::FrameCount());
  // An unboosted gun would wait 50 frames for its first shot, so one within these 40 already shows
  // the shorter reload.
  Fire(gun, enemy, 40);
  ASSERT_FALSE(gun->shots.empty());
  EXPECT_EQ(gun->shots[0] - start, 13) << "a quarter of 2 s halved is 0.25 s: 12.25 steps";
}

TEST_F(AttackFamiliesTest, BeamDispatchByTypeAttack) {
  struct Case {
    TypeCannonAttack type;
    bool hurts;
  };
  const Case cases[] = {{TypeCannonAttack::TakeDamage, true},
                        {TypeCannonAttack::TakeSpeed, false},
                        {TypeCannonAttack::TakeDamageAndSpeed, true},
                        {TypeCannonAttack::OnlyRotateScaleBullet, false},
                        {TypeCannonAttack::AddHeart, true}};
  for (const Case& c : cases) {
    TestBeam* beam = Make<TestBeam>(3);  // laser, not owned: damage 50 at level 0
    beam->typeAttack = c.type;
    PlainTarget* enemy = MakeTarget(Vector3(0, 1, 0));
    enemy->heart = 1e9f;
    Fire(beam, enemy, 2);
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(beam->fixes, 2);
    // Two frames at 50 damage make 100. The aiming hook ran twice in each case, so a zero here
    // comes from the type, not from a missed call.
    EXPECT_FLOAT_EQ(enemy->damageTaken, c.hurts ? 100.0f : 0.0f);
    // The next case puts its enemy at the same spot, so this one is taken out of the world first.
    enemy->gameObject->SetActive(false);
  }
}

TEST_F(AttackFamiliesTest, ABeamStopsOutOfRangeAndSitsOnTheTurret) {
  TestBeam* beam = Make<TestBeam>(3);
  GameObject* ray = GameObject::Create("Ray");
  beam->bullet.objBullet = ray;
  // Make() already ran Appear() before the ray existed; this second call is the one that can
  // switch it off.
  beam->Appear();
  EXPECT_FALSE(ray->ActiveSelf());
  beam->OnOffBullet(true);
  EXPECT_TRUE(ray->ActiveSelf());
  EXPECT_EQ(ray->transform->Parent(), data->GetObjRotate()->transform);
  EXPECT_EQ(ray->transform->LocalPosition(), Vector3(0, 0, 0));
  // The target is 0.1 beyond the range, so the call ends in the normal hook without aiming and
  // clears the target.
  PlainTarget* far = MakeTarget(Vector3(0, 2.3f, 0));  // range 2.2
  Fire(beam, far, 1);
  EXPECT_EQ(beam->fixes, 0);
  EXPECT_EQ(beam->normals, 1);
  EXPECT_FALSE(data->GetObjTarget());
}

}  // namespace
