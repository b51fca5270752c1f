/*
 * Tests the hero's parts one by one on a bare map, without a battle: hit points and their guards,
 * terrain filter, damage, guns and aiming, turning, flight, idle marker, range circle and board.
 * SetUp makes hero 1 from its template and takes the shared Sub_Hero and DataHeroInObj pointers.
 * Through these the parts work together: the search leaves its choice in objTargetToAttack,
 * turning and firing follow it, and the flags set on the hero change what the other parts may do.
 * Frames have to be run between placing something and seeing the hero react.
 */
#include <cmath>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "game/battle/interfaces/ICanAttacked.h"
#include "game/battle/interfaces/IEnemyInTunnel.h"
#include "game/battle/interfaces/IGetPos.h"
#include "game/battle/interfaces/IHeart.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/heroes/Sub_Hero.h"
#include "game/heroes/attack/HeroAttackMachineGun.h"
#include "game/heroes/attack/HeroAttackRoket.h"
#include "game/heroes/attack/HeroFindTarget.h"
#include "game/heroes/attack/HeroRotateToTarget.h"
#include "game/heroes/battle/DataHeroInObj.h"
#include "game/heroes/battle/Sub_HeroAttack.h"
#include "game/heroes/board/Sub_BoardHerroChoosed.h"
#include "game/heroes/movement/ChooseHero.h"
#include "game/heroes/movement/HeroCheckChoosed.h"
#include "game/heroes/movement/HeroMove.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/scenes/HeroTemplates.h"

using engine::GameObject;
using engine::Vector3;
using game::DataHeroInObj;
using game::Sub_Hero;
using game::TypeTerrain;

namespace {

// A unit that keeps its hit points and answers where it is going.
class Dummy : public engine::Behaviour,
              public game::IHeart,
              public game::IGetTypeTerrain,
              public game::ICanAttacked,
              public game::IGetPos,
              public game::IEnemyInTunnel {
 public:
  // Out of a tunnel and open to attack, so neither of these two rules can keep the hero from
  // choosing the dummy.
  bool GetIsInTunnel() override { return false; }
  // Adds without limits, so the exact damage taken can be read back from the sum.
  void AddHeart(TypeTerrain, float amount) override { heart += amount; }
  float GetHeart() override { return heart; }
  TypeTerrain GetTypeTerrain() override { return terrain; }
  bool IsCanAttacked() override { return true; }
  Vector3 GetPos(game::TypeGetPos type, GameObject*) override {
    return type == game::TypeGetPos::posMoveNext ? next : transform->Position();
  }
  float heart = 1000.0f;
  TypeTerrain terrain{true, false, false};
  Vector3 next;
};

// Hero 1 made from its template, at rest on the map.
class HeroPartsTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    game::HeroTemplates::RegisterHeroTemplates();
    heroObj = engine::Engine::Instantiate(game::HeroTemplates::PathOf(1));
    ASSERT_NE(heroObj, nullptr);
    heroObj->transform->SetPosition({0, 0, 0});
    // The shared pointers are read only after a frame, once the hero's components have started.
    Frame();
    hero = Sub_Hero::instan.Get();
    data = DataHeroInObj::instan.Get();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(data, nullptr);
  }
  Dummy* Enemy(Vector3 at, TypeTerrain terrain = {true, false, false}) {
    GameObject* e = GameObject::Create("Enemy");
    e->SetLayer(game::Static_Function::GetNameToLayer(game::TypeLayer::Enemy));
    e->transform->SetPosition(at);
    e->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
    auto* d = e->AddComponent<Dummy>();
    d->terrain = terrain;
    // The next point is where the enemy stands, so unless a test changes it the enemy counts as
    // standing still.
    d->next = at;
    return d;
  }
  GameObject* heroObj = nullptr;
  Sub_Hero* hero = nullptr;
  DataHeroInObj* data = nullptr;
};

