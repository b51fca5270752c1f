/*
 * Checks the attack helpers that towers share: a burst clock, a stretching beam and a rocket
 * volley drawn from a pool. Each helper is handed callbacks that write into local variables of the
 * test, which then attacks, runs frames and compares the record with the expected times, counts or
 * points. The callbacks hold references, so those locals have to outlive the last attack or flight
 * that can call them. The random volley is predicted by seeding the generator twice with the same
 * number.
 */
#include <string>
#include <vector>

#include "TowerWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/towers/shared/AttackLazeParent.h"
#include "game/towers/shared/AttackMachineGunParent.h"
#include "game/towers/shared/AttackTypeRocketHero.h"
#include "game/towers/shared/RocketMove.h"

using engine::GameObject;
using engine::Handle;
using engine::Vector3;
using game::AttackLazeParent;
using game::AttackMachineGunParent;
using game::AttackTypeRocketHero;
using game::RocketMove;
using game::TypePosTarget;

namespace {

class SharedAttacksTest : public TowerWorld {
 protected:
  // The frame length used in the timing bounds. A shot due after a time t comes on the first frame
  // past it, so a gap may exceed t by up to one frame; the extra 1e-4 absorbs float rounding.
  static float Dt() { return 1.0f / 49.0f; }

  // Shot times of a burst clock attacking every frame for the given frames.
  std::vector<float> Run(AttackMachineGunParent* gun, int frames, std::vector<float>& shots) {
    // Attack() is asked for on each frame and the gun decides whether a shot is due. The returned
    // vector is a copy; the callers read the one they passed in.
    for (int i = 0; i < frames; ++i) {
      gun->Attack();
      Frame();
    }
    return shots;
  }

