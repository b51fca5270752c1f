/*
 * Tests the hero skill behaviours one by one, without a battle or buttons. Make builds a hero from
 * its template, Skill fetches one of its two behaviours by concrete type, and Place puts down
 * simple units for the skills to find by layer and collider. The tests then start a skill, on the
 * behaviour itself or through the hero, run frames and read public state such as active objects,
 * progress and hit points. Hero and battle data come from static instances, so tests that go
 * through several heroes destroy one before making the next.
 */
#include <cmath>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/ChooseObjOnToPlayPutMap.h"
#include "game/battle/interfaces/ICanAttacked.h"
#include "game/battle/interfaces/IEnemyInTunnel.h"
#include "game/battle/interfaces/IGetPos.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/attack/BulletLaze.h"
#include "game/heroes/battle/DataHeroInObj.h"
#include "game/heroes/movement/HeroCheckChoosed.h"
#include "game/heroes/skills/HeroSkillBeams.h"
#include "game/heroes/skills/HeroSkillBlades.h"
#include "game/heroes/skills/HeroSkillBursts.h"
#include "game/heroes/skills/HeroSkillDrop.h"
#include "game/scenes/HeroTemplates.h"
#include "game/towers/shared/RocketMove.h"

using engine::GameObject;
using engine::Vector3;
using game::DataHeroInObj;
using game::Sub_Hero;
using game::TypeTerrain;

namespace {

// A unit that keeps its hit points, on the enemy layer or standing in for a tower.
class Unit : public engine::Behaviour,
             public game::IHeart,
             public game::IGetTypeTerrain,
             public game::ICanAttacked,
             public game::IGetPos,
             public game::IEnemyInTunnel {
 public:
  bool GetIsInTunnel() override { return false; }
  // Amounts are signed, damage being negative, and nothing is clamped. A unit is not removed at
  // zero either, which lets the blades test put down a dead enemy and the blast test read an exact
  // sum.
  void AddHeart(TypeTerrain, float amount) override { heart += amount; }
  float GetHeart() override { return heart; }
  TypeTerrain GetTypeTerrain() override { return {true, true, true}; }
  bool IsCanAttacked() override { return true; }
  Vector3 GetPos(game::TypeGetPos, GameObject*) override { return transform->Position(); }
  float heart = 1000.0f;
};

// One hero made from its template, at rest at the origin.
class SkillsTest : public TestWorld {
 protected:
  // The hero is put at the origin before the first frame, and the static instances are read after
  // it. A failed assertion here leaves only this helper, not the calling test.
  void Make(int id) {
    game::HeroTemplates::RegisterHeroTemplates();
    heroObj = engine::Engine::Instantiate(game::HeroTemplates::PathOf(id));
    ASSERT_NE(heroObj, nullptr);
    heroObj->transform->SetPosition({0, 0, 0});
    Frame();
    hero = Sub_Hero::instan.Get();
    data = DataHeroInObj::instan.Get();
    ASSERT_NE(hero, nullptr);
  }
  // Gives null when the slot holds another type, so the tests also use it as a type check. A slot
  // other than 1 means the second skill.
  template <class T>
  T* Skill(int slot) const {
    const auto* choose = heroObj->GetComponent<game::HeroCheckChoosed>();
    return dynamic_cast<T*>((slot == 1 ? choose->heroSkill1 : choose->heroSkill2).Get());
  }
  // The layer and the collider are what physics searches can find the unit by. Its collider
  // reaches 0.2 beyond the given point, which matters for distances near a skill's limit.
  Unit* Place(Vector3 at, game::TypeLayer layer = game::TypeLayer::Enemy, float heart = 1000.0f) {
    GameObject* e = GameObject::Create("Unit");
    e->SetLayer(game::Static_Function::GetNameToLayer(layer));
    e->transform->SetPosition(at);
    e->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
    auto* u = e->AddComponent<Unit>();
    u->heart = heart;
    return u;
  }
  // Runs whole frames and rounds up: with frames of 1/49 s, 2.1 s is 102.9 frames and takes 103.
  void Seconds(double s) {
    for (double t = 0; t < s; t += engine::Engine::kFrameSeconds) Frame();
  }
  static float Distance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }
  GameObject* heroObj = nullptr;
  Sub_Hero* hero = nullptr;
  DataHeroInObj* data = nullptr;
};