TEST_F(HeroPartsTest, HitPointsAreHeldWithinZeroAndFullAndGuardedBySkills) {
  const float full = data->GetHeartDefault();
  EXPECT_FLOAT_EQ(hero->GetHeart(), full) << "unset reads full";
  int notices = 0;
  data->deleHeartWhenAttacked.Add(hero, [&notices] { ++notices; });
  const TypeTerrain any(true, true, true);
  // 250 - 300 would give -50 and is held at 0; full - 100 + 500 is held at full.
  data->heart = 250;
  hero->AddHeart(any, -300);
  EXPECT_FLOAT_EQ(hero->GetHeart(), 0.0f);
  data->heart = full - 100;
  hero->AddHeart(any, 500);
  EXPECT_FLOAT_EQ(hero->GetHeart(), full);
  EXPECT_EQ(notices, 1) << "a heal is no hit";

  data->heart = 1000;
  hero->SetIsNotMimusHust(true);
  hero->AddHeart(any, -100);
  EXPECT_FLOAT_EQ(hero->GetHeart(), 1000.0f);
  hero->AddHeart(any, 50);
  EXPECT_FLOAT_EQ(hero->GetHeart(), 1050.0f) << "healing still applies";
  hero->SetIsNotMimusHust(false);
  // Either flag alone stops the loss while the notice still goes out, which takes the count from 1
  // to 3.
  hero->SetIsCanAttacked(false);
  hero->AddHeart(any, -100);
  EXPECT_FLOAT_EQ(hero->GetHeart(), 1050.0f);
  hero->SetIsCanAttacked(true);
  EXPECT_EQ(notices, 3) << "ignored hits still notify";

  hero->SetIsActionHero(false);
  hero->AddHeart(any, -100);
  hero->AddHeart(any, 100);
  EXPECT_FLOAT_EQ(hero->GetHeart(), 1050.0f) << "a skill has the hero: no change either way";
  data->AddHeartAuto(10);
  EXPECT_FLOAT_EQ(hero->GetHeart(), 1060.0f) << "the slow repair bypasses the action flag";
  hero->SetIsActionHero(true);
}

TEST_F(HeroPartsTest, TerrainTogglesDropTheTargetAndOnlyTheAttackUsesXDamage) {
  Dummy* boat = Enemy({1, 0, 0}, {false, true, false});
  data->objTargetToAttack = boat->gameObject;
  // Changing a terrain or the kind of target forgets the present target, so that the next search
  // chooses by the new rules. That is why the boat is put back before the second check.
  hero->SetOnOffTerrainSea(false);
  EXPECT_EQ(hero->GetObjTarget(), nullptr);
  EXPECT_FALSE(hero->GetTypeTerrain().isSea);
  EXPECT_TRUE(hero->GetTypeTerrain().isLand && hero->GetTypeTerrain().isFly);
  data->objTargetToAttack = boat->gameObject;
  hero->SetTypeFindTarget(game::TypeTargetFind::targetStrongest);
  EXPECT_EQ(hero->GetObjTarget(), nullptr);
  EXPECT_EQ(data->typeFindTarget, game::TypeTargetFind::targetStrongest);

  // Neither object is a child of the hero, so the terrains and damage they report come from shared
  // hero state, not from their place in the hierarchy. The first keeps its default damage type;
  // the second is given a skill's.
  GameObject* bolt = GameObject::Create("Bolt");
  auto* own = bolt->AddComponent<game::Sub_HeroAttack>();
  GameObject* blade = GameObject::Create("Blade");
  auto* skill = blade->AddComponent<game::Sub_HeroAttack>();
  skill->typeGetDamage = game::TypeGetDamage::damageSkill1;
  hero->SetOnOffTerrainLand(false);
  EXPECT_FALSE(own->GetTypeTerrain().isLand) << "the hero's own damage follows its terrains";
  EXPECT_TRUE(skill->GetTypeTerrain().isLand && skill->GetTypeTerrain().isSea && skill->GetTypeTerrain().isFly);

  // Hero 1 at upgrade 0: 120 x 0.8 = 96; skill 1 8000 x 1.5 = 12000.
  EXPECT_FLOAT_EQ(own->GetDamage(nullptr), 96.0f);
  hero->SetXDamage(2.0f);
  EXPECT_FLOAT_EQ(own->GetDamage(nullptr), 192.0f);
  EXPECT_FLOAT_EQ(hero->GetDamage(nullptr), 192.0f);
  EXPECT_FLOAT_EQ(skill->GetDamage(nullptr), 12000.0f);
  Dummy* target = Enemy({5, 5, 0});
  // xDamage is still 2 here: GetDamage gives 192, but this direct way of hurting a target takes
  // the plain 96.
  hero->MinusHeartTarget(game::TypeSkillHero::none, target->gameObject);
  EXPECT_FLOAT_EQ(target->heart, 1000.0f - 96.0f) << "without xDamage";
  hero->MinusHeartTarget(game::TypeSkillHero::skill2, target->gameObject);
  EXPECT_FLOAT_EQ(target->heart, 1000.0f - 96.0f - 6.0f) << "skill 2: 4 x 1.5";
}