  AttackMachineGunParent* MakeGun(float pause, std::vector<float> gaps, std::vector<float>& shots, int& waits,
                                  int& reloads) {
    GameObject* obj = GameObject::Create("Gun");
    AttackMachineGunParent* gun = obj->AddComponent<AttackMachineGunParent>();
    // A list of n gaps makes bursts of n + 1 shots: {0.1, 0.1} gives three, an empty list single
    // shots. The pause follows the last shot of a burst.
    gun->SetUp(
        pause, [&shots] { shots.push_back(engine::Time::GameTime()); }, [&waits] { ++waits; },
        [&reloads] { ++reloads; }, std::move(gaps));
    return gun;
  }
};

TEST_F(SharedAttacksTest, BurstTimelineOfThreeShotsThenAPause) {
  std::vector<float> shots;
  int waits = 0, reloads = 0;
  AttackMachineGunParent* gun = MakeGun(2.0f, {0.1f, 0.1f}, shots, waits, reloads);
  // Five seconds of frames. A burst with its pause takes a little over 2.2 seconds, so at least
  // two whole bursts fit, which the check for six shots relies on.
  Run(gun, 49 * 5, shots);
  ASSERT_GE(shots.size(), 6u);
  EXPECT_LE(shots[0], Dt() + 1e-4f) << "the first frame after 0";
  // Steps from burst to burst and leaves out an incomplete last one: with 7 shots it visits 0 and
  // 3 but not 6. The pause after a burst is measured only if a next shot was recorded.
  for (size_t burst = 0; burst + 2 < shots.size(); burst += 3) {
    SCOPED_TRACE(burst);
    EXPECT_GT(shots[burst + 1] - shots[burst], 0.1f);
    EXPECT_LE(shots[burst + 1] - shots[burst], 0.1f + Dt() + 1e-4f);
    EXPECT_GT(shots[burst + 2] - shots[burst + 1], 0.1f);
    EXPECT_LE(shots[burst + 2] - shots[burst + 1], 0.1f + Dt() + 1e-4f);
    if (burst + 3 < shots.size()) {
      EXPECT_GT(shots[burst + 3] - shots[burst + 2], 2.0f) << "none during the pause";
      EXPECT_LE(shots[burst + 3] - shots[burst + 2], 2.0f + Dt() + 1e-4f);
    }
  }
  EXPECT_GT(reloads, 0);
  EXPECT_GT(waits, reloads) << "the wait also runs between the shots of a burst";
}

TEST_F(SharedAttacksTest, EmptyGapsFireSingleShotsAndAStopFiresAtOnce) {
  std::vector<float> shots;
  int waits = 0, reloads = 0;
  AttackMachineGunParent* gun = MakeGun(0.5f, {}, shots, waits, reloads);
  // Sixty frames are about 1.2 seconds, with shots near 0, 0.5 and 1.0. The following frame
  // therefore falls inside a pause, as the next check needs.
  Run(gun, 60, shots);
  ASSERT_GE(shots.size(), 2u);
  EXPECT_GT(shots[1] - shots[0], 0.5f);
  EXPECT_LE(shots[1] - shots[0], 0.5f + Dt() + 1e-4f);

  size_t before = shots.size();
  Run(gun, 1, shots);
  EXPECT_EQ(shots.size(), before) << "still pausing";
  gun->StopAttack();
  Run(gun, 1, shots);
  EXPECT_EQ(shots.size(), before + 1) << "after a stop the next attack fires";
}

TEST_F(SharedAttacksTest, ABeamStretchesToALiveTargetAndVanishesWithIt) {
  GameObject* owner = GameObject::Create("Owner");
  GameObject* beam = GameObject::Create("Beam");
  beam->transform->SetParent(owner->transform, false);
  beam->SetActive(false);
  AttackLazeParent* laze = owner->AddComponent<AttackLazeParent>();
  int hits = 0;
  laze->SetUp(game::Bullet{beam, 0.5f}, [&hits] { ++hits; });
  PlainTarget* enemy = MakeTarget(Vector3(0, 3, 0));

  laze->Attack(enemy->gameObject);
  EXPECT_TRUE(beam->ActiveSelf());
  EXPECT_FLOAT_EQ(beam->transform->LocalScale().y, 6.0f) << "3 units at half a unit per scale";
  EXPECT_EQ(hits, 1);

  // A target in a tunnel has to hide the beam and leave the hit count at 1, although it is still
  // alive.
  enemy->inTunnel = true;
  laze->Attack(enemy->gameObject);
  EXPECT_FALSE(beam->ActiveSelf());
  EXPECT_EQ(hits, 1) << "no damage action on a target gone into a tunnel";

  enemy->inTunnel = false;
  // Back in the open the target is hit again, which makes 2. The attack after its heart drops to 0
  // must hide the beam and keep the count there.
  laze->Attack(enemy->gameObject);
  enemy->heart = 0;
  laze->Attack(enemy->gameObject);
  EXPECT_FALSE(beam->ActiveSelf());
  EXPECT_EQ(hits, 2);
}

class VolleyTest : public SharedAttacksTest {
 protected:
  AttackTypeRocketHero* MakeLauncher(int pool) {
    GameObject* obj = GameObject::Create("Launcher");
    obj->transform->SetPosition(Vector3(0, -2, 0));
    AttackTypeRocketHero* launcher = obj->AddComponent<AttackTypeRocketHero>();
    for (int i = 0; i < pool; ++i) {
      GameObject* r = GameObject::Create("Rocket" + std::to_string(i));
      // Pooled rockets start hidden. The vector of the fixture keeps them in the launcher's order,
      // so rockets[i] is the rocket at pool index i.
      r->SetActive(false);
      RocketMove* rocket = r->AddComponent<RocketMove>();
      rocket->typeMoveRocket = game::TypeMoveRocket::speedNotChange;
      rocket->speedMove = 50;
      launcher->arrRockMoveScript.push_back(rocket);
      rockets.push_back(rocket);
    }
    return launcher;
  }
  std::vector<RocketMove*> rockets;
};

TEST_F(VolleyTest, ShiftsAddUpOverTheVolleyAndRocketsExplodeAtTheLastPoint) {
  AttackTypeRocketHero* launcher = MakeLauncher(3);
  engine::Random::Seed(7);
  std::vector<Vector3> expected;
  Vector3 p(1, 2, 0);
  for (int i = 0; i < 3; ++i) {
    // Each draw gets its own statement because C++ does not fix the order in which constructor
    // arguments are evaluated. The prediction holds as long as the launcher draws x before y for
    // each rocket and nothing else draws in between.
    float dx = engine::Random::Range(-0.4f, 0.4f);
    float dy = engine::Random::Range(-0.4f, 0.4f);
    p = p + Vector3(dx, dy, 0);
    expected.push_back(p);
  }
  engine::Random::Seed(7);
  std::vector<Vector3> arrivals;
  launcher->AttackRocket(
      Vector3(1, 2, 0), 3, [&arrivals](Vector3 at) { arrivals.push_back(at); }, TypePosTarget::randomAroundPT, false);
  Frames(3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rockets[static_cast<size_t>(i)]->pMouse, expected[static_cast<size_t>(i)]);
    EXPECT_TRUE(rockets[static_cast<size_t>(i)]->gameObject->ActiveSelf());
    EXPECT_FALSE(rockets[static_cast<size_t>(i)]->transform->Parent()) << "detached from the launcher";
  }
  Frames(300);
  ASSERT_EQ(arrivals.size(), 3u);
  // The rockets fly to different points, yet the callback receives the last shifted point on each
  // of the three arrivals.
  for (const Vector3& at : arrivals) EXPECT_EQ(at, expected[2]);
  for (RocketMove* r : rockets) EXPECT_FALSE(r->gameObject->ActiveSelf()) << "hidden on arrival";
}

