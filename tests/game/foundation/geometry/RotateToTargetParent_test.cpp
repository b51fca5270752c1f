#include "game/foundation/geometry/RotateToTargetParent.h"

#include <cmath>

#include "TestWorld.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

using engine::Engine;
using engine::GameObject;
using engine::Handle;
using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;
using game::RotateToTargetParent;

namespace {

// A turret turner as the battle units write them: one call a frame toward its target.
struct Turner : RotateToTargetParent {
  Handle<GameObject> target;
  float speedRotate = 90.0f;
  float angleOld = 0.0f;
  bool aligned = false;
  void Update() override { aligned = SmootRotation(gameObject, target, speedRotate, angleOld, true); }
};

class RotateToTargetParentTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Frame();  // a frame has passed, so the game-time step is 1/49 s
    turret = GameObject::Create("turret");
    turner = turret->AddComponent<Turner>();
    turner->SetEnabled(false);  // driven by hand unless a test lets it run
    above = GameObject::Create("above");
    above->transform->SetPosition({0, 5, 0});
  }
  float Heading() const { return turret->transform->EulerAngles().z; }
  void Face(float heading) { turret->transform->SetRotation(Quaternion::Euler(0, 0, heading)); }
  static float Off(float a, float b) { return std::fabs(Mathf::DeltaAngle(a, b)); }

  GameObject* turret = nullptr;
  Turner* turner = nullptr;
  GameObject* above = nullptr;
  const float dt = static_cast<float>(Engine::kFrameSeconds);
};

}  // namespace

// Toward an object the snap angle is 8 degrees; beyond it one frame turns at most
// speed x step and answers false, even when that step reaches the target heading.
TEST_F(RotateToTargetParentTest, SnapsWithinEightDegreesOfAnObject) {
  struct Case {
    float startHeading;
    float speed;
    bool aligned;
    float headingAfter;
  } cases[] = {
      {8.0f, 0.0f, true, 0.0f},       {-8.0f, 0.0f, true, 0.0f},
      {5.0f, 0.0f, true, 0.0f},       {8.1f, 0.0f, false, 8.1f},           // speed 0: nothing turns
      {8.1f, 49.0f, false, 7.1f},                                          // one degree in one frame
      {-30.0f, 49.0f, false, -29.0f}, {8.1f, 49.0f * 20.0f, false, 0.0f},  // reaches the heading, still not aligned
      {179.0f, 98.0f, false, 177.0f},                                      // the shorter way round
      {181.0f, 98.0f, false, 183.0f},
  };
  for (const auto& c : cases) {
    Face(c.startHeading);
    float angleOld = 123.0f;
    bool aligned = turner->SmootRotation(turret, above, c.speed, angleOld, false);
    EXPECT_EQ(aligned, c.aligned) << c.startHeading;
    EXPECT_NEAR(Off(Heading(), c.headingAfter), 0.0f, 1e-3f) << c.startHeading;
    EXPECT_NEAR(Off(angleOld, c.headingAfter), 0.0f, 1e-3f) << c.startHeading;
  }
  // After the step that reached the heading, the next call snaps.
  Face(8.1f);
  EXPECT_FALSE(turner->SmootRotation(turret, above, 49.0f * 20.0f, false));
  EXPECT_TRUE(turner->SmootRotation(turret, above, 0.0f, false));
}

TEST_F(RotateToTargetParentTest, SnapsWithinTwoDegreesOfAPoint) {
  const Vector3 right{5, 0, 0};  // heading -90
  struct Case {
    float startHeading;
    bool aligned;
  } cases[] = {{-92.0f, true}, {-88.0f, true}, {-90.0f, true}, {-92.5f, false}, {-87.5f, false}};
  for (const auto& c : cases) {
    Face(c.startHeading);
    EXPECT_EQ(turner->SmootRotation(turret, right, 0.0f), c.aligned) << c.startHeading;
    if (c.aligned)
      EXPECT_NEAR(Heading(), 270.0f, 1e-3f);
    else
      EXPECT_NEAR(Off(Heading(), c.startHeading), 0.0f, 1e-3f);
  }
  Face(0.0f);
  EXPECT_FALSE(turner->SmootRotation(turret, right, 49.0f * 45.0f));
  EXPECT_NEAR(Heading(), 315.0f, 1e-2f);  // 45 degrees clockwise
}

TEST_F(RotateToTargetParentTest, RefusedWhenTheTargetIsMissing) {
  Face(30.0f);
  float angleOld = 0.0f;
  Handle<GameObject> target(above);
  Engine::Destroy(above);
  EXPECT_FALSE(turner->SmootRotation(turret, target, 1000.0f, angleOld, true));
  EXPECT_NEAR(Heading(), 30.0f, 1e-3f);
  EXPECT_NEAR(angleOld, 30.0f, 1e-3f);
  // Without the wall check a missing target cannot be faced either.
  angleOld = 0.0f;
  EXPECT_FALSE(turner->SmootRotation(turret, target, 1000.0f, angleOld, false));
  EXPECT_NEAR(angleOld, 30.0f, 1e-3f);
  EXPECT_FALSE(turner->SmootRotation(turret, Handle<GameObject>(), 1000.0f, true));
  EXPECT_FALSE(turner->SmootRotation(nullptr, target, 1000.0f, true));
}

TEST_F(RotateToTargetParentTest, HeadingsTowardAboveAndRight) {
  GameObject* right = GameObject::Create("right");
  right->transform->SetPosition({4, 0, 0});
  float angleOld = 0.0f;
  Face(-90.0f);
  EXPECT_TRUE(turner->SmootRotation(turret, right, 0.0f, angleOld, true));
  EXPECT_FLOAT_EQ(angleOld, -90.0f);
  Face(0.0f);
  EXPECT_TRUE(turner->SmootRotation(turret, above, 0.0f, angleOld, true));
  EXPECT_FLOAT_EQ(angleOld, 0.0f);
}

// Turning runs on game time: frozen while paused, a fifth while placing, double at speed 2.
TEST_F(RotateToTargetParentTest, TurningFollowsTheTimeScale) {
  turner->target = above;
  turner->speedRotate = 49.0f;  // one degree a frame at speed 1
  turner->SetEnabled(true);
  struct Case {
    float timeScale;
    float degreesPerFrame;
  } cases[] = {{0.0f, 0.0f}, {0.2f, 0.2f}, {1.0f, 1.0f}, {2.0f, 2.0f}};
  for (const auto& c : cases) {
    Face(90.0f);
    engine::Time::SetTimeScale(c.timeScale);
    Frames(5);
    EXPECT_NEAR(Heading(), 90.0f - 5.0f * c.degreesPerFrame, 1e-2f) << c.timeScale;
    EXPECT_FALSE(turner->aligned);
    EXPECT_NEAR(Off(turner->angleOld, Heading()), 0.0f, 1e-3f);
  }
  engine::Time::SetTimeScale(1.0f);
  Face(20.0f);
  Frames(14);  // 12 frames of turning, then the snap
  EXPECT_TRUE(turner->aligned);
  EXPECT_NEAR(Off(Heading(), 0.0f), 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(turner->angleOld, 0.0f);
}