TEST_F(HeroPartsTest, TheBurstGunHurtsOnceItsShotsFrameTimesPassTheGate) {
  auto* gun = heroObj->GetComponent<game::HeroAttackMachineGun>();
  ASSERT_NE(gun, nullptr);
  // Frame times add up shot by shot: two shots make 0.041, still under 0.05, and the third makes
  // 0.061.
  gun->timeDelayMinusHeart = 0.05f;
  Dummy* target = Enemy({20, 20, 0});
  gun->SetTarget(target->gameObject);
  // One shot a frame: no gaps, no pause.
  gun->attackScript->arrTimeOneBullet = std::vector<float>(20, 0.0f);
  for (float scale : {1.0f, 2.0f}) {
    engine::Time::SetTimeScale(scale);
    // Clears the time gathered in the run before; with it kept, the double-speed run would hurt
    // from an earlier shot.
    gun->StopAttack();
    target->heart = 1000.0f;
    std::vector<float> hearts;
    for (int i = 0; i < 6; ++i) {
      Frame(1.0 / 49.0);
      gun->Attack();
      hearts.push_back(target->heart);
    }
    // Frames of 1/49 s: 0.0204 per shot; at double speed a frame is twice as long in game
    // time and counts half, so the third shot is the first to hurt either way.
    const int firstHurt = 2;
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(hearts[static_cast<size_t>(i)] < 1000.0f, i >= firstHurt) << scale << " " << i;
  }
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(HeroPartsTest, RocketsAimJustAheadOrAtATargetStandingStill) {
  Dummy* still = Enemy({2, 1, 0});
  const Vector3 a = game::HeroAttackRoket::AimAt(still->gameObject, heroObj);
  EXPECT_FLOAT_EQ(a.x, 2.0f);
  EXPECT_FLOAT_EQ(a.y, 1.0f);
  Dummy* walking = Enemy({2, 1, 0});
  walking->next = {3, 1, 0};
  // Walking from (2, 1) towards (3, 1), the target is aimed at 0.1 beyond its next point, at x =
  // 3.1. When the next point is its own place, that place is the aim.
  const Vector3 b = game::HeroAttackRoket::AimAt(walking->gameObject, heroObj);
  EXPECT_NEAR(b.x, 3.1f, 1e-5f);
  EXPECT_NEAR(b.y, 1.0f, 1e-5f);
}

TEST_F(HeroPartsTest, AWallInTheWayTakesTheShotsWhileTheGunTurnsToTheTarget) {
  Dummy* enemy = Enemy({0, 2, 0});
  GameObject* wall = GameObject::Create("Wall");
  wall->SetLayer(game::Static_Function::GetNameToLayer(game::TypeLayer::WallEnemy));
  // Hero, wall and enemy stand in one line: the wall covers y from 0.9 to 1.1, between the hero at
  // 0 and the enemy at 2.
  wall->transform->SetPosition({0, 1, 0});
  wall->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 0.2f});
  Frames(30);
  auto* rotate = heroObj->GetComponent<game::HeroRotateToTarget>();
  EXPECT_EQ(rotate->objToRotate.Get(), enemy->gameObject);
  // Facing and firing have separate targets. The hero keeps turning to the enemy it chose, while
  // the shots, and the target kept in data, go to whatever blocks the way.
  EXPECT_EQ(rotate->objToAttack.Get(), wall);
  EXPECT_EQ(data->objTargetToAttack.Get(), wall);
  EXPECT_FLOAT_EQ(enemy->heart, 1000.0f) << "the wall takes the fire";
}

