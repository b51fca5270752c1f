#include "game/foundation/geometry/GetPosPlugin.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

using engine::Vector2;
using engine::Vector3;
using game::GetPosPlugin;

namespace {

float Dist2D(const Vector3& a, const Vector3& b) { return std::hypot(b.x - a.x, b.y - a.y); }

void ExpectPoints(const std::vector<Vector3>& got, const std::vector<Vector3>& want, float tol) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, tol) << "point " << i;
    EXPECT_NEAR(got[i].y, want[i].y, tol) << "point " << i;
  }
}

}  // namespace

TEST(GetPosPluginTest, GetPosOutAB) {
  struct Case {
    Vector2 a, b;
    float g;
    Vector2 want;
  } cases[] = {
      {{1, 2}, {4, 6}, 0.0f, {4, 6}},   // g = 0 gives B
      {{0, 0}, {2, 0}, 1.0f, {3, 0}},   // |AB| = 2, g = 1: A + 1.5 (B - A)
      {{1, 1}, {1, 3}, 1.0f, {1, 4}},   // same along y
      {{0, 0}, {0, 4}, -1.0f, {0, 3}},  // a negative g falls short of B
      {{5, 5}, {5, 5}, 3.0f, {0, 0}},   // A equal to B
  };
  for (const auto& c : cases) {
    Vector2 p = GetPosPlugin::GetPosOutAB(c.a, c.b, c.g);
    EXPECT_NEAR(p.x, c.want.x, 1e-5f);
    EXPECT_NEAR(p.y, c.want.y, 1e-5f);
  }
}

// p1 = (0,0), p2 = (1,0), p3 = (2, c): the cross product is exactly c.
TEST(GetPosPluginTest, DirectLeftRightUsesItsEpsilon) {
  struct Case {
    float c;
    int want;
  } cases[] = {{0.0f, 0}, {0.009f, 0}, {-0.009f, 0}, {0.011f, 1}, {-0.011f, -1}, {3.0f, 1}, {-3.0f, -1}};
  for (const auto& c : cases) EXPECT_EQ(GetPosPlugin::DirectLeftRight({0, 0}, {1, 0}, {2, c.c}), c.want) << c.c;
}

TEST(GetPosPluginTest, PointInTriangleEitherWindingAndOnEdges) {
  const Vector2 v1{0, 0}, v2{2, 0}, v3{0, 2};
  // Counter-clockwise corners: inside points give three positive sides.
  EXPECT_TRUE(GetPosPlugin::IsPointInTriangle({0.5f, 0.5f}, v1, v2, v3));
  EXPECT_TRUE(GetPosPlugin::IsPointInTriangle({0.5f, 0.5f}, v1, v3, v2));
  EXPECT_FALSE(GetPosPlugin::IsPointInTriangle({3, 3}, v1, v2, v3));
  EXPECT_FALSE(GetPosPlugin::IsPointInTriangle({-0.1f, 0.5f}, v1, v3, v2));
  // On an edge the side is 0, which counts as non-negative: inside only when the other
  // two sides are non-negative too, i.e. for counter-clockwise corners.
  EXPECT_TRUE(GetPosPlugin::IsPointInTriangle({1, 0}, v1, v2, v3));
  EXPECT_FALSE(GetPosPlugin::IsPointInTriangle({1, 0}, v1, v3, v2));
  EXPECT_FLOAT_EQ(GetPosPlugin::sign({0.5f, 0.5f}, v1, v2), 1.0f);
}

