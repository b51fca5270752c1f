#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
const b2Transform& Identity() {
  static const b2Transform xf = [] {
    b2Transform t;
    t.SetIdentity();
    return t;
  }();
  return xf;
}
}  // namespace

// ---------------------------------------------------------------------------------------
// Shape building

b2Vec2 ShapeBuilder2D::ToWorld(Vector2 local) const {
  Vector3 p = world_.MultiplyPoint(Vector3(local.x, local.y, 0.0f));
  return {p.x, p.y};
}

float ShapeBuilder2D::RadiusScale() const {
  const auto& m = world_.m;
  float sx = std::sqrt(m[0][0] * m[0][0] + m[1][0] * m[1][0] + m[2][0] * m[2][0]);
  float sy = std::sqrt(m[0][1] * m[0][1] + m[1][1] * m[1][1] + m[2][1] * m[2][1]);
  return sx > sy ? sx : sy;
}

namespace {
// The box around the parts grows with each part, so it is right however the parts came.
void GrowBox(ColliderState2D& s, b2Vec2 lo, b2Vec2 hi) {
  if (!s.hasParts) {
    s.aabb.lowerBound = lo;
    s.aabb.upperBound = hi;
  } else {
    s.aabb.lowerBound = b2Min(s.aabb.lowerBound, lo);
    s.aabb.upperBound = b2Max(s.aabb.upperBound, hi);
  }
  s.hasParts = true;
}
}  // namespace

void ShapeBuilder2D::AddCircle(b2Vec2 center, float radius) {
  if (!(radius > 0.0f)) return;
  b2CircleShape& c = shapes_.circles.emplace_back();
  c.m_p = center;
  c.m_radius = radius;
  const b2Vec2 r(radius, radius);
  GrowBox(shapes_, center - r, center + r);
}

void ShapeBuilder2D::AddConvex(const b2Vec2* points, int count) {
  if (count < 3 || count > b2_maxPolygonVertices) return;
  // Drop repeated corners, so every edge has a direction.
  b2Vec2 v[b2_maxPolygonVertices];
  int n = 0;
  for (int i = 0; i < count; ++i) {
    if (n > 0 && b2DistanceSquared(points[i], v[n - 1]) < 1e-20f) continue;
    v[n++] = points[i];
  }
  if (n > 1 && b2DistanceSquared(v[0], v[n - 1]) < 1e-20f) --n;
  if (n < 3) return;
  float area2 = 0.0f;
  for (int i = 0; i < n; ++i) area2 += b2Cross(v[i], v[(i + 1) % n]);
  if (std::fabs(area2) < 1e-12f) return;  // a sliver: a zero scale flattened it
  if (area2 < 0.0f) {
    for (int i = 0, j = n - 1; i < j; ++i, --j) std::swap(v[i], v[j]);
  }
  // Filled in directly rather than through Set(), which welds close points and swaps a
  // degenerate outline for a unit box; the skin radius is dropped so tests are exact.
  b2PolygonShape& p = shapes_.polygons.emplace_back();
  p.m_count = n;
  b2Vec2 centroid(0.0f, 0.0f);
  for (int i = 0; i < n; ++i) {
    p.m_vertices[i] = v[i];
    b2Vec2 edge = v[(i + 1) % n] - v[i];
    b2Vec2 normal = b2Cross(edge, 1.0f);
    normal.Normalize();
    p.m_normals[i] = normal;
    centroid += v[i];
  }
  p.m_centroid = (1.0f / static_cast<float>(n)) * centroid;
  p.m_radius = 0.0f;
  for (int i = 0; i < n; ++i) GrowBox(shapes_, v[i], v[i]);
}

void ShapeBuilder2D::AddEdge(b2Vec2 a, b2Vec2 b) {
  if (b2DistanceSquared(a, b) < 1e-20f) return;
  b2EdgeShape& e = shapes_.edges.emplace_back();
  e.SetTwoSided(a, b);
  e.m_radius = 0.0f;
  GrowBox(shapes_, b2Min(a, b), b2Max(a, b));
}

// ---------------------------------------------------------------------------------------
// Exact tests

bool ShapesContain(const ColliderState2D& s, b2Vec2 point) {
  for (const auto& c : s.circles) {
    if (b2DistanceSquared(c.m_p, point) <= c.m_radius * c.m_radius) return true;
  }
  for (const auto& p : s.polygons) {
    if (p.TestPoint(Identity(), point)) return true;
  }
  return false;
}

