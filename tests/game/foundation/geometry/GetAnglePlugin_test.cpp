/*
 * Checks headings from an object to a point or another object, and the angle between two arms that
 * share a corner. The expected headings equal atan2(dy, dx) in degrees minus 90.
 */
#include "game/foundation/geometry/GetAnglePlugin.h"

#include "TestWorld.h"
#include "engine/core/GameObject.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::GetAnglePlugin;

namespace {
using GetAnglePluginTest = TestWorld;

GameObject* At(Vector3 p) {
  GameObject* obj = GameObject::Create("unit");
  obj->transform->SetPosition(p);
  return obj;
}
}  // namespace

// Headings are 0 pointing up, counter-clockwise positive; the axes come out exact.
TEST_F(GetAnglePluginTest, HeadingsTowardTheFourAxesAndTheOwnPosition) {
  // Offsets are taken from (2, 1): the target (-3, 1) gives (-5, 0), so 180 - 90 = 90.
  struct Case {
    Vector3 target;
    float heading;
  } cases[] = {
      {{2, 5, 0}, 0.0f},      // above
      {{7, 1, 0}, -90.0f},    // right
      {{-3, 1, 0}, 90.0f},    // left
      {{2, -4, 0}, -180.0f},  // below
      {{2, 1, 9}, -90.0f},    // own x and y: atan2(0, 0) = 0, z ignored
  };
  GameObject* obj = At({2, 1, -3});
  for (const auto& c : cases) {
    EXPECT_EQ(GetAnglePlugin::AngleFromObjToPos(obj, c.target), c.heading) << c.target.x << "," << c.target.y;
    EXPECT_EQ(GetAnglePlugin::AngleFromObjToObj(obj, At(c.target)), c.heading);
  }
  // A diagonal up-left is 45 degrees counter-clockwise from up.
  EXPECT_NEAR(GetAnglePlugin::AngleFromObjToPos(obj, {1, 2, 0}), 45.0f, 1e-4f);
  // Down-left lies below -180 in the heading range (-270, 90].
  EXPECT_NEAR(GetAnglePlugin::AngleFromObjToPos(obj, {1, 0, 0}), -225.0f, 1e-4f);
}

TEST_F(GetAnglePluginTest, MissingObjectGivesZeroInsteadOfReadingFreedMemory) {
  GameObject* obj = At({0, 0, 0});
  GameObject* gone = At({5, 5, 0});
  // The pointer stays non-null after this, so a plain null test would not notice the loss. Reading
  // the old position (5, 5) would give 45 - 90 = -45, not 0.
  engine::Engine::Destroy(gone);
  EXPECT_EQ(GetAnglePlugin::AngleFromObjToObj(obj, gone), 0.0f);
  EXPECT_EQ(GetAnglePlugin::AngleFromObjToObj(nullptr, obj), 0.0f);
  EXPECT_EQ(GetAnglePlugin::AngleFromObjToPos(nullptr, {1, 1, 0}), 0.0f);
}

// The first point is the corner. Swapping the other two still gives 90, so the result carries no
// turning direction. In the last case the second point equals the corner, which leaves an arm
// without length.
TEST_F(GetAnglePluginTest, AngleFromThreePosIsUnsignedAndZeroForADegenerateArm) {
  EXPECT_NEAR(GetAnglePlugin::AngleFromThreePos({0, 0}, {1, 0}, {0, 1}), 90.0f, 1e-4f);
  EXPECT_NEAR(GetAnglePlugin::AngleFromThreePos({0, 0}, {0, 1}, {1, 0}), 90.0f, 1e-4f);
  EXPECT_NEAR(GetAnglePlugin::AngleFromThreePos({1, 1}, {2, 1}, {0, 1}), 180.0f, 1e-3f);
  EXPECT_EQ(GetAnglePlugin::AngleFromThreePos({1, 1}, {1, 1}, {0, 1}), 0.0f);
}
