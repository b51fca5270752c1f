/*
 * Follows a laser bolt through its life, then a hero's gun that fires such bolts. The bolt object
 * is the tail and traPosScale the head: first the head runs ahead and the bolt stretches, then
 * both travel, then the head is fixed on the target while the tail closes in. isMove, isOk and
 * Length() tell these phases apart, and as each frame is one step, lengths and positions can be
 * worked out from speedScale, speedMove and disLaze. The hero tests check how WhenAttack picks,
 * aims and reuses bolts.
 */
#include "game/heroes/attack/BulletLaze.h"

#include <cmath>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/interfaces/IGetPos.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/heroes/attack/HeroAttackMachineGun.h"
#include "game/heroes/battle/Sub_HeroAttack.h"
#include "game/scenes/HeroTemplates.h"

using engine::GameObject;
using engine::Vector3;
using game::BulletLaze;

namespace {

// A unit that keeps its hit points and says where it walks next.
class Walker : public engine::Behaviour, public game::IHeart, public game::IGetPos {
 public:
  // Damage arrives as a negative amount and nothing is clamped, so a single hit would show in the
  // sum.
  void AddHeart(game::TypeTerrain, float amount) override { heart += amount; }
  float GetHeart() override { return heart; }
  Vector3 GetPos(game::TypeGetPos type, GameObject*) override {
    return type == game::TypeGetPos::posMoveNext ? next : transform->Position();
  }
  float heart = 1000.0f;
  Vector3 next;
};

class BulletLazeTest : public TestWorld {
 protected:
  // A bolt 1 long at scale 1 that stretches 0.25 and travels 0.5 a frame up to a length of 1.
  BulletLaze* Bolt() {
    GameObject* obj = GameObject::Create("Bolt");
    GameObject* head = GameObject::Create("Head");
    head->transform->SetParent(obj->transform, false);
    // The only collider on the bolt; the tests read it through colliAttack.
    head->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
    auto* bolt = obj->AddComponent<BulletLaze>();
    bolt->traPosScale = head->transform;
    bolt->speedScale = 0.25f;
    bolt->speedMove = 0.5f;
    bolt->disLaze = 1.0f;
    bolt->high = 1.0f;
    bolt->direcMove = {1, 0, 0};
    // The bolt stays at rest until StartMoveBullet sets it going.
    obj->SetActive(false);
    return bolt;
  }
  engine::Transform* Point(Vector3 at) {
    GameObject* p = GameObject::Create("Launch");
    p->transform->SetPosition(at);
    return p->transform;
  }
};

TEST_F(BulletLazeTest, ABoltStretchesTravelsSitsOnItsTargetAndEndsWhenItsTailCatchesUp) {
  BulletLaze* bolt = Bolt();
  engine::Transform* head = bolt->traPosScale.Get();
  int attacks = 0, finishes = 0;
  bolt->StartMoveBullet(
      Point({0, 0, 0}), {0, 5, 0}, [&attacks] { ++attacks; }, [&finishes] { ++finishes; });
  EXPECT_FLOAT_EQ(bolt->angle, 90.0f) << "fired upward from below";
  EXPECT_FLOAT_EQ(bolt->Length(), 0.25f);
  EXPECT_FLOAT_EQ(bolt->transform->LocalScale().x, 0.25f);
  EXPECT_FALSE(bolt->colliAttack->Enabled());

  // Stretching: the tail stays, the head advances 0.25 a frame.
  std::vector<float> lengths;
  for (int i = 0; i < 3; ++i) {
    Frame();
    lengths.push_back(bolt->Length());
  }
  EXPECT_EQ(lengths, (std::vector<float>{0.5f, 0.75f, 1.0f}));
  EXPECT_FLOAT_EQ(bolt->transform->Position().y, 0.0f);
  EXPECT_FLOAT_EQ(bolt->transform->LocalScale().x, 1.0f);
  // At full length the whole bolt travels 0.5 a frame.
  Frame();
  EXPECT_FLOAT_EQ(bolt->transform->Position().y, 0.5f);
  EXPECT_FLOAT_EQ(head->Position().y, 1.5f);
  EXPECT_FLOAT_EQ(bolt->Length(), 1.0f);
  // Within one travel step of the target the head is put on it.
  while (!bolt->isOk) Frame();
  // With the head at 4.5 the target is one full step away, so the head is put on 5 while the tail
  // stays at 3.5. The bolt is then 1.5 long, more than disLaze.
  EXPECT_FLOAT_EQ(head->Position().y, 5.0f);
  EXPECT_FALSE(bolt->colliAttack->Enabled()) << "the arriving frame only places the head";
  EXPECT_EQ(attacks, 0);

  // On the target the head hurts and the tail catches up 0.25 a frame.
  Frame();
  EXPECT_TRUE(bolt->colliAttack->Enabled());
  EXPECT_EQ(attacks, 1);
  const float before = bolt->Length();
  Frame();
  EXPECT_FLOAT_EQ(bolt->Length(), before - 0.25f);
  // The bound turns a bolt that never finishes into a failed check instead of an endless loop. 1.5
  // / 0.25 gives the six frames the tail needs.
  for (int i = 0; i < 20 && bolt->isMove; ++i) Frame();
  EXPECT_FALSE(bolt->isMove);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(attacks, 6) << "one a frame on the target, lengths 1.5 down to 0.25";
  EXPECT_FALSE(bolt->gameObject->ActiveSelf());
  EXPECT_FALSE(head->gameObject->ActiveSelf());
  EXPECT_FALSE(bolt->colliAttack->Enabled());
}

TEST_F(BulletLazeTest, ABoltFiredDownwardOrLevelTurnsNegative) {
  BulletLaze* bolt = Bolt();
  bolt->StartMoveBullet(Point({0, 5, 0}), {0, 0, 0}, nullptr, nullptr);
  EXPECT_FLOAT_EQ(bolt->angle, -90.0f);
  bolt->StartMoveBullet(Point({0, 0, 0}), {3, 0, 0}, nullptr, nullptr);
  EXPECT_FLOAT_EQ(bolt->angle, -0.0f) << "level counts as not below";
  // This overload also sets disLaze for the shot. The target lies slightly above the launch point,
  // so the angle comes out near +180 and not -180.
  bolt->StartMoveBullet(Point({0, 0, 0}), {-3, 0.001f, 0}, 2.0f, nullptr, nullptr);
  EXPECT_NEAR(bolt->angle, 180.0f, 0.05f);
  EXPECT_FLOAT_EQ(bolt->disLaze, 2.0f);
  // Firing again restarts the bolt from the new launch point.
  EXPECT_FLOAT_EQ(bolt->transform->Position().x, 0.0f);
  // A fresh bolt is one speedScale long, so the head starts 0.25 from the tail, here to its left.
  EXPECT_NEAR(bolt->traPosScale->Position().x, -0.25f, 1e-4f);
  EXPECT_TRUE(bolt->isMove);
  EXPECT_FALSE(bolt->isOk);
}

// Hero 4's laser from its template.
class HeroLaserTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    game::HeroTemplates::RegisterHeroTemplates();
    heroObj = engine::Engine::Instantiate(game::HeroTemplates::PathOf(4));
    ASSERT_NE(heroObj, nullptr);
    heroObj->transform->SetPosition({0, 0, 0});
    // A frame is run so that the hero's components have started before the gun is read.
    Frame();
    gun = heroObj->GetComponent<game::HeroAttackMachineGunLaze>();
    ASSERT_NE(gun, nullptr);
    ASSERT_GE(gun->arrBullet.size(), 2u);
    ASSERT_EQ(gun->arrTraPosBullet.size(), 2u);
  }
  GameObject* heroObj = nullptr;
  game::HeroAttackMachineGunLaze* gun = nullptr;
};

