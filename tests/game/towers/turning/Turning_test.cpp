/*
 * Runs a whole tower and checks how it turns towards a target, when it attacks, and how orders
 * given to its control reach the other components. The tower has no target chooser, so the tests
 * hand targets to the data themselves. On a frame the control tests that target, turns the part of
 * the current level and, once aligned and in range, calls the attack, which hurts whatever target
 * the data holds at that moment. Range circle, boost and level changes are checked on the same
 * tower.
 */
#include <vector>

#include "TowerWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/towers/attacks/Cannon_Attack_Base.h"
#include "game/towers/boost/Cannon_Hellfire_Base.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/turning/Cannon_Ranger_Base.h"
#include "game/towers/turning/Cannon_RotateToTarget_Base.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

using engine::GameObject;
using engine::Vector3;
using namespace game::Cannon;

namespace {

// Counts the control's calls into the attack, and hurts the current target by one frame.
class CountingAttack : public Cannon_Attack_Base {
 public:
  // The target is read from the data at the moment of the call, so a swap made by the control just
  // before, such as to a wall, decides who is hurt.
  void Attack() override {
    ++attacks;
    if (dataCannon) TakeDamage(dataCannon->GetObjTarget().Get(), 1.0f);
  }
  void StopAttack() override { ++stops; }
  int attacks = 0;
  int stops = 0;
};

void BuildTower(GameObject& root) {
  // Kind 1 gives the attack range of 1.86 and the turning range of 4.86 on which the distances in
  // these tests rest.
  root.AddComponent<Cannon_Data_InObj>()->indexCannonToGetData = 1;
  root.AddComponent<Cannon_Control_Base>();
  root.AddComponent<CountingAttack>();
  root.AddComponent<Cannon_Hellfire_Base>();
  Cannon_Ranger_Base* ranger = root.AddComponent<Cannon_Ranger_Base>();
  GameObject* circle = GameObject::Create("Ranger");
  circle->transform->SetParent(root.transform, false);
  circle->AddComponent<engine::SpriteRenderer>();
  circle->SetActive(false);
  ranger->objRanger = circle;
  Cannon_RotateToTarget_Base* rotate = root.AddComponent<Cannon_RotateToTarget_Base>();
  // The speed test expects 90 / 49, about 1.84 degrees a frame, so a quarter turn takes 49 frames.
  // Tests that need a finished turn therefore run 60.
  rotate->speedRotate = 90.0f;
  // One turning part for each level from 0 to 4. The level picks the part, so a shorter list would
  // leave upper levels without one.
  for (int level = 0; level < 5; ++level) {
    GameObject* part = GameObject::Create("Turret" + std::to_string(level));
    part->transform->SetParent(root.transform, false);
    rotate->arr_ObjRotate.push_back(part);
  }
}

class TurningTest : public TowerWorld {
 protected:
  // The components are started by hand before the first frame, so tests begin with ranges and
  // health loaded and with the turret at heading 0.
  void SetUp() override {
    TowerWorld::SetUp();
    engine::Engine::RegisterTemplate("Test/TurningTower", BuildTower);
    tower = engine::Engine::Instantiate("Test/TurningTower", Vector3(0, 0, 0));
    data = tower->GetComponent<Cannon_Data_InObj>();
    attack = tower->GetComponent<CountingAttack>();
    rotate = tower->GetComponent<Cannon_RotateToTarget_Base>();
    control = tower->GetComponent<Cannon_Control_Base>();
    attack->Appear();
    tower->GetComponent<Cannon_Ranger_Base>()->Appear();
    data->SetHeartStart(nullptr);
    Frame();
  }
  // A frame in which the target choice hands over the target.
  void Aim(PlainTarget* t, int frames = 1) {
    // The target is set again before each frame because the control clears one it did not attack.
    // Set only once, a target that needs turning would be gone after the first frame.
    for (int i = 0; i < frames; ++i) {
      data->SetObjTarget(t->gameObject);
      Frame();
    }
  }
  // Reads the part that belongs to the current level, so the answer can jump after a level change.
  // Heading 0 faces +y, -x reads as 90 and +x as 270.
  float Heading() const { return data->GetObjRotate()->transform->EulerAngles().z; }