TEST_F(SkillsTest, EachHeroHoldsItsTwoBehaviours) {
  struct {
    int hero;
    bool ok1, ok2;
  } rows[] = {{1, false, false}, {2, false, false}, {3, false, false},
              {4, false, false}, {5, false, false}, {6, false, false}};
  for (auto& r : rows) {
    Make(r.hero);
    switch (r.hero) {
      case 1:
        r.ok1 = Skill<game::HeroSkillManyRocket>(1) && Skill<game::HeroSkillHidden>(2);
        break;
      case 2:
        // The second condition tells this drop from hero 3's explosive one, which a single cast
        // would not do if one class derived from the other.
        r.ok1 = Skill<game::HeroSkillDropRobot>(1) && !Skill<game::HeroSkillDropExplose>(1) &&
                Skill<game::HeroSkillLaze>(2);
        break;
      case 3:
        r.ok1 = Skill<game::HeroSkillDropExplose>(1) && Skill<game::HeroSkillLaze>(2);
        break;
      case 4:
        // Heroes 4 and 6 carry the same two behaviour types, and only isAddHeartForCannon
        // separates them: off here, on for hero 6.
        r.ok1 = Skill<game::HeroSkilllLazeGun>(1) && Skill<game::HeroSkillRadiate>(2) &&
                !Skill<game::HeroSkillRadiate>(2)->isAddHeartForCannon;
        break;
      case 5:
        r.ok1 = Skill<game::HeroSkillThreeAutoRobo>(1) && Skill<game::HeroSkillLight>(2);
        break;
      default:
        r.ok1 = Skill<game::HeroSkilllLazeGun>(1) && Skill<game::HeroSkillRadiate>(2) &&
                Skill<game::HeroSkillRadiate>(2)->isAddHeartForCannon;
        break;
    }
    EXPECT_TRUE(r.ok1) << "hero " << r.hero;
    // The old hero is destroyed and a frame run before the next Make, which looks up the new hero
    // through the static instance.
    engine::Engine::Destroy(heroObj);
    Frame();
  }
}

TEST_F(SkillsTest, RobotsComeByTheCarriersInTurnAndGoAtOneHeart) {
  Make(2);
  auto* drop = Skill<game::HeroSkillDropRobot>(1);
  ASSERT_NE(drop, nullptr);
  ASSERT_EQ(drop->arrRocketMoveScript.size(), 2u);
  const Vector3 at(2.0f, 1.0f, 0);
  drop->AttackSkill(at, game::TypeSkillHero::skill1);
  EXPECT_EQ(drop->indexRocketScript, 1) << "the first cast takes the second carrier";
  EXPECT_TRUE(drop->arrRocketMoveScript[1]->gameObject->ActiveSelf());
  for (int i = 0; i < 400 && drop->Robots().empty(); ++i) Frame();
  ASSERT_EQ(drop->Robots().size(), 1u);
  Frame();
  GameObject* robot = drop->Robots()[0].Get();
  EXPECT_LT(Distance(robot->transform->Position(), at), 0.15f) << "where its carrier came down";
  EXPECT_FALSE(drop->arrRocketMoveScript[1]->gameObject->ActiveSelf()) << "the carrier goes";
  // With two carriers, the second cast comes round from index 1 to index 0. This cast also sends
  // the second robot, which is awaited further down.
  drop->AttackSkill({-2, 1, 0}, game::TypeSkillHero::skill1);
  EXPECT_EQ(drop->indexRocketScript, 0);

  auto* heart = robot->GetComponent<game::SkillRobotAttacked>();
  ASSERT_NE(heart, nullptr);
  engine::Transform* bar = heart->traHearPicture.Get();
  EXPECT_FALSE(bar->gameObject->ActiveInHierarchy()) << "a robot at full heart shows no bar";
  // A quarter of the robot's 3000 hit points, so the bar shrinks to 0.75 of its default width.
  heart->AddHeart(TypeTerrain(true, false, false), -750.0f);
  EXPECT_TRUE(bar->gameObject->ActiveInHierarchy());
  EXPECT_NEAR(bar->LocalScale().x, heart->scaleDefault * 0.75f, 1e-5f);
  // 3000 - 750 - 2248 = 2, just above the limit of 1 at which a robot is removed. One more point
  // of damage reaches that limit and the heart is set to 0.
  heart->AddHeart(TypeTerrain(true, false, false), -2248.0f);
  EXPECT_FLOAT_EQ(heart->GetHeart(), 2.0f) << "2 left: still there";
  heart->AddHeart(TypeTerrain(true, false, false), -1.0f);
  EXPECT_FLOAT_EQ(heart->GetHeart(), 0.0f) << "1 left is at most 1: gone";
  EXPECT_FALSE(robot->ActiveSelf());

  // A second robot's range marker: the robot's range, shown by its tap handler.
  for (int i = 0; i < 400 && drop->Robots().size() < 2; ++i) Frame();
  // The fallen robot is switched off but keeps its place in the list, so the new one is at index
  // 1.
  ASSERT_EQ(drop->Robots().size(), 2u);
  Frame();
  auto* marker = drop->Robots()[1]->GetComponent<game::RobotCheckChoosed>();
  marker->ChooseThis();
  EXPECT_TRUE(marker->traRanger->ActiveSelf());
  EXPECT_FLOAT_EQ(marker->traRanger->transform->LocalScale().x, DataHeroInObj::intityHero.skill1.ranger);
}