TEST(GetPosPluginTest, DenseBezierHas126PointsFromFirstToLastControlPoint) {
  std::vector<std::vector<Vector3>> controls = {
      {{1, 2, 0}},
      {{0, 0, 0}, {4, 2, 0}},
      {{0, 0, 0}, {2, 3, 0}, {5, -1, 0}},
      {{-1, 0, 0}, {0, 4, 0}, {3, 4, 0}, {6, 1, 0}},
  };
  for (const auto& c : controls) {
    std::vector<Vector3> curve = GetPosPlugin::GetLisPosBezier(c);
    ASSERT_EQ(curve.size(), 126u) << c.size() << " control points";
    EXPECT_NEAR(curve.front().x, c.front().x, 1e-5f);
    EXPECT_NEAR(curve.front().y, c.front().y, 1e-5f);
    EXPECT_NEAR(curve.back().x, c.back().x, 1e-5f);
    EXPECT_NEAR(curve.back().y, c.back().y, 1e-5f);
  }
  // One control point gives 126 copies of it.
  for (const Vector3& p : GetPosPlugin::GetLisPosBezier(controls[0])) EXPECT_EQ(p, Vector3(1, 2, 0));
  EXPECT_TRUE(GetPosPlugin::GetLisPosBezier(std::vector<Vector3>{}).empty());
}

// The first control point counts twice, so two points make (1 - t^2) P0 + t^2 P1: on the
// segment, but not at even speed.
TEST(GetPosPluginTest, TwoControlPointsFollowTSquared) {
  const Vector3 p0{0, 0, 0}, p1{10, 5, 0};
  std::vector<Vector3> curve = GetPosPlugin::GetLisPosBezier({p0, p1});
  float t = 0.0f;
  for (int i = 1; i <= 124; ++i) {
    t += 0.008f;
    float t2 = t * t;
    EXPECT_NEAR(curve[i].x, 10.0f * t2, 1e-4f) << i;
    EXPECT_NEAR(curve[i].y, 5.0f * t2, 1e-4f) << i;
  }
  EXPECT_NEAR(curve[62].x, 10.0f * 0.496f * 0.496f, 1e-3f);
}

TEST(GetPosPluginTest, BinomialCoefficientsAndManyControlPoints) {
  EXPECT_EQ(GetPosPlugin::C(4, 2), 6);
  EXPECT_EQ(GetPosPlugin::C(12, 6), 924);
  EXPECT_EQ(GetPosPlugin::C(5, 0), 1);
  // 13! does not fit 32 bits; the coefficient must still be right.
  EXPECT_EQ(GetPosPlugin::C(13, 6), 1716);
  std::vector<Vector3> many;
  for (int i = 0; i < 14; ++i) many.push_back({static_cast<float>(i), 0, 0});
  Vector3 end = GetPosPlugin::B(1.0f, many);
  EXPECT_NEAR(end.x, 13.0f, 1e-4f);
}

// Straight 0 -> 1 in steps of 0.3: 0, 0.3, 0.6, 0.9; the end point is not placed.
TEST(GetPosPluginTest, EvenSpacingStopsShortOfTheEndInBothVariants) {
  const std::vector<Vector3> want = {{0, 0, 0}, {0.3f, 0, 0}, {0.6f, 0, 0}, {0.9f, 0, 0}};
  std::vector<Vector3> line = {{0, 0, 0}, {1, 0, 0}};
  std::vector<Vector3> pos;
  std::vector<float> angles;
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(line, 0.3f, false, pos, angles);
  ExpectPoints(pos, want, 1e-5f);
  EXPECT_EQ(angles.size(), pos.size());

  line = {{0, 0, 0}, {1, 0, 0}};
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(line, 0.3f, false, pos);
  ExpectPoints(pos, want, 1e-5f);
}

TEST(GetPosPluginTest, SegmentOfExactlyOneStep) {
  std::vector<Vector3> line = {{0, 0, 0}, {0, 1, 0}};
  std::vector<Vector3> pos;
  std::vector<float> angles;
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(line, 1.0f, false, pos, angles);
  ExpectPoints(pos, {{0, 0, 0}, {0, 1, 0}}, 0.0f);

  line = {{0, 0, 0}, {0, 1, 0}};
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(line, 1.0f, false, pos);
  ExpectPoints(pos, {{0, 0, 0}}, 0.0f);
}