namespace {
// The distance from a point outside a convex polygon to it (the nearest of its edges).
float DistanceOutside(const b2PolygonShape& p, b2Vec2 point) {
  float best = b2_maxFloat;
  for (int i = 0; i < p.m_count; ++i) {
    const b2Vec2 a = p.m_vertices[i];
    const b2Vec2 ab = p.m_vertices[i + 1 < p.m_count ? i + 1 : 0] - a;
    const float len2 = b2Dot(ab, ab);
    float t = len2 > 0.0f ? b2Dot(point - a, ab) / len2 : 0.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    best = std::min(best, b2DistanceSquared(point, a + t * ab));
  }
  return std::sqrt(best);
}
}  // namespace

bool ShapesOverlapCircle(const ColliderState2D& s, b2Vec2 center, float radius) {
  // The box around every part decides most cases alone: a circle clear of it misses every
  // part, one holding all of it meets them. The margin, wider than any rounding of the
  // tests below, leaves the close calls to them.
  if (s.hasParts) {
    const b2AABB& b = s.aabb;
    const float margin = 2e-4f * (1.0f + radius);
    const float nx = std::max(std::max(b.lowerBound.x - center.x, center.x - b.upperBound.x), 0.0f);
    const float ny = std::max(std::max(b.lowerBound.y - center.y, center.y - b.upperBound.y), 0.0f);
    const float out = radius + margin;
    if (nx * nx + ny * ny > out * out) return false;
    const float fx = std::max(center.x - b.lowerBound.x, b.upperBound.x - center.x);
    const float fy = std::max(center.y - b.lowerBound.y, b.upperBound.y - center.y);
    const float in = radius - margin;
    if (in > 0.0f && fx * fx + fy * fy < in * in) return true;
  }
  for (const auto& c : s.circles) {
    float r = c.m_radius + radius;
    if (b2DistanceSquared(c.m_p, center) <= r * r) return true;
  }
  if (s.polygons.empty() && s.edges.empty()) return false;
  b2CircleShape q;
  q.m_p = center;
  q.m_radius = radius;
  // Box2D's own test decides only the near ties: anywhere clearly inside or outside the
  // reach, the plain distance gives the same answer at a fraction of the cost.
  const float tie = 1e-4f * (1.0f + radius);
  for (const auto& p : s.polygons) {
    if (p.TestPoint(Identity(), center)) return true;
    const float d = DistanceOutside(p, center);
    if (d < radius - tie) return true;
    if (d > radius + tie) continue;
    if (b2TestOverlap(&q, 0, &p, 0, Identity(), Identity())) return true;
  }
  for (const auto& e : s.edges) {
    if (b2TestOverlap(&q, 0, &e, 0, Identity(), Identity())) return true;
  }
  return false;
}

bool ShapesRayCast(const ColliderState2D& s, b2Vec2 p1, b2Vec2 p2, float maxFraction, float& fraction, b2Vec2& normal) {
  if (ShapesContain(s, p1)) {
    fraction = 0.0f;
    normal = p1 - p2;
    normal.Normalize();
    return true;
  }
  b2RayCastInput in;
  in.p1 = p1;
  in.p2 = p2;
  in.maxFraction = maxFraction;
  bool hit = false;
  auto test = [&](const b2Shape& shape) {
    b2RayCastOutput out;
    if (shape.RayCast(&out, in, Identity(), 0) && (!hit || out.fraction < fraction)) {
      hit = true;
      fraction = out.fraction;
      normal = out.normal;
    }
  };
  for (const auto& c : s.circles) test(c);
  for (const auto& p : s.polygons) test(p);
  for (const auto& e : s.edges) test(e);
  return hit;
}

// ---------------------------------------------------------------------------------------
// The world

PhysicsWorld2D& PhysicsWorld2D::Get() {
  // Never freed: colliders of a static engine may unregister at exit. The enemies' layer
  // is a grid over the battlefield and a margin around it.
  static auto* world = [] {
    auto* w = new PhysicsWorld2D();
    w->SetLayerGrid(static_cast<int>(PhysicsLayer::Enemy), 1.0f, {-16.0f, -12.0f}, 32, 24);
    return w;
  }();
  return *world;
}

void PhysicsWorld2D::SetLayerGrid(int layer, float cellSize, Vector2 origin, int cols, int rows) {
  if (layer < 0 || layer >= kLayers) return;
  // Everything on the layer leaves its tree or grid now and is placed again at the next sync.
  for (const Entry& e : entries) {
    if (e.c->state_->proxy >= 0 && e.c->state_->proxyLayer == layer) {
      DropProxy(e.c);
      Queue(e.c);
    }
  }
  Grid& g = grids[layer];
  g = Grid{};
  if (!(cellSize > 0.0f) || !std::isfinite(cellSize) || cols < 1 || rows < 1 || !std::isfinite(origin.x) ||
      !std::isfinite(origin.y)) {
    return;
  }
  g.on = true;
  g.cell = cellSize;
  g.originX = origin.x;
  g.originY = origin.y;
  g.cols = cols;
  g.rows = rows;
  g.cells.resize(static_cast<size_t>(cols) * static_cast<size_t>(rows));
  // Room for a crowd in every cell, so moves back and forth over a border allocate nothing.
  for (auto& cell : g.cells) cell.reserve(8);
}