TEST_F(SkillsTest, BladesLandRoundAnEmptyPointAndHopFromEnemyToEnemy) {
  Make(5);
  auto* blades = Skill<game::HeroSkillThreeAutoRobo>(1);
  ASSERT_NE(blades, nullptr);
  const Vector3 at(4.0f, 3.0f, 0);
  blades->AttackSkill(at, game::TypeSkillHero::skill1);
  // Holds the last position at which each blade was active. Once a blade is switched off its entry
  // is no longer updated, so it ends up as the landing place.
  std::vector<Vector3> landed(blades->lisRoboMoveScript.size());
  for (int i = 0; i < 600; ++i) {
    Frame();
    for (size_t b = 0; b < landed.size(); ++b)
      if (blades->lisRoboMoveScript[b]->gameObject->ActiveSelf())
        landed[b] = blades->lisRoboMoveScript[b]->transform->Position();
  }
  for (size_t b = 0; b < landed.size(); ++b) {
    // Blades may land up to 0.5 from the point on either axis. The extra 0.06 allows for stopping
    // a little short of, or past, the exact spot.
    EXPECT_LE(std::fabs(landed[b].x - at.x), 0.5f + 0.06f) << b;
    EXPECT_LE(std::fabs(landed[b].y - at.y), 0.5f + 0.06f) << b;
    EXPECT_FALSE(blades->lisRoboMoveScript[b]->gameObject->ActiveSelf()) << "nothing near: it exploded there";
  }

  // One blade landing by a dead enemy and a live one: the dead one is touched at once.
  game::GuillotineMove* blade = blades->lisRoboMoveScript[0].Get();
  // From the landing point (-3, -2.5) the dead enemy is 0.5 away and the live one about 1.12, so
  // the dead one comes first.
  Unit* dead = Place({-3.0f, -2.0f, 0}, game::TypeLayer::Enemy, 0.0f);
  Unit* live = Place({-2.0f, -2.0f, 0});
  std::vector<GameObject*> touched;
  std::vector<Vector3> where;
  blade->gameObject->SetActive(true);
  blade->transform->SetPosition({-3.0f, -3.0f, 0});
  // The callback runs once per enemy touched and notes where the blade was at that moment. It
  // deals no damage, so both units stay as they were placed.
  blade->MoveToPosTarget1({-3.0f, -2.5f, 0}, [&touched, &where, blade](GameObject* e) {
    touched.push_back(e);
    where.push_back(blade->transform->Position());
  });
  for (int i = 0; i < 300 && blade->gameObject->ActiveSelf(); ++i) Frame();
  // Exactly two touches: the blade does not return to an enemy it has already touched, although
  // both are still standing there.
  ASSERT_EQ(touched.size(), 2u);
  EXPECT_EQ(touched[0], dead->gameObject);
  EXPECT_LT(Distance(where[0], {-3.0f, -2.5f, 0}), 0.06f) << "no move to a dead enemy";
  EXPECT_EQ(touched[1], live->gameObject);
  // Here the blade did travel: it counts as arrived within one movement step of the target.
  EXPECT_LT(Distance(where[1], live->transform->Position()), blade->sMGuillotine + 1e-4f);
  EXPECT_FALSE(blade->gameObject->ActiveSelf());
}

