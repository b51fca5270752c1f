/*
 * Covers the mathematical, text, date and movement helpers of Utils, mostly through tables of
 * small inputs whose results can be worked out by hand. Stored moments are measured against a
 * manual clock, so the seconds that pass are exact. The movement routine runs on a component and
 * advances with the frames of the test world.
 */
#include "game/foundation/utils/Utils.h"

#include <cmath>
#include <memory>
#include <vector>

#include "GameWorld.h"
#include "engine/platform/Clock.h"
#include "engine/storage/Settings.h"

using engine::Vector2;
using engine::Vector3;
using game::MyUtils::Utils;

namespace {

class UtilsTest : public GameWorld {
 protected:
  // The clock is shared by the whole program, so the manual one must not stay behind for the next
  // test.
  void TearDown() override {
    engine::Clock::Set(nullptr);
    GameWorld::TearDown();
  }
};

TEST_F(UtilsTest, AngleDirTellsTheSide) {
  struct Case {
    Vector2 a, b;
    float sign;
  };
  const Case cases[] = {
      {{1, 0}, {0, 1}, -1.0f}, {{1, 0}, {0, -1}, 1.0f}, {{1, 0}, {2, 0}, 0.0f}, {{0, 1}, {-1, 0}, -1.0f}};
  // Only the sign is compared here, as the size grows with the length of the vectors. The value is
  // a.y * b.x - a.x * b.y, negative when b lies to the left of a: for (1, 0) and (0, 1) it is 0 -
  // 1 = -1.
  for (const Case& c : cases) {
    float v = Utils::AngleDir(c.a, c.b);
    EXPECT_EQ((v > 0) - (v < 0), static_cast<int>(c.sign));
  }
  EXPECT_EQ(Utils::AngleDir({2, 3}, {5, 7}), 3.0f * 5.0f - 2.0f * 7.0f);
}

TEST_F(UtilsTest, AngleConversions) {
  // Compared for exact equality, so the expected value repeats the same float steps with the same
  // rounded pi.
  EXPECT_EQ(Utils::DegreeToRadian(180.0f), 180.0f * 3.1415927f / 180.0f);
  EXPECT_NEAR(Utils::RadianToDegree(Utils::DegreeToRadian(33.0f)), 33.0f, 1e-4f);
  Vector2 v = Utils::GetVectorFromAngle(90.0f);
  EXPECT_NEAR(v.x, 0.0f, 1e-6f);
  EXPECT_NEAR(v.y, 1.0f, 1e-6f);
  Vector2 r = Utils::VectorByRotateAngle({1, 0}, 90.0f);
  EXPECT_NEAR(r.x, 0.0f, 1e-6f);
  EXPECT_NEAR(r.y, 1.0f, 1e-6f);
  struct Case {
    Vector2 to;
    float angle;
  };
  // The angles run from 0 up to 360 counterclockwise from plus X, so straight down is 270 and
  // never -90.
  const Case cases[] = {{{1, 0}, 0.0f}, {{0, 1}, 90.0f}, {{-1, 0}, 180.0f}, {{0, -1}, 270.0f}, {{1, -1}, 315.0f}};
  for (const Case& c : cases) EXPECT_NEAR(Utils::angleTwoVector({0, 0}, c.to), c.angle, 1e-3f);
}

TEST_F(UtilsTest, SliderPathAndBallistics) {
  // 5 lies halfway between 0 and 10, so the result lies halfway between 100 and 200. With an empty
  // score range the lower position is returned.
  EXPECT_EQ(Utils::GetNewPosSlider(5, 0, 10, 100, 200), 150.0f);
  EXPECT_EQ(Utils::GetNewPosSlider(5, 3, 3, 100, 200), 100.0f) << "an empty score range gives no division by 0";
  std::vector<Vector3> path{{0, 0, 0}, {1, 0, 0}};
  // The whole path is shifted so that its first point lands on the target: (0, 0) goes to (2, 2)
  // and the second point keeps its distance and goes to (3, 2).
  Utils::MovePathToPoint(path, {2, 2, 0});
  EXPECT_EQ(path[1], Vector3(3, 2, 0));
  Utils::MovePathToPoint(path, {2.01f, 2, 0});
  EXPECT_EQ(path[0], Vector3(2, 2, 0)) << "within 0.05 it stays";

  Vector3 v = Utils::BallisticVel({0, 0, 0}, {10, 0, 0}, 9.81f);
  EXPECT_NEAR(v.x, v.y, 1e-4f) << "45 degrees";
  // On level ground a throw at 45 degrees needs the square root of distance times gravity, here
  // the root of 98.1 or about 9.9.
  EXPECT_NEAR(v.Magnitude(), std::sqrt(10.0f * 9.81f), 1e-3f);
  Vector3 none = Utils::BallisticVel({0, 0, 0}, {1, -50, 0}, 10.0f, 0.0f, 9.81f);
  EXPECT_EQ(none, Vector3::Zero()) << "no real speed: zero rather than NaN";
}

TEST_F(UtilsTest, CountDownTexts) {
  // These forms end in a blank, which belongs to the expected text. 90061 seconds are 86400 + 3600
  // + 60 + 1, one of each unit.
  EXPECT_EQ(Utils::CountDownTimer(125.0f, false), "02M 05S ");
  EXPECT_EQ(Utils::CountDownTimer(3725.0f, true), "01H 02M 05S ");
  EXPECT_EQ(Utils::CountDownTimer(90061.0f, true), "01D 01H 01M 01S ");
  // The seconds are rounded before they are split, so 59.6 carries into the minute and never reads
  // 00:60. A negative time is shown as zero.
  EXPECT_EQ(Utils::CountDownTimer(59.6f), "01:00");
  EXPECT_EQ(Utils::CountDownTimer(-3.0f), "00:00");
  EXPECT_EQ(Utils::GetSuffix(1), "st");
  EXPECT_EQ(Utils::GetSuffix(2), "nd");
  EXPECT_EQ(Utils::GetSuffix(3), "rd");
  EXPECT_EQ(Utils::GetSuffix(11), "th");
}

TEST_F(UtilsTest, StoredMomentsAndDays) {
  auto clock = std::make_shared<engine::ManualClock>(engine::DateTime{2026, 3, 5, 10, 0, 0});
  engine::Clock::Set(clock);
  // The first call has a side effect: it stores the present moment as the starting point, and the
  // second call measures its 90 seconds from there.
  EXPECT_EQ(Utils::GetTimeFromNow("Moment"), 0.0) << "nothing stored: now is stored";
  EXPECT_EQ(engine::Settings::GetString("Moment"), "2026##03##05 10*00*00");
  clock->AdvanceSeconds(90);
  EXPECT_EQ(Utils::GetTimeFromNow("Moment"), 90.0);
  // A stored text that can't be read as a moment counts as no time passed.
  engine::Settings::SetString("Moment", "garbage");
  EXPECT_EQ(Utils::GetTimeFromNow("Moment"), 0.0);

  Utils::SetCurrentDay("Quest");
  EXPECT_EQ(Utils::GetCurrentDay("Quest"), Utils::GetDayNow());
  EXPECT_TRUE(engine::Settings::HasKey("CurrentDayDataQuest"));
}

TEST_F(UtilsTest, Base64WithLineBreaks) {
  std::string text(100, 'x');
  std::string encoded = Utils::EncodeBase64(text);
  // 100 bytes encode to 136 characters, which are broken after 76, so the first line break has
  // index 76. Decoding has to skip it to give the text back.
  EXPECT_EQ(encoded.find('\n'), 76u);
  EXPECT_EQ(Utils::DecodeBase64(encoded), text);
  EXPECT_EQ(Utils::DecodeBase64("not base64!"), "");
}

class Mover : public engine::Behaviour {};

TEST_F(UtilsTest, MoveFromToArrivesAndHandsOverTheObject) {
  auto* obj = engine::GameObject::Create("Icon");
  auto* m = obj->AddComponent<Mover>();
  engine::GameObject* arrived = nullptr;
  // A speed of 4.9 over frames of 1/49 second is 0.1 for each frame, so the distance of 1 takes
  // about 10 frames. After 5 the icon is still on its way, and after 15 it has arrived.
  m->StartRoutine(Utils::MoveFromTo(obj, {0, 0, 0}, {1, 0, 0}, 4.9f, [&](engine::GameObject* o) { arrived = o; }));
  Frames(5);
  EXPECT_EQ(arrived, nullptr);
  EXPECT_GT(obj->transform->Position().x, 0.3f);
  Frames(10);
  EXPECT_EQ(arrived, obj);
  // Exact equality: the end position is set as given, not left where the last step happened to
  // stop.
  EXPECT_EQ(obj->transform->Position(), Vector3(1, 0, 0));

  // A speed that never advances ends at once instead of running for ever.
  bool called = false;
  auto h =
      m->StartRoutine(Utils::MoveFromTo(obj, {0, 0, 0}, {1, 0, 0}, 0.0f, [&](engine::GameObject*) { called = true; }));
  Frames(1);
  EXPECT_FALSE(h.IsRunning());
  // The routine stops without having arrived, so the callback is not called, and a caller can't
  // count on it when the speed is 0.
  EXPECT_FALSE(called);
}

}  // namespace