  GameObject* tower = nullptr;
  Cannon_Data_InObj* data = nullptr;
  CountingAttack* attack = nullptr;
  Cannon_RotateToTarget_Base* rotate = nullptr;
  Cannon_Control_Base* control = nullptr;
};

// The builder sets none of these links, so they must have been found among the components of the
// object. The five parts were given to the rotate component only and still have to arrive in the
// data.
TEST_F(TurningTest, TheControlFindsItsSiblings) {
  EXPECT_EQ(control->cannonAttack.Get(), attack);
  EXPECT_EQ(control->cannonRotateToTarget.Get(), rotate);
  EXPECT_TRUE(control->cannonRanger);
  EXPECT_TRUE(control->cannonHellFire);
  EXPECT_EQ(data->objRotate.size(), 5u);
}

TEST_F(TurningTest, ATargetAheadInRangeIsAttackedEachFrame) {
  PlainTarget* enemy = MakeTarget(Vector3(0, 1.5f, 0));
  // Three attacks of 60 take 180, so 1000 keeps the target alive for the whole run.
  enemy->heart = 1000;
  Aim(enemy, 3);
  EXPECT_EQ(attack->attacks, 3);
  EXPECT_EQ(data->GetObjTarget(), enemy->gameObject) << "kept while aligned and in range";
  EXPECT_FLOAT_EQ(enemy->damageTaken, 3 * 60.0f);
  enemy->heart = 0;
  Aim(enemy);
  EXPECT_EQ(attack->attacks, 3) << "a dead target is not attacked";
  EXPECT_FALSE(data->GetObjTarget());
}

TEST_F(TurningTest, NoTurningAndNoAttackWhilePaused) {
  PlainTarget* enemy = MakeTarget(Vector3(1.5f, 0, 0));
  engine::Time::SetTimeScale(0.0f);
  // At the normal time scale ten frames would turn the part by about 18 degrees towards this
  // target.
  Aim(enemy, 10);
  EXPECT_NEAR(Heading(), 0.0f, 1e-3f);
  EXPECT_EQ(attack->attacks, 0);
  EXPECT_EQ(attack->stops, 0);
  // The time scale is global and would carry over into the next test. The checks above use EXPECT,
  // which lets the test go on to this line after a failure.
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(TurningTest, RangeBands) {
  // Attack range 1.86, turning range 4.86.
  PlainTarget* justOut = MakeTarget(Vector3(2.36f, 0, 0));
  // At 2.36 the target lies between the two ranges, so the turret finishes its quarter turn
  // without ever attacking.
  Aim(justOut, 60);
  EXPECT_NEAR(Heading(), 270.0f, 1e-2f) << "turned to";
  EXPECT_EQ(attack->attacks, 0) << "but not attacked";
  EXPECT_FALSE(data->GetObjTarget()) << "a target not attacked is cleared";

  PlainTarget* farOut = MakeTarget(Vector3(-5.36f, 0, 0));
  // The second target is on the opposite side, so even one frame of turning would move the heading
  // away from 270. The count of stops is compared with its value here because the first target may
  // already have raised it.
  int stopsBefore = attack->stops;
  Aim(farOut, 30);
  EXPECT_NEAR(Heading(), 270.0f, 1e-2f) << "beyond the turning range: ignored";
  EXPECT_EQ(attack->stops, stopsBefore);
}

TEST_F(TurningTest, TurningAtItsSpeedThenAligned) {
  PlainTarget* enemy = MakeTarget(Vector3(1.0f, 0, 0));
  Aim(enemy, 10);
  EXPECT_EQ(attack->attacks, 0);
  float h = Heading();
  // The turret goes the short way, from 0 down towards -90, which reads as 360 - 18.37 = 341.63
  // after ten frames. Until it is aligned there is no attack.
  EXPECT_NEAR(h, 360.0f - 10 * 90.0f / 49.0f, 0.05f);
  Aim(enemy, 60);
  EXPECT_GT(attack->attacks, 0);
  EXPECT_NEAR(Heading(), 270.0f, 1e-2f);
  // angleOld keeps the signed angle, so the same direction is -90 here and 270 in the heading.
  EXPECT_NEAR(data->angleOld, -90.0f, 1e-2f);
}

TEST_F(TurningTest, WithoutTurningAnyTargetInRangeIsAttacked) {
  // From here on alignment is no longer needed. The target at 1.5 is attacked although it is 180
  // degrees behind the turret.
  control->SetNotRotateTarget();
  PlainTarget* behind = MakeTarget(Vector3(0, -1.5f, 0));
  Aim(behind, 2);
  EXPECT_EQ(attack->attacks, 2);
  EXPECT_NEAR(Heading(), 0.0f, 1e-3f);
  // At 2.5 the target is within the turning range but beyond the attack range. With turning off
  // that is of no use, so the target is cleared and none is kept to aim at.
  PlainTarget* out = MakeTarget(Vector3(0, -2.5f, 0));
  Aim(out);
  EXPECT_EQ(attack->attacks, 2);
  EXPECT_FALSE(data->GetObjTarget());
  EXPECT_FALSE(rotate->objTargetRotate);
}

TEST_F(TurningTest, AnEnemyWallInTheLineBecomesTheTarget) {
  PlainTarget* enemy = MakeTarget(Vector3(0, 1.5f, 0), "Enemy");
  PlainTarget* wall = MakeTarget(Vector3(0, 0.8f, 0), "Wall");
  // The layer is what marks this object as a wall. Its box, 0.2 high around y = 0.8, crosses the
  // line from the tower to the enemy at 1.5.
  wall->gameObject->SetLayer(game::Static_Function::GetNameToLayer(game::TypeLayer::WallEnemy));
  wall->gameObject->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(1.0f, 0.2f));
  Aim(enemy);
  EXPECT_EQ(attack->attacks, 1);
  EXPECT_EQ(data->GetObjTarget(), wall->gameObject);
  EXPECT_EQ(rotate->objTargetRotate, enemy->gameObject) << "the turret keeps aiming at the enemy";
  // The full damage lands on the wall, so the swap has to happen before the attack is called.
  EXPECT_FLOAT_EQ(wall->damageTaken, 60.0f);
  EXPECT_FLOAT_EQ(enemy->damageTaken, 0.0f);
}

// Upgrade and relocation skip the step without a stop call, while a lock calls StopAttack and
// drops the target. The target is straight ahead and in range, so only these states hold the
// attack back.
TEST_F(TurningTest, UpgradeRelocationAndLockStopTheTower) {
  PlainTarget* enemy = MakeTarget(Vector3(0, 1.5f, 0));
  data->SetIsUpLeveling(true);
  Aim(enemy, 2);
  data->SetIsUpLeveling(false);
  data->isChangePosition = true;
  Aim(enemy, 2);
  data->isChangePosition = false;
  EXPECT_EQ(attack->attacks, 0);
  EXPECT_EQ(attack->stops, 0);
  data->LockThis();
  Aim(enemy);
  EXPECT_EQ(attack->attacks, 0);
  EXPECT_EQ(attack->stops, 1);
  EXPECT_FALSE(data->GetObjTarget());
}

TEST_F(TurningTest, TheNewLevelsTurningPartTakesTheLastHeading) {
  PlainTarget* enemy = MakeTarget(Vector3(-1.0f, 0, 0));
  Aim(enemy, 60);
  EXPECT_NEAR(data->angleOld, 90.0f, 1e-2f);
  // Each level has its own turning part, and the one for level 1 has not turned yet. Without the
  // hand-over of angleOld in WhenLevelUp the turret would jump back to 0 on an upgrade.
  data->UpLevelCannon();
  EXPECT_NEAR(Heading(), 0.0f, 1e-3f) << "level 1's part before the hand-over";
  rotate->WhenLevelUp();
  EXPECT_NEAR(Heading(), 90.0f, 1e-2f);
}

TEST_F(TurningTest, RangeCircleScaleAndColour) {
  Cannon_Ranger_Base* ranger = tower->GetComponent<Cannon_Ranger_Base>();
  // Changing the colour also shows the circle, which the builder left inactive. Its scale on both
  // axes is the attack range itself, 1.86.
  control->ChangColorRanger(game::TypeColorRanger::red);
  EXPECT_TRUE(ranger->objRanger->ActiveSelf());
  EXPECT_FLOAT_EQ(ranger->objRanger->transform->LocalScale().x, 1.86f);
  EXPECT_FLOAT_EQ(ranger->objRanger->transform->LocalScale().y, 1.86f);
  auto* sprite = ranger->objRanger->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(sprite->GetColor(), ranger->color[1]);
  control->ChangColorRanger(game::TypeColorRanger::white);
  EXPECT_EQ(sprite->GetColor(), ranger->color[0]);
  control->StopAttackOffRanger(true);
  EXPECT_FALSE(ranger->objRanger->ActiveSelf());
}

// No frame runs in this test, so a target can be lost only through the orders themselves. That is
// why it is set again before the terrain order.
TEST_F(TurningTest, ThePanelsOrdersGoThroughTheControl) {
  PlainTarget* enemy = MakeTarget(Vector3(0, 1.5f, 0));
  data->SetObjTarget(enemy->gameObject);
  control->ChooseTarget(game::TypeTarget::TargetStrong);
  EXPECT_EQ(data->GetTypeTargetAttack(), game::TypeTarget::TargetStrong);
  EXPECT_FALSE(data->GetObjTarget()) << "a new mode drops the target";
  EXPECT_TRUE(control->GetTypetrrainCannonChoosed().isLand) << "the default terrain before any choice";
  data->SetObjTarget(enemy->gameObject);
  control->ChooseTargetNewTyterrain({false, true, false});
  EXPECT_FALSE(data->GetObjTarget());
  EXPECT_TRUE(control->GetTypetrrainCannonChoosed().isSea);
  EXPECT_FALSE(control->GetTypetrrainCannonChoosed().isLand);
  data->SetIsUpLeveling(true);
  EXPECT_TRUE(control->IsUpLeveling());
  data->SetIsUpLeveling(false);

  control->ChooseHellFire();
  // The order is ignored at level 0, and the same call works after one upgrade.
  EXPECT_FALSE(data->isHellfiring) << "no boost at level 0";
  data->UpLevelCannon();
  control->ChooseHellFire();
  EXPECT_TRUE(data->isHellfiring);
  // The automatic order is a toggle, so the second call switches it off again.
  control->ChooseAutoHellFire();
  EXPECT_TRUE(data->GetIsAutoHellFire());
  control->ChooseAutoHellFire();
  EXPECT_FALSE(data->GetIsAutoHellFire());
}

TEST_F(TurningTest, AutomaticHellfireStartsFromLevelOneAtTheNextAttackStep) {
  data->SetAutoHellfire(true);
  PlainTarget* enemy = MakeTarget(Vector3(0, 1.5f, 0));
  // Health this large outlasts both normal and boosted hits, so the attack steps go on.
  enemy->heart = 1e9f;
  Aim(enemy, 2);
  EXPECT_FALSE(data->isHellfiring) << "no boost at level 0";
  data->UpLevelCannon();
  // The fresh part of level 1 stands at heading 0 and already faces the target, so a single frame
  // reaches the attack step and starts the boost.
  Aim(enemy);
  EXPECT_TRUE(data->isHellfiring);
  EXPECT_FLOAT_EQ(data->TimeHoldHellFire, 99.0f);
  EXPECT_FLOAT_EQ(data->GetPersentHellFire(), 0.0f);
}

}  // namespace