TEST_F(SkillsTest, TheBeamCountsWalksInItsClockAndHoldsWhileTheHeroFlies) {
  Make(2);
  auto* beam = Skill<game::HeroSkillLaze>(2);
  ASSERT_NE(beam, nullptr);
  EXPECT_FLOAT_EQ(beam->timeAttackSkill, 10.0f);
  Unit* enemy = Place({1.0f, 0.5f, 0});
  // The target is set by hand, so the test does not depend on the hero finding the enemy itself.
  data->objTargetToAttack = enemy->gameObject;
  hero->AttackSkill2({});
  Seconds(1.0);
  EXPECT_FALSE(hero->IsCanAttacked());
  EXPECT_TRUE(data->isX2Speed);
  EXPECT_TRUE(beam->bullet.objBullet->ActiveSelf()) << "on the target";
  // Only the flag is set and the hero stays where it is, which isolates how the beam reacts to it.
  data->isMoving = true;
  Seconds(3.0);
  EXPECT_FALSE(beam->bullet.objBullet->ActiveSelf()) << "held while the hero flies";
  const float progress = hero->GetTimeSkillAttack();
  // One working second out of ten gives 0.1. The three seconds of flight did not change this
  // figure, though they do count towards the end of the skill.
  EXPECT_NEAR(progress, 0.1f, 0.01f) << "progress written only while the beam works";
  data->isMoving = false;
  data->objTargetToAttack = enemy->gameObject;
  // 1 + 3 + 5.8 = 9.8 s since the cast. The following 0.4 s passes the 10 s mark, which would be
  // out of reach here if the flight had stopped the clock.
  Seconds(5.8);
  EXPECT_FALSE(hero->IsCanAttacked()) << "9.8 s in";
  Seconds(0.4);
  EXPECT_TRUE(hero->IsCanAttacked()) << "10 s in all, the walk counted";
  EXPECT_FALSE(data->isX2Speed);
  EXPECT_FALSE(beam->bullet.objBullet->ActiveSelf());
  EXPECT_GE(hero->GetTimeSkillAttack(), 1.0f);
}

TEST_F(SkillsTest, AVolleyHoldsAt99PercentUntilATargetComesThenFiresEveryBolt) {
  Make(4);
  auto* volley = Skill<game::HeroSkilllLazeGun>(1);
  ASSERT_NE(volley, nullptr);
  hero->AttackSkill1({});
  // No enemy exists yet, so the skill charges up fully and then has to wait just below completion.
  Seconds(2.0);
  EXPECT_FLOAT_EQ(hero->GetTimeSkillAttack(), 0.99f);
  EXPECT_TRUE(volley->objEfxWait->ActiveSelf());
  for (const auto& b : volley->arrBulletLaze) EXPECT_FALSE(b->gameObject->ActiveSelf());
  Unit* enemy = Place({1.0f, 1.0f, 0});
  int fired = 0;
  for (int i = 0; i < 200; ++i) {
    Frame();
    int now = 0;
    // Counts the bolts in flight in this frame, and fired keeps the highest count. At least two
    // must therefore be in the air together, not merely one after another.
    for (const auto& b : volley->arrBulletLaze) now += b->isMove ? 1 : 0;
    fired = std::max(fired, now);
  }
  EXPECT_GE(fired, 2);
  EXPECT_FLOAT_EQ(hero->GetTimeSkillAttack(), 0.0f);
  EXPECT_FALSE(volley->objEfxWait->ActiveSelf());
  EXPECT_NE(enemy, nullptr);
}

TEST_F(SkillsTest, TheBlastRepairsTowersWithinTenTimesItsScaleOnlyWithItsFlag) {
  for (int id : {6, 4}) {
    Make(id);
    auto* blast = Skill<game::HeroSkillRadiate>(2);
    ASSERT_NE(blast, nullptr);
    // The near tower stands 0.3 inside this reach. The far one is 0.5 outside, so even with its
    // collider radius of 0.2 it stays 0.3 clear.
    const float reach = blast->scaleMax * 10.0f;
    Unit* near = Place({reach - 0.3f, 0, 0}, game::TypeLayer::Cannon, 10.0f);
    Unit* far = Place({reach + 0.5f, 0, 0}, game::TypeLayer::Cannon, 10.0f);
    hero->AttackSkill2({});
    // Together with the 0.2 s below this brackets the blast at 2.2 s: nothing at 2.1 s, done by
    // 2.3 s.
    Seconds(2.1);
    EXPECT_FLOAT_EQ(near->heart, 10.0f) << "not before 2.2 s";
    EXPECT_FALSE(blast->objScale->ActiveSelf());
    Seconds(0.2);
    // Hero 6 repairs by 99999, so 10 becomes 100009 because the unit has no upper limit. Hero 4
    // runs the same blast without the flag and leaves the tower at 10.
    EXPECT_FLOAT_EQ(near->heart, id == 6 ? 10.0f + 99999.0f : 10.0f) << "hero " << id;
    EXPECT_FLOAT_EQ(far->heart, 10.0f);
    EXPECT_TRUE(blast->objScale->ActiveSelf());
    for (int i = 0; i < 400 && blast->objScale->ActiveSelf(); ++i) Frame();
    EXPECT_FALSE(blast->objScale->ActiveSelf()) << "grown and gone";
    engine::Engine::Destroy(heroObj);
    engine::Engine::Destroy(near->gameObject);
    engine::Engine::Destroy(far->gameObject);
    Frame();
  }
}

