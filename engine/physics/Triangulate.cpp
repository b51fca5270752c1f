#include "engine/physics/Triangulate.h"

namespace engine {
namespace {

float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Inside or on the edge of the counter-clockwise triangle abc.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

std::vector<int> Triangulate(const std::vector<Vector2>& points) {
  std::vector<int> out;
  const int n = static_cast<int>(points.size());
  if (n < 3) return out;
  out.reserve(static_cast<size_t>(3 * (n - 2)));

  // Signed area tells the winding; ears are found on a counter-clockwise view of the outline.
  double area2 = 0.0;
  for (int i = 0; i < n; ++i) {
    const Vector2& a = points[static_cast<size_t>(i)];
    const Vector2& b = points[static_cast<size_t>((i + 1) % n)];
    area2 += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  const bool ccw = area2 >= 0.0;

  std::vector<int> ring(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) ring[static_cast<size_t>(i)] = ccw ? i : n - 1 - i;
  auto at = [&](int k) { return points[static_cast<size_t>(ring[static_cast<size_t>(k)])]; };
  auto emit = [&](int a, int b, int c) {
    // Triangles keep the outline's own winding.
    if (ccw) {
      out.insert(out.end(), {a, b, c});
    } else {
      out.insert(out.end(), {c, b, a});
    }
  };

  int m = n;
  // Each pass clips one vertex, so this ends after n - 3 passes whatever the input.
  while (m > 3) {
    int ear = -1;
    for (int k = 0; k < m && ear < 0; ++k) {
      int kp = (k + m - 1) % m, kn = (k + 1) % m;
      Vector2 a = at(kp), b = at(k), c = at(kn);
      if (Cross(a, b, c) <= 0.0f) continue;  // reflex or flat corner
      bool blocked = false;
      for (int j = 0; j < m && !blocked; ++j) {
        if (j == kp || j == k || j == kn) continue;
        Vector2 p = at(j);
        // A vertex sharing a position with the ear's corners does not block it.
        if (p == a || p == b || p == c) continue;
        blocked = InTriangle(p, a, b, c);
      }
      if (!blocked) ear = k;
    }
    // No proper ear (a degenerate or self-crossing outline): clip the most convex corner.
    if (ear < 0) {
      float best = -INFINITY;
      for (int k = 0; k < m; ++k) {
        float cr = Cross(at((k + m - 1) % m), at(k), at((k + 1) % m));
        if (cr > best) {
          best = cr;
          ear = k;
        }
      }
    }
    emit(ring[static_cast<size_t>((ear + m - 1) % m)], ring[static_cast<size_t>(ear)],
         ring[static_cast<size_t>((ear + 1) % m)]);
    ring.erase(ring.begin() + ear);
    --m;
  }
  emit(ring[0], ring[1], ring[2]);
  return out;
}

}  // namespace engine
