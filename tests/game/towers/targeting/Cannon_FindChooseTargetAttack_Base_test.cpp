/*
 * Places enemies at known points around a tower at the origin and checks which one the chooser
 * writes into the tower's data. The tower comes from a registered template and carries data,
 * control, a counting attack and the chooser, so a target travels from chooser to data and the
 * tests read it back there. Most tests let a frame run the choice; the ones on modes and on the
 * end of an upgrade call the chooser directly. A valid target is kept, so a test that wants a
 * fresh choice has to clear or spoil the old one first.
 */
#include "game/towers/targeting/Cannon_FindChooseTargetAttack_Base.h"

#include "TowerWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/towers/attacks/Cannon_Attack_Base.h"
#include "game/towers/control/Cannon_Control_Base.h"
#include "game/towers/unit/Cannon_Data_InObj.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using game::TypeTarget;
using namespace game::Cannon;

namespace {

// Attack does nothing here, so no enemy loses health through the tower and the health values a
// test sets stay as written.
class StopCounter : public Cannon_Attack_Base {
 public:
  void Attack() override {}
  void StopAttack() override { ++stops; }
  int stops = 0;
};

void BuildChooser(GameObject& root) {
  root.AddComponent<Cannon_Data_InObj>()->indexCannonToGetData = 1;  // range 1.86, turning 4.86
  root.AddComponent<Cannon_Control_Base>();
  root.AddComponent<StopCounter>();
  root.AddComponent<Cannon_FindChooseTargetAttack_Base>();
}

class TargetChoiceTest : public TowerWorld {
 protected:
  // The base world must be set up before the template is registered and instantiated. Appear and
  // SetRangerShotStart are then called by hand, and one frame passes with no enemy present, so
  // tests begin without a target.
  void SetUp() override {
    TowerWorld::SetUp();
    engine::Engine::RegisterTemplate("Test/Chooser", BuildChooser);
    GameObject* tower = engine::Engine::Instantiate("Test/Chooser", Vector3(0, 0, 0));
    data = tower->GetComponent<Cannon_Data_InObj>();
    attack = tower->GetComponent<StopCounter>();
    chooser = tower->GetComponent<Cannon_FindChooseTargetAttack_Base>();
    attack->Appear();
    data->SetRangerShotStart();
    Frame();
  }
  // An enemy heading along the given world direction (its x axis).
  PlainTarget* Walker(Vector3 pos, float headingDeg, const std::string& name = "Enemy") {
    // Heading 0 points along +x, 180 along -x and 270 along -y. An enemy at x = 3 with heading 0
    // walks away from the tower, while one at x = -3.5 with the same heading comes closer.
    PlainTarget* e = MakeEnemy(pos, game::TypeLayer::Enemy, name);
    e->transform->SetRotation(Quaternion::Euler(0, 0, headingDeg));
    return e;
  }
  GameObject* Target() const { return data->GetObjTarget().Get(); }