TEST_F(HeroLaserTest, EachShotSendsTheNextBoltScatteredRoundTheTargetsNextPointAndHurtsNothingItself) {
  GameObject* e = GameObject::Create("Enemy");
  e->transform->SetPosition({0, 3, 0});
  auto* walker = e->AddComponent<Walker>();
  walker->next = {0.5f, 3.5f, 0};
  gun->SetTarget(e);
  const size_t n = gun->arrBullet.size();
  // Two shots more than there are bolts carry the index past the end: with 2 bolts the order is 0,
  // 1, 0, 1.
  for (size_t shot = 0; shot < n + 2; ++shot) {
    gun->WhenAttack();
    EXPECT_EQ(gun->indexBullet, static_cast<int>(shot % n)) << "in turn, wrapping to the first";
    BulletLaze* bolt = gun->arrBullet[shot % n].Get();
    EXPECT_TRUE(bolt->isMove);
    EXPECT_TRUE(bolt->gameObject->ActiveSelf());
    // The scatter is limited on each axis separately, so aim points fill a square round (0.5,
    // 3.5), the enemy's next point, not its present place at (0, 3).
    EXPECT_LE(std::fabs(bolt->posTarget.x - 0.5f), gun->rangerPos + 1e-5f);
    EXPECT_LE(std::fabs(bolt->posTarget.y - 3.5f), gun->rangerPos + 1e-5f);
    Frame();
  }
  // The enemy has no collider, so no bolt can touch it and a loss of hit points could only come
  // from the gun itself.
  EXPECT_FLOAT_EQ(walker->heart, 1000.0f) << "the bolts carry the damage, the gun none";
  EXPECT_TRUE(gun->objGunAnimation->ActiveSelf());
  // The heads are the hero's own damage objects.
  engine::Transform* head = gun->arrBullet[0]->traPosScale.Get();
  ASSERT_NE(head, nullptr);
  const auto* source = head->gameObject->GetComponent<game::Sub_HeroAttack>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->typeGetDamage, game::TypeGetDamage::damageHero);
  EXPECT_EQ(head->gameObject->Layer(), game::Static_Function::GetNameToLayer(game::TypeLayer::BulletCannon));
  // Without a target a shot sends nothing.
  gun->SetTarget(nullptr);
  const int index = gun->indexBullet;
  gun->WhenAttack();
  EXPECT_EQ(gun->indexBullet, index);
}

}  // namespace
