/*
 * Feeds infinite and NaN frame deltas to the engine and checks that game time, real time and the
 * reported delta each advance by one normal frame, with one error line per bad value.
 */
#include <cmath>
#include <limits>

#include "../codecs/ErrorLines.h"
#include "TestWorld.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

using TimeTest = TestWorld;

TEST_F(TimeTest, NonFiniteFrameDeltaCountsAsOneFrame) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (double delta : {inf, nan, -inf}) {
    ErrorLines errors;
    double game = Time::GameTimeAsDouble(), real = Time::RealtimeAsDouble();
    Frame(delta);
    EXPECT_DOUBLE_EQ(Time::GameTimeAsDouble() - game, Engine::kFrameSeconds) << delta;
    EXPECT_DOUBLE_EQ(Time::RealtimeAsDouble() - real, Engine::kFrameSeconds) << delta;
    EXPECT_FLOAT_EQ(Time::DeltaTime(), static_cast<float>(Engine::kFrameSeconds)) << delta;
    EXPECT_EQ(errors.lines.size(), 1u) << delta;
  }
  // Time goes on normally afterwards.
  Frames(49);
  EXPECT_TRUE(std::isfinite(Time::GameTimeAsDouble()));
  // Three replaced deltas plus 49 ordinary frames make 52 frames since the world began.
  EXPECT_NEAR(Time::GameTimeAsDouble(), 52 * Engine::kFrameSeconds, 1e-9);
}

}  // namespace