void PhysicsWorld2D::PlaceInGrid(Collider2D* c, Grid& g) {
  c->state_->memberIndex = static_cast<int>(g.members.size());
  g.members.push_back(c);
  PutInCells(c, g);
}

void PhysicsWorld2D::TakeFromGrid(Collider2D* c, Grid& g) {
  ColliderState2D& s = *c->state_;
  const auto i = static_cast<size_t>(s.memberIndex);
  if (s.memberIndex >= 0 && i < g.members.size() && g.members[i] == c) {
    g.members[i] = g.members.back();
    g.members[i]->state_->memberIndex = static_cast<int>(i);
    g.members.pop_back();
  }
  s.memberIndex = -1;
  TakeFromCells(c, g);
}

void PhysicsWorld2D::PutInCells(Collider2D* c, Grid& g) {
  ColliderState2D& s = *c->state_;
  s.cellX0 = g.CellX(s.aabb.lowerBound.x);
  s.cellX1 = g.CellX(s.aabb.upperBound.x);
  s.cellY0 = g.CellY(s.aabb.lowerBound.y);
  s.cellY1 = g.CellY(s.aabb.upperBound.y);
  for (int y = s.cellY0; y <= s.cellY1; ++y) {
    for (int x = s.cellX0; x <= s.cellX1; ++x) g.cells[static_cast<size_t>(y * g.cols + x)].push_back(c);
  }
}

void PhysicsWorld2D::TakeFromCells(Collider2D* c, Grid& g) {
  ColliderState2D& s = *c->state_;
  for (int y = s.cellY0; y <= s.cellY1; ++y) {
    for (int x = s.cellX0; x <= s.cellX1; ++x) {
      std::vector<Collider2D*>& cell = g.cells[static_cast<size_t>(y * g.cols + x)];
      auto it = std::find(cell.begin(), cell.end(), c);
      if (it != cell.end()) {
        *it = cell.back();
        cell.pop_back();
      }
    }
  }
  s.cellX0 = s.cellY0 = 0;
  s.cellX1 = s.cellY1 = -1;
}

PhysicsWorld2D::Entry* PhysicsWorld2D::EntryOf(const Collider2D* c) {
  int i = c->registryIndex_;
  if (i < 0 || static_cast<size_t>(i) >= entries.size() || entries[static_cast<size_t>(i)].c != c) return nullptr;
  return &entries[static_cast<size_t>(i)];
}

void PhysicsWorld2D::Add(Collider2D* c) {
  c->registryIndex_ = static_cast<int>(entries.size());
  entries.push_back({});
  entries.back().c = c;
  // Neither list outgrows the registry, so the queries never grow them.
  if (queue_.capacity() < entries.size()) {
    queue_.reserve(2 * entries.size());
    moved_.reserve(2 * entries.size());
  }
  Queue(c);
}

void PhysicsWorld2D::Remove(Collider2D* c) {
  Entry* e = EntryOf(c);
  if (!e) return;
  if (e->queued >= 0) queue_[static_cast<size_t>(e->queued)] = nullptr;
  if (e->followed) e->followed->RemoveFollower();
  size_t i = static_cast<size_t>(c->registryIndex_);
  entries[i] = entries.back();
  entries[i].c->registryIndex_ = static_cast<int>(i);
  entries.pop_back();
  c->registryIndex_ = -1;
  if (entries.empty()) {
    hasReach = false;
    queue_.clear();
  }
}

void PhysicsWorld2D::Queue(Collider2D* c) {
  Entry* e = EntryOf(c);
  if (!e || e->queued >= 0) return;
  e->queued = static_cast<int>(queue_.size());
  queue_.push_back(c);
}

void PhysicsWorld2D::Stale(Collider2D* c) {
  c->state_->shapeChanged = true;
  Queue(c);
}

void PhysicsWorld2D::DropProxy(Collider2D* c) {
  ColliderState2D& s = *c->state_;
  if (s.proxy >= 0) {
    int layer = s.proxyLayer;
    if (grids[layer].on) {
      TakeFromGrid(c, grids[layer]);
    } else {
      trees[layer].DestroyProxy(s.proxy);
    }
    if (--treeCounts[layer] == 0) occupied &= ~(1u << layer);
  }
  s.proxy = -1;
  s.proxyLayer = -1;
}