// Path angles are 0 pointing right. Axis-parallel moves and landings on a segment end
// repeat the last angle that was not axis-parallel (the first angle when there was none).
TEST(GetPosPluginTest, PathAnglesCarryOverAxisParallelStretches) {
  std::vector<Vector3> line = {{0, -5, 0}, {0, 0, 0}, {6, 8, 0}, {16, 8, 0}};
  std::vector<Vector3> pos;
  std::vector<float> angles;
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(line, 5.0f, false, pos, angles);
  ExpectPoints(pos, {{0, -5, 0}, {0, 0, 0}, {3, 4, 0}, {6, 8, 0}, {11, 8, 0}, {16, 8, 0}}, 0.0f);
  const float diag = std::atan2(4.0f, 3.0f) * 180.0f / 3.1415927f;
  std::vector<float> want = {90, 90, diag, diag, diag, diag};
  ASSERT_EQ(angles.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(angles[i], want[i], 1e-4f) << i;

  // A road that only runs right keeps the first angle, 0, everywhere.
  line = {{0, 0, 0}, {2, 0, 0}};
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(line, 0.5f, false, pos, angles);
  for (float a : angles) EXPECT_EQ(a, 0.0f);
  // Left is 180 (not the heading 90 of GetAnglePlugin).
  line = {{0, 0, 0}, {-2, 0, 0}};
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(line, 0.5f, false, pos, angles);
  EXPECT_EQ(angles.front(), 180.0f);
}

TEST(GetPosPluginTest, RacingStepIsSegmentLengthTimesFactor) {
  std::vector<Vector3> line = {{0, 0, 0}, {4, 0, 0}};
  std::vector<Vector3> pos;
  std::vector<float> angles;
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(line, 0.5f, true, pos, angles);
  ExpectPoints(pos, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, 0.0f);
  line = {{0, 0, 0}, {4, 0, 0}};
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(line, 0.5f, true, pos);
  ExpectPoints(pos, {{0, 0, 0}, {2, 0, 0}}, 0.0f);
}

// The walk of 0.001 steps along a polyline: every point one step from the last, except
// where a segment was cut short, and one path angle per point.
TEST(GetPosPluginTest, ResampledPolylineIsEvenlySpacedWithAnAnglePerPoint) {
  std::vector<Vector3> road = {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {5, 4, 0}};
  std::vector<Vector3> pos;
  std::vector<float> angles;
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(road, 0.001f, false, pos, angles);
  ASSERT_EQ(pos.size(), angles.size());
  EXPECT_NEAR(static_cast<float>(pos.size()), 5000.0f + 2828.0f, 5.0f);
  int offStep = 0;
  for (size_t i = 1; i < pos.size(); ++i) {
    float d = Dist2D(pos[i - 1], pos[i]);
    EXPECT_LE(d, 0.001f + 1e-6f);
    if (std::fabs(d - 0.001f) > 2e-5f) ++offStep;
  }
  EXPECT_LE(offStep, 3);  // at most one shortened move per bend
  EXPECT_NEAR(angles.back(), 45.0f, 0.05f);
  EXPECT_EQ(angles[10], 0.0f);
  EXPECT_LT(Dist2D(pos.back(), road.back()), 0.001f);
}

TEST(GetPosPluginTest, BezierSamplerWithAnglesForAHeroFlight) {
  std::vector<Vector3> control = {{0, 0, 0}, {2, 3, 0}, {4, 0, 0}};
  std::vector<Vector3> pos;
  std::vector<float> angles;
  GetPosPlugin::GetLisPosBezier(control, pos, angles, 0.001f, false);
  ASSERT_GT(pos.size(), 1000u);
  ASSERT_EQ(pos.size(), angles.size());
  EXPECT_EQ(pos.front(), control.front());
  EXPECT_LT(Dist2D(pos.back(), control.back()), 0.01f);
  // The arc rises first (positive path angle) and comes down at the end.
  EXPECT_GT(angles[100], 0.0f);
  EXPECT_LT(angles.back(), 0.0f);
  std::vector<Vector3> noAngles;
  GetPosPlugin::GetLisPosBezier(control, noAngles, 0.001f, false);
  EXPECT_NEAR(static_cast<float>(noAngles.size()), static_cast<float>(pos.size()), 130.0f);
}

// Bad steps and short inputs end with a safe result instead of looping for ever.
TEST(GetPosPluginTest, BadInputEndsSafely) {
  std::vector<Vector3> pos;
  std::vector<float> angles;
  std::vector<Vector3> line = {{0, 0, 0}, {1, 0, 0}};
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(line, 0.0f, false, pos, angles);
  EXPECT_TRUE(pos.empty());
  line = {{0, 0, 0}, {1, 0, 0}};
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(line, -0.5f, false, pos, angles);
  EXPECT_TRUE(pos.empty());
  std::vector<Vector3> one = {{1, 1, 0}};
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(one, 0.1f, false, pos, angles);
  EXPECT_TRUE(pos.empty() && angles.empty());

  // Without angles a step of exactly 0 means 0.01; a negative one is taken the same way.
  line = {{0, 0, 0}, {1, 0, 0}};
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(line, 0.0f, false, pos);
  EXPECT_NEAR(static_cast<double>(pos.size()), 100.0, 1.0);
  line = {{0, 0, 0}, {1, 0, 0}};
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(line, -3.0f, false, pos);
  EXPECT_NEAR(static_cast<double>(pos.size()), 100.0, 1.0);

  // A step below float resolution at these coordinates cannot move: the segment is cut.
  line = {{10000, 0, 0}, {10001, 0, 0}};
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(line, 1e-5f, false, pos, angles);
  EXPECT_LT(pos.size(), 200u);
  line = {{10000, 0, 0}, {10001, 0, 0}};
  GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(line, 1e-5f, false, pos);
  EXPECT_LT(pos.size(), 200u);

  // A long racing lane with a fine factor: room is asked for no more points than a walk may place.
  for (bool withAngles : {true, false}) {
    std::vector<Vector3> lane(1000000, Vector3{2, 3, 0});
    if (withAngles) {
      GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(lane, 1e-4f, true, pos, angles);
      EXPECT_LE(angles.capacity(), 4000000u);
    } else {
      GetPosPlugin::GetLisPointSmootAndLisAngleEachPoint(lane, 1e-4f, true, pos);
    }
    EXPECT_EQ(pos.size(), 1u);
    EXPECT_LE(pos.capacity(), 4000000u);
  }
}

TEST(GetPosPluginTest, LineHelpers) {
  game::LineAB l = GetPosPlugin::Line({0, 0}, {2, 2});
  EXPECT_FLOAT_EQ(l.a, -2.0f);
  EXPECT_FLOAT_EQ(l.b, 2.0f);
  EXPECT_FLOAT_EQ(l.c, 0.0f);

  struct Case {
    Vector2 a1, b1, a2, b2;
    bool crosses;
  } cases[] = {
      {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},
      {{0, 0}, {1, 1}, {3, 0}, {3, 5}, false},
      {{0, 0}, {2, 0}, {1, -1}, {1, 1}, true},
      {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false},  // parallel
  };
  for (const auto& c : cases) EXPECT_EQ(GetPosPlugin::IsIntersect(c.a1, c.b1, c.a2, c.b2), c.crosses);

  Vector2 x = GetPosPlugin::GetPosIntersect({0, 0}, {2, 2}, {0, 2}, {2, 0});
  EXPECT_NEAR(x.x, 1.0f, 1e-5f);
  EXPECT_NEAR(x.y, 1.0f, 1e-5f);
  EXPECT_EQ(GetPosPlugin::GetPosIntersect({0, 0}, {2, 0}, {0, 1}, {2, 1}), GetPosPlugin::pNull);

  EXPECT_NEAR(GetPosPlugin::DisWithLine({1, 3}, {0, 0}, {4, 0}), 3.0f, 1e-5f);
  EXPECT_EQ(GetPosPlugin::DisWithLine({1, 3}, {2, 2}, {2, 2}), 100000.0f);

  using game::TypeXY;
  Vector2 p = GetPosPlugin::GetPosInLineAB({0, 1}, {2, 5}, 3.0f, TypeXY::X);
  EXPECT_NEAR(p.y, 7.0f, 1e-5f);
  p = GetPosPlugin::GetPosInLineAB({0, 1}, {2, 5}, 3.0f, TypeXY::Y);
  EXPECT_NEAR(p.x, 1.0f, 1e-5f);
  EXPECT_EQ(GetPosPlugin::GetPosInLineAB({2, 0}, {2, 5}, 3.0f, TypeXY::Y), Vector2(2, 3));
  EXPECT_EQ(GetPosPlugin::GetPosInLineAB({2, 0}, {2, 5}, 3.0f, TypeXY::X), Vector2(0, 0));
  EXPECT_EQ(GetPosPlugin::GetPosInLineAB({0, 4}, {2, 4}, 3.0f, TypeXY::Y), Vector2(0, 0));

  EXPECT_EQ(GetPosPlugin::Factorial(0), 1);
  EXPECT_EQ(GetPosPlugin::Factorial(12), 479001600);
  EXPECT_EQ(GetPosPlugin::Factorial(13), INT_MAX);
}

TEST(GetPosPluginTest, GridSearch) {
  // An L of grid cells with a detached cell at (5, 5).
  const std::vector<Vector2> grid = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {5, 5}, {0, 1}};
  std::vector<Vector2> path = GetPosPlugin::BFS(grid, {0, 0}, {2, 2});
  EXPECT_EQ(path, (std::vector<Vector2>{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));
  EXPECT_TRUE(GetPosPlugin::BFS(grid, {0, 0}, {5, 5}).empty());
  EXPECT_EQ(GetPosPlugin::BFS(grid, {2, 1}, {2, 1}), (std::vector<Vector2>{{2, 1}}));
  // Diagonal cells are not neighbours, nor are cells 1.5 apart.
  EXPECT_TRUE(GetPosPlugin::BFS({{0, 0}, {1, 1}}, {0, 0}, {1, 1}).empty());
  EXPECT_TRUE(GetPosPlugin::BFS({{0, 0}, {1.5f, 0}}, {0, 0}, {1.5f, 0}).empty());

  std::vector<Vector2> reached = GetPosPlugin::BFS(grid, {0, 0});
  EXPECT_EQ(reached, (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}, {2, 0}, {2, 1}, {2, 2}}));
}