  Cannon_Data_InObj* data = nullptr;
  StopCounter* attack = nullptr;
  Cannon_FindChooseTargetAttack_Base* chooser = nullptr;
};

TEST_F(TargetChoiceTest, TheOuterRingTakesOnlyEnemiesComingCloser) {
  PlainTarget* away = Walker(Vector3(3, 0, 0), 0, "Away");  // +x, away from the tower
  Frame();
  EXPECT_FALSE(Target()) << "walking away in the outer ring";
  PlainTarget* toward = Walker(Vector3(-3.5f, 0, 0), 0, "Toward");
  Frame();
  EXPECT_EQ(Target(), toward->gameObject);
  // With the target cleared and Toward dead, Away is the only candidate left. Its heading is
  // unchanged, but 1.5 is inside the attack range of 1.86, where 3 was in the ring up to 4.86.
  data->SetObjTarget(nullptr);
  toward->heart = 0;
  away->transform->SetPosition(Vector3(1.5f, 0, 0));
  Frame();
  EXPECT_EQ(Target(), away->gameObject) << "inside the attack range its heading no longer matters";
}

TEST_F(TargetChoiceTest, TheHeadingTestFollowsAMirroredEnemy) {
  PlainTarget* mirrored = Walker(Vector3(3, 0, 0), 0);
  // The rotation stays 0, so a test reading only the angle would take this enemy for one walking
  // away. The heading has to come from the transformed axis, which includes the scale.
  mirrored->transform->SetLocalScale(Vector3(-1, 1, 1));  // drawn flipped: its x axis points at the tower
  Frame();
  EXPECT_EQ(Target(), mirrored->gameObject);
}

// Candidates come from the attack range first, and the outer ring counts only if that finds
// nothing. The flyer at distance 1 fills the first query and is then rejected by terrain, with no
// second look at the ring.
TEST_F(TargetChoiceTest, TheFirstQueryDecidesAlone) {
  PlainTarget* flyer = Walker(Vector3(1, 0, 0), 180, "Flyer");
  flyer->terrain = {false, false, true};
  PlainTarget* ground = Walker(Vector3(-3, 0, 0), 0, "Ground");
  Frames(3);
  EXPECT_FALSE(Target()) << "a flyer in the attack range hides the ground enemy in the ring";
  flyer->gameObject->SetActive(false);
  Frame();
  EXPECT_EQ(Target(), ground->gameObject);
}

// Away1 and Away2 follow one another in the list. A loop that removes an entry and still steps its
// index forward would skip the second, so the list must end with Good alone.
TEST_F(TargetChoiceTest, TwoFailingCandidatesSideBySideAreBothDropped) {
  Walker(Vector3(2.5f, 0, 0), 0, "Away1");
  Walker(Vector3(2.6f, 0, 0), 0, "Away2");
  PlainTarget* good = Walker(Vector3(-4, 0, 0), 0, "Good");
  Frame();
  EXPECT_EQ(Target(), good->gameObject);
  ASSERT_EQ(chooser->ListEnemyCollider.size(), 1u);
}

TEST_F(TargetChoiceTest, WithoutCandidatesTheAttackStopsEveryFrame) {
  int before = attack->stops;
  Frames(5);
  EXPECT_EQ(attack->stops - before, 5);
  EXPECT_FALSE(Target());
}

TEST_F(TargetChoiceTest, ALostTargetIsReplacedInTheSameFrame) {
  PlainTarget* first = Walker(Vector3(1, 0, 0), 180, "First");
  PlainTarget* second = Walker(Vector3(-1.5f, 0, 0), 0, "Second");
  Frame();
  EXPECT_EQ(Target(), first->gameObject);
  // StopAttack belongs to the choosing path, so an unchanged count over three frames shows that
  // the path was not entered.
  int stops = attack->stops;
  Frames(3);
  EXPECT_EQ(attack->stops, stops) << "a valid target: no new choice";
  // At 6 the first enemy is beyond the turning range of 4.86. The frame that drops it must also
  // pick Second at 1.5, leaving no frame without a target.
  first->transform->SetPosition(Vector3(6, 0, 0));
  Frame();
  EXPECT_EQ(Target(), second->gameObject);
  second->heart = 0;
  Frame();
  EXPECT_FALSE(Target());
}

// A and C tie at distance 1 and B stands at 1.2. By exit distance A has 1 and is barred, so C with
// 20 beats B with 50. Health 100 makes B the weakest and 300 makes A the strongest.
TEST_F(TargetChoiceTest, ModesAndTheExitRule) {
  PlainTarget* a = Walker(Vector3(1, 0, 0), 180, "A");
  PlainTarget* b = Walker(Vector3(-1.2f, 0, 0), 0, "B");
  PlainTarget* c = Walker(Vector3(0, 1, 0), 270, "C");  // as near as A: listed later
  a->heart = 300, b->heart = 100, c->heart = 200;
  a->distanWithExit = 1, b->distanWithExit = 50, c->distanWithExit = 20;
  struct Case {
    TypeTarget mode;
    PlainTarget* expected;
  };
  const Case cases[] = {{TypeTarget::TargetNearest, a},
                        {TypeTarget::TargetNearExitMost, c},
                        {TypeTarget::TargetWeak, b},
                        {TypeTarget::TargetStrong, a}};
  for (const Case& k : cases) {
    data->SetTypeTargetAttack(k.mode);
    chooser->ChoseNewTarget();
    SCOPED_TRACE(static_cast<int>(k.mode));
    EXPECT_EQ(Target(), k.expected->gameObject);
  }
  c->distanWithExit = 0;
  b->distanWithExit = 1;
  data->SetTypeTargetAttack(TypeTarget::TargetNearExitMost);
  // Cleared first, because otherwise the target left from the last case could be mistaken for a
  // new choice.
  data->SetObjTarget(nullptr);
  chooser->ChoseNewTarget();
  EXPECT_FALSE(Target()) << "one path point or fewer left: never chosen";
}

TEST_F(TargetChoiceTest, NoChoiceDuringAnUpgradeOrARelocation) {
  PlainTarget* enemy = Walker(Vector3(1, 0, 0), 180);
  data->SetIsUpLeveling(true);
  Frames(2);
  EXPECT_FALSE(Target());
  data->SetIsUpLeveling(false);
  data->isChangePosition = true;
  Frames(2);
  EXPECT_FALSE(Target());
  // The direct call picks at once, without a frame and with isChangePosition still set, so only
  // the per-frame choice is held back by that flag.
  chooser->FindNewTargetWhenUpFinish();
  EXPECT_EQ(Target(), enemy->gameObject);
}

TEST_F(TargetChoiceTest, TheTowersTerrainFilter) {
  PlainTarget* sea = Walker(Vector3(1, 0, 0), 180, "Sea");
  sea->terrain = {false, true, false};
  PlainTarget* land = Walker(Vector3(-1.2f, 0, 0), 0, "Land");
  data->SetTypeTerrain({false, true, false});
  Frame();
  EXPECT_EQ(Target(), sea->gameObject);
  data->SetTypeTerrain({true, false, false});
  // Sea would otherwise stay as a target already held. After clearing, Land at 1.2 wins although
  // Sea at 1 is nearer.
  data->SetObjTarget(nullptr);
  Frame();
  EXPECT_EQ(Target(), land->gameObject);
}

}  // namespace
