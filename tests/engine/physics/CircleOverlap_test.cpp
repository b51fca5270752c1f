#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld2D.h"

using namespace engine;

namespace {

// Box2D's own answer for a circle against a polygon, as the circle queries gave it before
// the plain-distance shortcut.
bool Box2DAnswer(const b2PolygonShape& p, b2Vec2 center, float radius) {
  b2CircleShape q;
  q.m_p = center;
  q.m_radius = radius;
  b2Transform identity;
  identity.SetIdentity();
  return p.TestPoint(identity, center) || b2TestOverlap(&q, 0, &p, 0, identity, identity);
}

// Boxes turned and stretched every way, circles of every size near, on and far from their
// edges and corners: the circle query's answer is Box2D's own in every case.
TEST(CircleOverlapTest, TheShortcutAgreesWithBox2DEverywhere) {
  Random::Seed(4242);
  int overlaps = 0, misses = 0;
  for (int box = 0; box < 400; ++box) {
    const Vector3 at(Random::Range(-5.0f, 5.0f), Random::Range(-5.0f, 5.0f), 0.0f);
    const Quaternion turn = Quaternion::Euler(0.0f, 0.0f, Random::Range(0.0f, 360.0f));
    const Vector3 scale(Random::Range(0.05f, 3.0f), Random::Range(0.05f, 3.0f), 1.0f);
    const Matrix4x4 world = Matrix4x4::TRS(at, turn, scale);
    ColliderState2D state;
    ShapeBuilder2D build(world, state);
    const b2Vec2 corners[4] = {build.ToWorld({-0.5f, -0.5f}), build.ToWorld({0.5f, -0.5f}), build.ToWorld({0.5f, 0.5f}),
                               build.ToWorld({-0.5f, 0.5f})};
    build.AddConvex(corners, 4);
    ASSERT_EQ(state.polygons.size(), 1u);
    const b2PolygonShape& polygon = state.polygons[0];
    for (int probe = 0; probe < 200; ++probe) {
      const float radius = probe % 10 == 0 ? 0.0f : Random::Range(0.0f, 3.0f);
      // Around a corner or an edge point, within about the radius of it, often right on it.
      const b2Vec2 a = corners[probe % 4];
      const b2Vec2 b = corners[(probe + 1) % 4];
      const float t = probe % 3 == 0 ? 0.0f : Random::Range(0.0f, 1.0f);
      const b2Vec2 onEdge = a + t * (b - a);
      const float angle = Random::Range(0.0f, 6.2831853f);
      const float reach = probe % 5 == 0 ? radius : radius + Random::Range(-0.5f, 0.5f);
      const b2Vec2 center = onEdge + b2Vec2(std::cos(angle) * reach, std::sin(angle) * reach);
      const bool expected = Box2DAnswer(polygon, center, radius);
      ASSERT_EQ(ShapesOverlapCircle(state, center, radius), expected)
          << "box " << box << " probe " << probe << " at (" << center.x << ", " << center.y << ") r " << radius;
      (expected ? overlaps : misses)++;
    }
  }
  EXPECT_GT(overlaps, 1000);
  EXPECT_GT(misses, 1000);
}

// A collider of a circle, a box and an edge together: the answer is the one of its parts
// tested one by one, for circles that hold it all, miss it all or graze one part.
TEST(CircleOverlapTest, MixedPartsAnswerAsTheirPartsDo) {
  Random::Seed(77);
  b2Transform identity;
  identity.SetIdentity();
  for (int shape = 0; shape < 200; ++shape) {
    const Matrix4x4 world = Matrix4x4::TRS(Vector3(Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f), 0.0f),
                                           Quaternion::Euler(0.0f, 0.0f, Random::Range(0.0f, 360.0f)),
                                           Vector3(Random::Range(0.2f, 2.0f), Random::Range(0.2f, 2.0f), 1.0f));
    ColliderState2D state;
    ShapeBuilder2D build(world, state);
    build.AddCircle(build.ToWorld({1.0f, 0.0f}), 0.3f);
    const b2Vec2 corners[4] = {build.ToWorld({-0.5f, -0.5f}), build.ToWorld({0.5f, -0.5f}), build.ToWorld({0.5f, 0.5f}),
                               build.ToWorld({-0.5f, 0.5f})};
    build.AddConvex(corners, 4);
    build.AddEdge(build.ToWorld({-1.5f, 0.0f}), build.ToWorld({-1.0f, 1.0f}));
    for (int probe = 0; probe < 100; ++probe) {
      const b2Vec2 center(Random::Range(-6.0f, 6.0f), Random::Range(-6.0f, 6.0f));
      const float radius = Random::Range(0.0f, 6.0f);
      b2CircleShape q;
      q.m_p = center;
      q.m_radius = radius;
      const b2CircleShape& c = state.circles[0];
      const float r = c.m_radius + radius;
      const bool expected = b2DistanceSquared(c.m_p, center) <= r * r ||
                            Box2DAnswer(state.polygons[0], center, radius) ||
                            b2TestOverlap(&q, 0, &state.edges[0], 0, identity, identity);
      ASSERT_EQ(ShapesOverlapCircle(state, center, radius), expected)
          << "shape " << shape << " probe " << probe << " at (" << center.x << ", " << center.y << ") r " << radius;
    }
  }
}

}  // namespace
