/*
 * Runs the mixed helpers of Extension: turning objects in 2D, small text and array functions,
 * timed routines, clearing children and writing save files. The plain functions are checked on
 * their return values alone. The timed ones need a component to run on, and Frames moves them on
 * by a fixed step of 1/49 second, so waiting times turn into frame counts.
 */
#include "game/foundation/utils/Extension.h"

#include <cmath>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "engine/core/Time.h"

using engine::Vector3;
using game::MyUtils::Extension;

namespace {

class ExtensionTest : public GameWorld {};

float EulerZ(const engine::Transform* t) { return t->EulerAngles().z; }

TEST_F(ExtensionTest, LookAtDirection2DPointsPlusXAtTheTarget) {
  auto* obj = engine::GameObject::Create("Missile");
  obj->transform->SetPosition({1, 1, 0});
  struct Case {
    Vector3 target;
    float z;
  };
  // The angle comes from the target minus the object's position (1, 1). For (1, 3) that is (0, 2),
  // so 90 degrees, and below the object it is 270, not -90. The last row has z = 5 and still gives
  // 45, as depth plays no part.
  const Case cases[] = {
      {{2, 1, 0}, 0.0f}, {{1, 3, 0}, 90.0f}, {{0, 1, 0}, 180.0f}, {{1, -1, 0}, 270.0f}, {{2, 2, 5}, 45.0f}};
  for (const Case& c : cases) {
    Extension::LookAtDirection2D(obj->transform, c.target);
    EXPECT_NEAR(EulerZ(obj->transform), c.z, 1e-3f) << c.target.x << "," << c.target.y;
  }
  // The variants add or take 90 degrees from the same angle, for pictures that are not drawn
  // facing along plus X: 0 + 90 = 90 here, and 90 - 90 = 0 for the target straight above.
  Extension::LookAtDirection2DPlus90(obj->transform, {2, 1, 0});
  EXPECT_NEAR(EulerZ(obj->transform), 90.0f, 1e-3f);
  Extension::LookAtDirection2DMinus90(obj->transform, {1, 3, 0});
  EXPECT_NEAR(EulerZ(obj->transform), 0.0f, 1e-3f);
}

TEST_F(ExtensionTest, LookAt2DEasesByTheFrameTimeAndReachesWithAFullFraction) {
  auto* obj = engine::GameObject::Create("Boss bullet");
  auto* target = engine::GameObject::Create("Target");
  target->transform->SetPosition({0, 5, 0});
  Frames(1);  // a frame of 1/49 s
  // speed 49 x dt = 1: all the way, with the offset.
  Extension::LookAt2D(obj->transform, target->transform, 49.0f, -90.0f);
  EXPECT_NEAR(EulerZ(obj->transform), 0.0f, 1e-3f);
  // Each call turns from the current rotation, so the start is set back to 0 degrees for the half
  // step to end at 45.
  obj->transform->SetRotation(engine::Quaternion::Identity());
  // speed 24.5 x dt = 0.5: half of the 90 degrees.
  Extension::LookAt2D(obj->transform, target->transform, 24.5f, 0.0f);
  EXPECT_NEAR(EulerZ(obj->transform), 45.0f, 1e-2f);
}

TEST_F(ExtensionTest, TextHelpers) {
  struct Case {
    const char* text;
    int number;
  };
  // Only the first run of digits counts, so the 45 in "abc123def45" is left out. A run too large
  // for an int gives 0, the same answer as a text without digits.
  const Case cases[] = {{"abc123def45", 123}, {"no digits", 0}, {"", 0}, {"Map12", 12}, {"x99999999999", 0}};
  for (const Case& c : cases) EXPECT_EQ(Extension::ConvertStringToInt(c.text), c.number) << c.text;
  EXPECT_EQ(Extension::RemoveDigits("Map12b3"), "Mapb");
  // Blanks around the text are allowed, and the closing bracket has to match the opening one, so
  // "[1}" fails.
  EXPECT_TRUE(Extension::IsValidJson("  {\"a\":1} "));
  EXPECT_TRUE(Extension::IsValidJson("[1]"));
  EXPECT_FALSE(Extension::IsValidJson("{"));
  EXPECT_FALSE(Extension::IsValidJson("[1}"));
}

TEST_F(ExtensionTest, ArraysAndShuffle) {
  std::vector<int> a{1, 2, 3};
  // Add and RemoveAt return a new array and leave a alone: the next line still starts from 1, 2,
  // 3.
  EXPECT_EQ(Extension::Add(a, 4), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Extension::RemoveAt(a, 1), (std::vector<int>{1, 3}));
  EXPECT_EQ(Extension::RemoveAt(a, 7), a) << "an index outside the array removes nothing";
  std::vector<int> s{1, 2, 3, 4, 5, 6, 7, 8};
  Extension::Shuffle(s);
  // Shuffle works in place and its order is random, so only a sorted copy can be compared. It
  // proves that no element was lost or doubled.
  std::vector<int> sorted = s;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

class Holder : public engine::Behaviour {};

TEST_F(ExtensionTest, TimedWaitsAndRepeats) {
  auto* obj = engine::GameObject::Create("Holder");
  auto* h = obj->AddComponent<Holder>();
  int delayed = 0, repeats = 0, done = 0;
  Extension::StartDelayMethod(h, 0.5f, [&] { ++delayed; });
  h->StartRoutine(Extension::DoActionEveryTimeCoroutine(
      0.1f, 3, false, [&] { ++repeats; }, [&] { ++done; }));
  // 20 frames are about 0.41 seconds: enough for three repeats of 0.1 seconds, too short for the
  // delay of 0.5. The 10 frames that follow bring the total to about 0.61.
  Frames(20);
  EXPECT_EQ(delayed, 0);
  EXPECT_EQ(repeats, 3);
  EXPECT_EQ(done, 1);
  Frames(10);
  EXPECT_EQ(delayed, 1);

  int zeroDone = 0;
  // With nothing to repeat, the completion callback runs inside StartRoutine, before any frame has
  // passed.
  h->StartRoutine(Extension::DoActionEveryTimeCoroutine(
      0.1f, 0, false, [&] { ++repeats; }, [&] { ++zeroDone; }));
  EXPECT_EQ(zeroDone, 1) << "a count of 0 completes at once";
}

TEST_F(ExtensionTest, ChangeSpeedEndsOnItsTarget) {
  auto* obj = engine::GameObject::Create("Holder");
  auto* h = obj->AddComponent<Holder>();
  std::vector<float> values;
  h->StartRoutine(Extension::ChangeSpeed(0.0f, 10.0f, 0.5f, [&](float v) { values.push_back(v); }));
  // 40 frames are about 0.82 seconds, well past the 0.5 of the change. The size is asserted first
  // because front and back need a list that isn't empty.
  Frames(40);
  ASSERT_GE(values.size(), 3u);
  EXPECT_EQ(values.front(), 0.0f);
  // The last value is exactly the target, whatever the frame step leaves over. As the values never
  // fall, none of them overshoots 10 on the way.
  EXPECT_EQ(values.back(), 10.0f);
  for (size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);
}

TEST_F(ExtensionTest, ClearDestroysEveryChild) {
  auto* parent = engine::GameObject::Create("List");
  for (int i = 0; i < 3; ++i) engine::GameObject::Create("Row")->transform->SetParent(parent->transform);
  EXPECT_EQ(Extension::Clear(parent->transform), parent->transform);
  // The children are destroyed at the end of the frame, so the count is read only after one has
  // run.
  Frames(1);
  EXPECT_EQ(parent->transform->ChildCount(), 0);
}

TEST_F(ExtensionTest, SaveDataWritesOnlyIntoTheDataFolder) {
  // A path that climbs out of the folder, an absolute path and an empty name are all refused with
  // false.
  EXPECT_FALSE(Extension::WriteDataFile("../outside.json", "{}"));
  EXPECT_FALSE(Extension::WriteDataFile("/tmp/abs.json", "{}"));
  EXPECT_FALSE(Extension::WriteDataFile("", "{}"));
}

}  // namespace
