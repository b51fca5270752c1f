#include <cmath>
#include <set>
#include <vector>

#include "BossWorld.h"
#include "engine/animation/Animator.h"
#include "game/enemies/bosses/Bullet_Boss54_CheckTarget.h"
#include "game/enemies/bosses/Enemy_Boss54.h"
#include "game/presentation/effects/shake/VibrateCamera.h"

namespace {

using game::Bullet_Boss54_CheckTarget;
using game::BossTemplates::kBossMap54Path;
using game::BossTemplates::kBullet54Path;
using game::BossTemplates::kBullet54Tag;

class Boss54Test : public BossWorld {
 protected:
  std::vector<engine::GameObject*> Bullets() { return engine::Engine::FindGameObjectsWithTag(kBullet54Tag); }
  Bullet_Boss54_CheckTarget* MakeBullet(engine::Vector3 at, engine::Vector3 drift) {
    engine::GameObject* obj = engine::Engine::Instantiate(kBullet54Path, at);
    auto* b = obj->GetComponent<Bullet_Boss54_CheckTarget>();
    b->direcMove = drift;
    return b;
  }
};

struct DriftCase {
  int x, y;
  float wantX, wantY;
};

// Two draws of -5 to 4 make the drift; toward the lower left (or nowhere) it goes straight up.
TEST_F(Boss54Test, DriftDirectionsNeverLeadToTheLowerLeft) {
  const std::vector<DriftCase> cases = {
      {-3, -4, 0, 1},
      {4, -4, 0.7071f, -0.7071f},
      {0, 0, 0, 1},
      {-5, 4, -0.7809f, 0.6247f},
      {0, -5, 0, 1},
      {-5, 0, 0, 1},
      {1, -5, 0.1961f, -0.9806f},
      {0, 3, 0, 1},
      {4, 0, 1, 0},
  };
  for (const DriftCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    const engine::Vector3 d = Bullet_Boss54_CheckTarget::DriftDirection(c.x, c.y);
    EXPECT_NEAR(d.x, c.wantX, 1e-3f);
    EXPECT_NEAR(d.y, c.wantY, 1e-3f);
  }
  // The draws themselves stay within -5 to 4.
  for (int i = 0; i < 200; ++i) {
    auto* b = MakeBullet({0, 0, 0}, {});
    b->Shot();
    EXPECT_FALSE(b->direcMove.x <= 0.1f && b->direcMove.y <= 0.1f);
    EXPECT_NEAR(b->direcMove.Magnitude(), 1, 1e-4f);
    engine::Engine::Destroy(b->gameObject);
  }
}

// The boss appears 5 s after it starts; 10 s and a frame later it releases its first
// bullet, then one every 4 to 9 whole seconds and a frame, each from a launch point.
TEST_F(Boss54Test, ReleasesTheFirstBulletFifteenSecondsInThenWholeSecondGaps) {
  MakeCamera()->gameObject->AddComponent<game::VibrateCamera>();
  engine::GameObject* boss = engine::Engine::Instantiate(kBossMap54Path);
  auto* attack = boss->GetComponent<game::EnemyBoss54::Enemy_Boss54_Attack>();
  ASSERT_EQ(attack->lisPosAppearBullet.size(), 3u);
  std::set<engine::Vector3, bool (*)(const engine::Vector3&, const engine::Vector3&)> ports(
      [](const engine::Vector3& a, const engine::Vector3& b) { return a.x < b.x - 1e-4f; });
  for (const auto& p : attack->lisPosAppearBullet) ports.insert(p->Position());

  Frame();
  const double start = Now();
  auto* ani = boss->GetComponent<engine::Animator>();
  EXPECT_FALSE(ani->Enabled());
  std::vector<double> releases;
  std::set<int> seen;
  while (Now() - start < 60) {
    Frame();
    for (engine::GameObject* b : Bullets()) {
      if (!seen.insert(b->InstanceId()).second) continue;
      releases.push_back(Now() - start);
      EXPECT_TRUE(ports.count(b->transform->Position()) == 1) << "starts at a launch point";
    }
    if (std::fabs(Now() - start - 5.5) < 0.5 * engine::Engine::kFrameSeconds) {
      EXPECT_TRUE(ani->Enabled()) << "appeared at 5 s";
      EXPECT_EQ(game::VibrateCamera::timeVibrate, 80) << "its roar shakes the camera 80 steps";
    }
  }
  ASSERT_GE(releases.size(), 5u);
  const double frame = engine::Engine::kFrameSeconds;
  EXPECT_NEAR(releases[0], 15 + frame, 2.5 * frame);
  for (size_t i = 1; i < releases.size(); ++i) {
    const double gap = releases[i] - releases[i - 1];
    const double whole = std::round(gap - frame);
    EXPECT_GE(whole, 4);
    EXPECT_LE(whole, 9);
    EXPECT_NEAR(gap, whole + frame, 1.5 * frame) << "gap " << i;
  }
}

// Within 3 of a tower the bullet locks on; it turns and chases it at speed 2 and hits it
// for 1000, then is gone.
TEST_F(Boss54Test, LocksWithinThreeChasesAndHits) {
  MakeCamera();
  PlainTarget* far = MakeTower({3.05f, 0, 0}, "Far");
  auto* b = MakeBullet({0, 0, 0}, {0, 1, 0});
  Frame();
  EXPECT_FALSE(b->target) << "3.05 away is out of range";
  EXPECT_NEAR(b->transform->Position().y, engine::Engine::kFrameSeconds, 1e-4f) << "drifts at speed 1";
  b->transform->SetPosition({0.1f, 0, 0});
  Frame();
  ASSERT_TRUE(b->target);
  EXPECT_EQ(b->target.Get(), far->gameObject);
  engine::Handle<engine::GameObject> bullet(b->gameObject);
  float lastDistance = 10;
  for (int f = 0; f < 49 * 6 && bullet; ++f) {
    const float d = engine::Vector3::Distance(bullet->transform->Position(), far->transform->Position());
    if (f > 49) {
      EXPECT_LT(d, lastDistance) << "closes in once turned";
    }
    lastDistance = d;
    Frame();
  }
  EXPECT_FALSE(bullet) << "destroyed at the hit";
  EXPECT_FLOAT_EQ(far->damageTaken, 1000);
}

// Any tower or hero within 0.05 is hit, whichever the bullet chases.
TEST_F(Boss54Test, HitsATowerThatIsNotItsTarget) {
  MakeCamera();
  PlainTarget* chased = MakeTower({0, 2.5f, 0}, "Chased");
  PlainTarget* passed = MakeTower({0.03f, 0, 0}, "Passed");
  auto* b = MakeBullet({0, 0, 0}, {0, 1, 0});
  b->target = chased->gameObject;
  engine::Handle<engine::GameObject> bullet(b->gameObject);
  Frame();
  EXPECT_FALSE(bullet);
  EXPECT_FLOAT_EQ(passed->damageTaken, 1000);
  EXPECT_FLOAT_EQ(chased->damageTaken, 0);
}

// A switched-off target is still chased until another tower comes within 3.
TEST_F(Boss54Test, ASwitchedOffTargetIsChasedUntilAnotherComesNear) {
  MakeCamera();
  PlainTarget* first = MakeTower({0, 2.0f, 0}, "First");
  auto* b = MakeBullet({0, 0, 0}, {1, 0, 0});
  Frame();
  ASSERT_EQ(b->target.Get(), first->gameObject);
  first->gameObject->SetActive(false);
  const float before = b->transform->Position().y;
  Frames(20);
  EXPECT_EQ(b->target.Get(), first->gameObject);
  EXPECT_GT(b->transform->Position().y, before) << "still flying toward it";
  PlainTarget* second = MakeTower(b->transform->Position() + engine::Vector3(-2.5f, 0, 0), "Second");
  Frame();
  EXPECT_EQ(b->target.Get(), second->gameObject);
}

// Once out of every camera's view a bullet is destroyed; in view it stays.
TEST_F(Boss54Test, DestroyedOutOfEveryView) {
  engine::Camera* cam = MakeCamera();
  const float top = cam->OrthographicSize();
  auto* leaving = MakeBullet({0, top - 0.05f, 0}, {0, 1, 0});
  auto* staying = MakeBullet({0, 0, 0}, {0, 1, 0});
  engine::Handle<engine::GameObject> l(leaving->gameObject), s(staying->gameObject);
  Frame();
  EXPECT_TRUE(l);
  Frames(49 / 2);
  EXPECT_FALSE(l) << "left the view";
  EXPECT_TRUE(s);
}

// On the map screen the boss switches itself off and never releases anything.
TEST_F(Boss54Test, OnTheMapScreenItSwitchesItselfOff) {
  static engine::Handle<engine::GameObject> boss;
  engine::Engine::RegisterScene("ChooseMap", [] {
    MakeCamera();
    boss = engine::Engine::Instantiate(kBossMap54Path);
  });
  World().LoadSceneImmediately("ChooseMap");
  Frame();
  ASSERT_TRUE(boss);
  EXPECT_FALSE(boss->ActiveSelf());
  Frames(49 * 20);
  EXPECT_TRUE(Bullets().empty());
}

}  // namespace