TEST_F(HeroPartsTest, TheHeroNeverPicksATerrainItsFilterDrops) {
  hero->SetOnOffTerrainSea(false);
  // As far from the hero as the soldier added below, 1.5 units, so distance cannot be why the boat
  // is passed over.
  Enemy({0, 1.5f, 0}, {false, true, false});
  Frames(10);
  EXPECT_EQ(data->objTargetToAttack.Get(), nullptr);
  Dummy* soldier = Enemy({1.5f, 0, 0});
  Frames(10);
  EXPECT_NE(data->objTargetToAttack.Get(), nullptr);
  EXPECT_EQ(heroObj->GetComponent<game::HeroRotateToTarget>()->objToRotate.Get(), soldier->gameObject);
}

TEST_F(HeroPartsTest, ASkillTakingTheHeroOverEndsItsFlightAndDoubleSpeedDoublesTheStep) {
  auto* move = heroObj->GetComponent<game::HeroMove>();
  // With a constant profile each frame advances by exactly speedMove, so double speed shows as
  // exactly twice that.
  move->typeMoveRocket = game::TypeMoveRocket::speedNotChange;
  move->MoveToPosTarget({0, 5, 0});
  Frame();
  const int step1 = move->indexInLisMove;
  Frame();
  EXPECT_EQ(move->indexInLisMove - step1, move->speedMove);
  hero->SetX2SpeedMove(true);
  const int before = move->indexInLisMove;
  Frame();
  EXPECT_EQ(move->indexInLisMove - before, move->speedMove * 2);
  EXPECT_TRUE(data->isMoving);
  const Vector3 where = heroObj->transform->Position();
  // The flight is dropped on the next frame, not completed: its points are cleared and the hero
  // stays short of the target.
  hero->SetIsActionHero(false);
  Frame();
  EXPECT_FALSE(data->isMoving) << "the flight ended";
  EXPECT_TRUE(move->lisPosToMove.empty());
  EXPECT_FLOAT_EQ(heroObj->transform->Position().y, where.y) << "where it was";
}

TEST_F(HeroPartsTest, AMoveIsAReleaseMoreThanHalfAUnitFromTheHero) {
  GameObject* pointer = GameObject::Create("Pointer");
  auto* check = pointer->AddComponent<game::HeroCheckPosMouse>();
  EXPECT_FALSE(check->IsPosCanMove({0.4f, 0, 0}));
  EXPECT_TRUE(check->IsPosCanMove({0.6f, 0, 0}));
  // Depth is ignored: in the plane this point is 0.42 away, under the limit of 0.5, though with z
  // counted it would be over 5.
  EXPECT_FALSE(check->IsPosCanMove({0.3f, 0.3f, 5}));
}

TEST_F(HeroPartsTest, TheHeroTurnsAt300DegreesASecondAndFiresOnlyOnceAimed) {
  heroObj->transform->SetEulerAngles({0, 0, 0});
  Dummy* enemy = Enemy({-1.5f, -1.5f, 0});
  Frame(1.0 / 49.0);  // the search
  auto* rotate = heroObj->GetComponent<game::HeroRotateToTarget>();
  ASSERT_EQ(rotate->objToRotate.Get(), enemy->gameObject);
  std::vector<float> turns;
  float heading = heroObj->transform->EulerAngles().z;
  // Gathers each frame's turn until the hero stops turning, at most 40. DeltaAngle keeps a heading
  // that passes from 0 to 360 from looking like a huge turn.
  while (turns.size() < 40) {
    Frame(1.0 / 49.0);
    const float now = heroObj->transform->EulerAngles().z;
    const float turn = std::fabs(engine::Mathf::DeltaAngle(heading, now));
    heading = now;
    if (turn < 1e-3f) break;
    turns.push_back(turn);
  }
  ASSERT_GE(turns.size(), 10u);
  // 300 / 49 is about 6.12 degrees a frame. The last turn is left out because it takes whatever
  // remains and may be smaller or larger than a regular step.
  for (size_t i = 0; i + 1 < turns.size(); ++i) EXPECT_NEAR(turns[i], 300.0f / 49.0f, 1e-2f) << i;
  EXPECT_LE(turns.back(), 8.0f + 300.0f / 49.0f) << "the last step snaps within 8 degrees";
  Frames(30);
  EXPECT_LT(enemy->heart, 1000.0f) << "aimed, it fires";
}