void PhysicsWorld2D::Sync() {
  if (!Transform::AnyMoved() && queue_.empty()) return;
  // The colliders on each moved transform; a transform is followed only by the colliders
  // of its own object.
  Transform::TakeMoved(moved_);
  for (Transform* t : moved_) {
    for (const auto& comp : t->gameObject->Components()) {
      if (auto* c = detail::CastComponent<Collider2D>(comp.get())) Stale(c);
    }
  }
  // Refreshing runs no game code, so the queue cannot change under this walk.
  for (Collider2D* c : queue_) {
    if (!c) continue;
    entries[static_cast<size_t>(c->registryIndex_)].queued = -1;
    if (c->IsAlive() && c->gameObject && c->gameObject->ActiveInHierarchy()) {
      Refresh(c);
    } else {
      DropProxy(c);
    }
  }
  queue_.clear();
}

bool PhysicsWorld2D::Refresh(Collider2D* c) {
  Entry* e = EntryOf(c);
  if (!c->transform || !e) return false;
  // From now on its transform tells when it moves; a destroyed one needs no telling.
  if (!e->followed && c->IsAlive()) {
    e->followed = c->transform;
    e->followed->AddFollower();
  }
  ColliderState2D& s = *c->state_;
  bool moved = s.shapeChanged;
  if (moved) {
    s.shapeChanged = false;
    s.ClearParts();
    Matrix4x4 m = c->transform->LocalToWorldMatrix();
    bool finite = true;
    for (const auto& row : m.m) {
      for (float v : row) finite = finite && std::isfinite(v);
    }
    if (!finite) {
      if (!s.warnedBadTransform) {
        Log::Error("Collider2D on \"" + c->gameObject->Name() + "\" has a non-finite transform; it is not hit");
        s.warnedBadTransform = true;
      }
    } else {
      s.worldZ = m.m[2][3];
      ShapeBuilder2D builder(m, s);
      c->BuildShapes(builder);
    }
    if (s.hasParts) {
      b2AABB box;
      box.lowerBound.Set(INFINITY, INFINITY);
      box.upperBound.Set(-INFINITY, -INFINITY);
      auto add = [&](b2Vec2 lo, b2Vec2 hi) {
        box.lowerBound = b2Min(box.lowerBound, lo);
        box.upperBound = b2Max(box.upperBound, hi);
      };
      for (const auto& circle : s.circles) {
        b2Vec2 r(circle.m_radius, circle.m_radius);
        add(circle.m_p - r, circle.m_p + r);
      }
      for (const auto& p : s.polygons) {
        for (int i = 0; i < p.m_count; ++i) add(p.m_vertices[i], p.m_vertices[i]);
      }
      for (const auto& edge : s.edges) {
        add(b2Min(edge.m_vertex1, edge.m_vertex2), b2Max(edge.m_vertex1, edge.m_vertex2));
      }
      if (!std::isfinite(box.lowerBound.x) || !std::isfinite(box.lowerBound.y) || !std::isfinite(box.upperBound.x) ||
          !std::isfinite(box.upperBound.y)) {
        // A finite shape under a huge scale can still overflow; such a collider is not hit.
        if (!s.warnedBadTransform) {
          Log::Error("Collider2D on \"" + c->gameObject->Name() + "\" is too large to place; it is not hit");
          s.warnedBadTransform = true;
        }
        s.ClearParts();
      } else {
        s.aabb = box;
      }
    }
    if (s.hasParts) {
      const b2AABB& box = s.aabb;
      if (!hasReach) {
        reach = box;
        hasReach = true;
      } else {
        reach.Combine(box);
      }
    }
  }
  // A layer no mask can name leaves the collider out of every query.
  const int layer = c->gameObject->Layer();
  const bool placeable = layer >= 0 && layer < kLayers;
  if (!c->IsActiveAndEnabled() || !s.hasParts || !placeable) {
    DropProxy(c);
    return s.hasParts;
  }
  if (s.proxy >= 0 && s.proxyLayer != layer) DropProxy(c);
  Grid& g = grids[layer];
  if (s.proxy < 0) {
    if (g.on) {
      PlaceInGrid(c, g);
      s.proxy = 0;
    } else {
      s.proxy = trees[layer].CreateProxy(s.aabb, c);
    }
    s.proxyLayer = layer;
    ++treeCounts[layer];
    occupied |= 1u << layer;
  } else if (moved) {
    if (g.on) {
      // Most moves stay within the same cells.
      if (g.CellX(s.aabb.lowerBound.x) != s.cellX0 || g.CellX(s.aabb.upperBound.x) != s.cellX1 ||
          g.CellY(s.aabb.lowerBound.y) != s.cellY0 || g.CellY(s.aabb.upperBound.y) != s.cellY1) {
        TakeFromCells(c, g);
        PutInCells(c, g);
      }
    } else {
      trees[layer].MoveProxy(s.proxy, s.aabb, b2Vec2(0.0f, 0.0f));
    }
  }
  return true;
}

}  // namespace engine