TEST(GetPosPluginTest, CatmullRomRoadPassesThroughItsPoints) {
  const std::vector<Vector3> road = {{0, 0, 0}, {2, 1, 0}, {4, 0, 0}};
  std::vector<Vector3> ctrl = GetPosPlugin::PathControlPointGenerator(road);
  ASSERT_EQ(ctrl.size(), 5u);
  EXPECT_EQ(ctrl.front(), Vector3(-2, -1, 0));
  EXPECT_EQ(ctrl.back(), Vector3(6, -1, 0));
  // A closed path takes the joint's far neighbours.
  std::vector<Vector3> loop = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}};
  std::vector<Vector3> loopCtrl = GetPosPlugin::PathControlPointGenerator(loop);
  EXPECT_EQ(loopCtrl.front(), Vector3(1, 1, 0));
  EXPECT_EQ(loopCtrl.back(), Vector3(1, 0, 0));

  std::vector<Vector3> dense = GetPosPlugin::GetLisPosTypeRoadMapMorvane(road);
  ASSERT_EQ(dense.size(), 18u * 3u + 1u);
  EXPECT_EQ(dense.front(), road.front());
  EXPECT_EQ(dense[27], road[1]);  // t = 0.5 is the middle point
  EXPECT_EQ(dense.back(), road.back());
  EXPECT_TRUE(GetPosPlugin::GetLisPosTypeRoadMapMorvane(std::vector<Vector3>{{1, 1, 0}}).empty());

  std::vector<Vector3> pos;
  std::vector<float> angles;
  GetPosPlugin::GetLisPosTypeRoadMapMorvane(road, pos, angles, 0.01f, false);
  ASSERT_EQ(pos.size(), angles.size());
  EXPECT_GT(pos.size(), 400u);
  EXPECT_LT(Dist2D(pos.back(), road.back()), 0.011f);
}
