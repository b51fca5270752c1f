/*
 * Checks angle conversion, rounding and zero-length vectors against known values, with a small
 * tolerance where trigonometry is involved.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

using namespace engine;

TEST(MathTest, EulerReadsBackIn0To360AndRoundingIsHalfToEven) {
  for (float z : {0.0f, 45.0f, 90.0f, 180.0f, 270.0f, -90.0f, 359.0f}) {
    float back = Quaternion::Euler(0, 0, z).EulerAngles().z;
    // Angles read back from 0 to 360, so -90 returns as 270.
    float expect = z < 0 ? z + 360.0f : z;
    EXPECT_NEAR(back, expect, 1e-3f) << z;
  }
  Vector3 e = Quaternion::Euler(30, 60, 10).EulerAngles();
  EXPECT_NEAR(e.x, 30, 1e-3f);
  EXPECT_NEAR(e.y, 60, 1e-3f);
  EXPECT_NEAR(e.z, 10, 1e-3f);
  struct R {
    float in;
    int out;
  };
  // Halves go to the even neighbour: 1.5 and 2.5 both give 2.
  for (R r : {R{0.5f, 0}, R{1.5f, 2}, R{2.5f, 2}, R{-0.5f, 0}, R{-1.5f, -2}, R{2.6f, 3}}) {
    EXPECT_EQ(Mathf::RoundToInt(r.in), r.out) << r.in;
  }
  EXPECT_EQ(Vector2::Angle({1, 0}, {0, 0}), 0.0f);
  EXPECT_NEAR(Vector2::Angle({1, 0}, {-1, 0}), 180.0f, 1e-4f);
  EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
  // Measured the short way across 0: 20, not 340.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 0, 10), Quaternion::Euler(0, 0, 350)), 20.0f, 1e-3f);
  Quaternion q = Quaternion::RotateTowards(Quaternion::Identity(), Quaternion::Euler(0, 0, 90), 30.0f);
  EXPECT_NEAR(q.EulerAngles().z, 30.0f, 1e-3f);
}