TEST_F(VolleyTest, AVolleyLargerThanThePoolRestartsFlyingRockets) {
  AttackTypeRocketHero* launcher = MakeLauncher(2);
  int arrivals = 0;
  // Three shots from a pool of two use rockets 0, 1 and 0 again, which leaves indexRocket at 1.
  // The third shot takes rocket 0 out of its first flight, so two arrivals remain.
  launcher->AttackRocket(
      Vector3(0, 3, 0), 3, [&arrivals](Vector3) { ++arrivals; }, TypePosTarget::exactly, false,
      std::vector<Vector3>{Vector3(5, 5, 0)});
  Frames(1);
  EXPECT_NEAR(rockets[0]->transform->Position().x, 5.0f, 0.1f) << "from the given launch point";
  Frames(2);
  EXPECT_EQ(launcher->indexRocket, 1);
  Frames(400);
  EXPECT_EQ(arrivals, 2) << "the first flight of the restarted rocket never arrives";
}

TEST_F(VolleyTest, LaunchObjectsStayInUseAndTheTrailFadesAfterTheFlight) {
  AttackTypeRocketHero* launcher = MakeLauncher(1);
  GameObject* pad = GameObject::Create("Pad");
  pad->transform->SetPosition(Vector3(-4, 0, 0));
  GameObject* trail = GameObject::Create("Trail");
  rockets[0]->objEfx = trail;
  launcher->AttackRocket(Vector3(-4, 1, 0), 1, nullptr, TypePosTarget::exactly, true,
                         std::vector<Handle<engine::Transform>>{pad->transform});
  // Checked without running a frame, so the trail has to be attached and shown by the call itself.
  EXPECT_EQ(trail->transform->Parent(), rockets[0]->transform);
  EXPECT_TRUE(trail->ActiveSelf());
  // Sixty frames are about 1.2 seconds. The first check must fall within the second after the
  // flight ends and the later one beyond it, so a change of speed or distance can move this
  // window.
  Frames(60);
  EXPECT_FALSE(trail->transform->Parent()) << "left where the flight ended";
  EXPECT_TRUE(trail->ActiveSelf());
  Frames(60);
  EXPECT_FALSE(trail->ActiveSelf()) << "hidden a second later";

  // No launch objects are passed this time. The launcher itself stands at x 0, so a rocket near x
  // -4 must have started from the pad of the first volley.
  launcher->AttackRocket(Vector3(-4, 2, 0), 1, nullptr, TypePosTarget::exactly, false);
  Frames(1);
  EXPECT_NEAR(rockets[0]->transform->Position().x, -4.0f, 0.1f) << "the launch objects given before";
}

TEST_F(VolleyTest, AnEmptyPoolDropsTheVolley) {
  AttackTypeRocketHero* launcher = MakeLauncher(0);
  std::vector<std::string> warnings;
  const int id = engine::Log::AddListener([&warnings](const std::string& m, const std::string&, engine::LogKind kind) {
    if (kind == engine::LogKind::Warning) warnings.push_back(m);
  });
  int arrivals = 0;
  launcher->AttackRocket(
      Vector3(0, 3, 0), 3, [&arrivals](Vector3) { ++arrivals; }, TypePosTarget::exactly, false);
  Frames(10);
  // The listener writes into a local vector, so it is removed before the ASSERT below, which may
  // leave the test early.
  engine::Log::RemoveListener(id);
  EXPECT_EQ(arrivals, 0);
  ASSERT_EQ(warnings.size(), 1u) << "one line for the dropped volley";
  EXPECT_NE(warnings[0].find("no rockets in the pool"), std::string::npos) << warnings[0];
  // The launcher is not left broken: a rocket given later flies the next volley.
  GameObject* r = GameObject::Create("LateRocket");
  r->SetActive(false);
  RocketMove* rocket = r->AddComponent<RocketMove>();
  rocket->typeMoveRocket = game::TypeMoveRocket::speedNotChange;
  rocket->speedMove = 50;
  launcher->arrRockMoveScript.push_back(rocket);
  launcher->AttackRocket(
      Vector3(0, 3, 0), 1, [&arrivals](Vector3) { ++arrivals; }, TypePosTarget::exactly, false);
  Frames(300);
  EXPECT_EQ(arrivals, 1);
}

}  // namespace