TEST_F(SkillsTest, TwoRocketExplosionsWithinATenthShareTheOneZone) {
  Make(1);
  auto* barrage = Skill<game::HeroSkillManyRocket>(1);
  ASSERT_NE(barrage, nullptr);
  GameObject* zone = barrage->objMinusHeartEnmey.Get();
  // Frames of 1/49 s: the first arrival's 0.1 s ends in the fifth frame after it.
  barrage->WhenRocketMoveFinish({1, 1, 0});
  EXPECT_TRUE(zone->ActiveSelf());
  Frames(2);
  // This arrival comes two frames after the first. Had it restarted the 0.1 s, the zone would last
  // until the seventh frame, but it is gone in the fifth: 2 + 2 + 1.
  barrage->WhenRocketMoveFinish({3, 2, 0});
  EXPECT_LT(Distance(zone->transform->Position(), {3, 2, 0}), 1e-4f) << "jumps to the second";
  Frames(2);
  EXPECT_TRUE(zone->ActiveSelf());
  Frames(1);
  EXPECT_FALSE(zone->ActiveSelf()) << "hidden 0.1 s after the first, not after the second";

  barrage->AttackSkill({2, 2, 0}, game::TypeSkillHero::skill1);
  int seen = 0;
  for (int i = 0; i < 400; ++i) {
    Frame();
    // Counts frames with the zone showing, not explosions, so the check needs only one visible
    // landing.
    seen += zone->ActiveSelf() ? 1 : 0;
  }
  EXPECT_GT(seen, 0) << "the barrage's rockets land";
}

TEST_F(SkillsTest, TheLightShotTurnsTheHeroWhileDraggedAndLeavesAtTheAttack) {
  Make(5);
  auto* light = Skill<game::HeroSkillLight>(2);
  ASSERT_NE(light, nullptr);
  Frame();
  // The drag is imitated by invoking the map's shared callbacks directly, with the kind of drag
  // and the finger's position.
  game::ChooseObjOnToPlayPutMap::deleWhenMoveMouse.Invoke(game::TypeObjMoving::skill1, {3, 0, 0});
  EXPECT_TRUE(hero->IsCanAttacked()) << "another drag kind is ignored";
  game::ChooseObjOnToPlayPutMap::deleWhenMoveMouse.Invoke(game::TypeObjMoving::skill2, {3, 0, 0});
  EXPECT_FALSE(hero->IsCanAttacked());
  EXPECT_FALSE(data->isAction);
  // The hero's up axis is its facing. With the hero at the origin and the finger at (3, 0), that
  // axis should be close to (1, 0).
  EXPECT_GT(heroObj->transform->Up().x, 0.99f) << "facing the finger on the right";
  game::ChooseObjOnToPlayPutMap::deleWhenCancel.Invoke();
  EXPECT_TRUE(hero->IsCanAttacked());
  EXPECT_TRUE(data->isAction);
  // Starts a new drag after the cancelled one and turns the hero upwards, which is why the shot's
  // height is compared at the end.
  game::ChooseObjOnToPlayPutMap::deleWhenMoveMouse.Invoke(game::TypeObjMoving::skill2, {0, 3, 0});
  hero->AttackSkill2({0, 3, 0});
  GameObject* shot = light->objBullet.Get();
  // The shot leaves some way into the attack animation and not on the cast itself, so up to 100
  // frames, about 2 s, are allowed.
  for (int i = 0; i < 100 && !shot->ActiveSelf(); ++i) Frame();
  EXPECT_TRUE(shot->ActiveSelf()) << "the attack animation lets the shot go";
  EXPECT_TRUE(data->isAction);
  EXPECT_TRUE(hero->IsCanAttacked());
  const float y0 = shot->transform->Position().y;
  Frame();
  EXPECT_GT(shot->transform->Position().y, y0) << "flying where the hero faced";
}

}  // namespace
