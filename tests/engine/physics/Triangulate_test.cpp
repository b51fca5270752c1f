/*
 * Checks triangulation through signed areas instead of fixed index lists, so any valid way of
 * cutting an outline passes. For each outline the test checks the number of triangles, then the
 * index range, then the winding, and last that the areas add up to the outline's.
 */
#include "engine/physics/Triangulate.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Twice the signed area, positive when a, b, c run counter-clockwise: (0,0), (1,0), (0,1) gives 1.
float Area2(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Shoelace sum, also twice the area, so it compares directly with Area2. The modulo joins the last
// point to the first. The unit square gives 2, its reverse -2, and no points give 0.
float OutlineArea2(const std::vector<Vector2>& p) {
  float s = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2& a = p[i];
    const Vector2& b = p[(i + 1) % p.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return s;
}

std::vector<Vector2> Reversed(std::vector<Vector2> p) { return {p.rbegin(), p.rend()}; }

TEST(Triangulate, GivesNMinusTwoTrianglesWoundLikeTheOutlineAndCoveringIt) {
  const std::vector<Vector2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const std::vector<Vector2> ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const std::vector<Vector2> comb = {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1},
                                     {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const std::vector<Vector2> star = {{0, 3},     {1, 1},   {3, 1},         {1.5f, -0.5f}, {2, -3},
                                     {0, -1.5f}, {-2, -3}, {-1.5f, -0.5f}, {-3, 1},       {-1, 1}};
  struct Case {
    const char* what;
    std::vector<Vector2> points;
    // When false, only the count and the indices are checked: both such outlines have a signed
    // area of 0, which gives no winding to compare with.
    bool simple;  // the triangles exactly cover the outline
  };
  const Case cases[] = {
      {"none", {}, true},
      {"one point", {{1, 1}}, true},
      {"two points", {{0, 0}, {1, 0}}, true},
      {"triangle", {{0, 0}, {1, 0}, {0, 1}}, true},
      {"square", square, true},
      {"square, clockwise", Reversed(square), true},
      {"concave L", ell, true},
      {"concave L, clockwise", Reversed(ell), true},
      {"comb", comb, true},
      {"star, clockwise", Reversed(star), true},
      {"collinear run", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {0, 1}}, true},
      {"all on a line", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, false},
      {"self-crossing bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = static_cast<int>(c.points.size());
    std::vector<int> tris = Triangulate(c.points);
    // Four points give 6 indices and the comb's twelve give 30. Degenerate outlines must keep to
    // this count too.
    ASSERT_EQ(static_cast<int>(tris.size()), n < 3 ? 0 : 3 * (n - 2));
    float outline = OutlineArea2(c.points), sum = 0;
    for (size_t i = 0; i < tris.size(); i += 3) {
      // Must come before the indices are used on c.points below.
      for (size_t k = 0; k < 3; ++k) ASSERT_TRUE(tris[i + k] >= 0 && tris[i + k] < n);
      float a = Area2(c.points[static_cast<size_t>(tris[i])], c.points[static_cast<size_t>(tris[i + 1])],
                      c.points[static_cast<size_t>(tris[i + 2])]);
      if (c.simple) {
        // Equal signs give a positive product. Zero is let through because the collinear run may
        // yield flat triangles.
        EXPECT_GE(a * outline, 0.0f) << "triangle " << i / 3 << " wound against the outline";
      }
      sum += a;
    }
    if (c.simple) {
      EXPECT_NEAR(sum, outline, 1e-4f);
    }
  }
}

}  // namespace