TEST_F(HeroPartsTest, TheIdleMarkerGrows3SecondsAfterTheLastTargetAndShrinksWhenOneComes) {
  auto* move = heroObj->GetComponent<game::HeroMove>();
  GameObject* marker = move->objAppearWhenHeroIdle.Get();
  ASSERT_NE(marker, nullptr);
  Dummy* enemy = Enemy({1.5f, 0, 0});
  Frames(10);
  ASSERT_NE(data->objTargetToAttack.Get(), nullptr);
  // The target goes: the wait starts from its last frame.
  engine::Engine::Destroy(enemy->gameObject);
  Frames(3);
  // The wait is measured in game time. The loop below gives up after 5 s, so a marker that never
  // appears fails the check against 3.
  const double start = engine::Time::GameTimeAsDouble();
  while (!marker->ActiveSelf() && engine::Time::GameTimeAsDouble() - start < 5.0) Frame();
  EXPECT_NEAR(engine::Time::GameTimeAsDouble() - start, 3.0, 0.1);
  EXPECT_LT(marker->transform->LocalScale().x, 0.1f);
  // 1 / 0.06 is just under 17 frames, so 20 are enough to reach full size.
  Frames(20);
  EXPECT_FLOAT_EQ(marker->transform->LocalScale().x, 1.0f) << "grown by 0.06 a frame to 1";
  Enemy({0, 1.5f, 0});
  Frames(2);
  EXPECT_LT(marker->transform->LocalScale().x, 1.0f) << "a target shrinks it";
  Frames(20);
  EXPECT_FALSE(marker->ActiveSelf());
}

TEST_F(HeroPartsTest, SelectingShowsTheRangeCircleAtTheHerosRangeAndADragFarFromTheHeroClosesTheBoard) {
  auto* choose = heroObj->GetComponent<game::HeroCheckChoosed>();
  GameObject* circle = choose->objRanger.Get();
  ASSERT_NE(circle, nullptr);
  EXPECT_FALSE(circle->ActiveSelf());
  // The hero is moved and turned away from its starting pose first, so a range circle that stayed
  // at the origin would be noticed.
  heroObj->transform->SetPosition({1, 1, 0});
  heroObj->transform->SetEulerAngles({0, 0, 40});
  hero->ChooseThis();
  EXPECT_TRUE(hero->IsChoosed());
  EXPECT_TRUE(circle->ActiveSelf());
  EXPECT_FLOAT_EQ(circle->transform->Position().x, 1.0f);
  // The circle is sized from the hero's range each time it matters to the player: its scale is the
  // range divided by rateScale.
  EXPECT_FLOAT_EQ(circle->transform->LocalScale().x, DataHeroInObj::intityHero.ranger / choose->rateScale);
  hero->ResetChoose();
  EXPECT_FALSE(circle->ActiveSelf());

  GameObject* board = GameObject::Create("HeroBoard");
  auto* slide = board->AddComponent<game::MoveObjToPos>();
  board->AddComponent<game::Sub_BoardHerroChoosed>()->objMoveScript = slide;
  slide->posTarget = Vector3(0, -3, 0);
  GameObject* pointerObj = GameObject::Create("Pointer");
  auto* pointer = pointerObj->AddComponent<game::HeroCheckPosMouse>();
  Frame();
  slide->StartMove(false, nullptr, true);
  Frames(60);
  ASSERT_TRUE(slide->IsNearestPosTarget()) << "the board is out";
  pointer->SetSprite(-1);
  EXPECT_TRUE(pointerObj->ActiveSelf());
  // The hero stands at (1, 1), so this point is 0.8 away and the next one 0.9; the limit lies
  // between them. Only the pointer's position changes, with no call made to the board, so the
  // closing has to come from a check made in the frames themselves.
  pointerObj->transform->SetPosition({1.8f, 1, 0});
  Frames(60);
  EXPECT_TRUE(board->ActiveSelf()) << "0.8 from the hero: the board stays";
  pointerObj->transform->SetPosition({1.9f, 1, 0});
  Frames(60);
  EXPECT_FALSE(board->ActiveSelf()) << "0.9 from the hero: the board closes, asked every frame";
  EXPECT_TRUE(slide->IsNearestPosThisWhenNotMove()) << "back at rest";
}

}  // namespace
