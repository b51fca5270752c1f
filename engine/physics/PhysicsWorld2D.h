#pragma once

// Internal to the physics module: the Box2D side of the 2D colliders. Game code uses
// Physics2D and the collider components instead.

#include <box2d/box2d.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"

namespace engine {

// A collider's shape in world space, so every exact test runs with identity transforms.
struct ColliderState2D {
  std::vector<b2CircleShape> circles;
  std::vector<b2PolygonShape> polygons;
  std::vector<b2EdgeShape> edges;
  b2AABB aabb;
  bool hasParts = false;  // at least one part that can be hit
  int proxy = -1;
  // The layer whose tree (or grid) holds the proxy.
  int proxyLayer = -1;
  // On a grid layer: the cells the box covers, and the last query that met it (a box
  // over several cells is looked at once per query).
  int cellX0 = 0, cellY0 = 0, cellX1 = -1, cellY1 = -1;
  uint32_t seenBy = 0;
  // Its place in the grid's list of colliders.
  int memberIndex = -1;
  float worldZ = 0.0f;
  // The world shape must be rebuilt: its own values or its placement changed.
  bool shapeChanged = true;
  bool warnedBadTransform = false;

  void ClearParts() {
    circles.clear();
    polygons.clear();
    edges.clear();
    hasParts = false;
  }
};

// Turns a collider's outline into world-space Box2D shapes for one world matrix.
class ShapeBuilder2D {
 public:
  ShapeBuilder2D(const Matrix4x4& world, ColliderState2D& shapes) : world_(world), shapes_(shapes) {}
  // A local point carried to the world x-y plane.
  b2Vec2 ToWorld(Vector2 local) const;
  // The larger of the world x and y scale, for circle radii.
  float RadiusScale() const;
  void AddCircle(b2Vec2 center, float radius);
  // A convex outline in world space of 3 to 8 points, in either winding; slivers with no
  // area are left out.
  void AddConvex(const b2Vec2* points, int count);
  void AddEdge(b2Vec2 a, b2Vec2 b);

 private:
  const Matrix4x4& world_;
  ColliderState2D& shapes_;
};

// Every collider alive, and the Box2D broad phase over the ones that can be hit.
class PhysicsWorld2D {
 public:
  static PhysicsWorld2D& Get();

  void Add(Collider2D* c);
  void Remove(Collider2D* c);
  uint64_t NextSerial() { return ++serial_; }
  // The collider's own values or its placement changed: rebuild at the next query.
  void Stale(Collider2D* c);
  // Look at the collider again at the next query (it was switched on).
  void Queue(Collider2D* c);

  // Whether the collider can be a result for this mask at all.
  static bool Eligible(const Collider2D* c, LayerMask mask) {
    return GameObject::IsActiveAndEnabled(*c) && mask.Contains(c->gameObject->Layer());
  }
  // Brings up to date the colliders whose transforms moved or whose values or activity
  // changed since the last sync, and only those.
  void Sync();
  // Brings one collider up to date; false when it has nothing to hit.
  bool Refresh(Collider2D* c);
  void DropProxy(Collider2D* c);
  static const ColliderState2D& State(const Collider2D* c) { return *c->state_; }
  static float WorldZ(const Collider2D* c) { return c->state_->worldZ; }
  static int Proxy(const Collider2D* c) { return c->state_->proxy; }

  // One tree per layer, so a query walks only the layers of its mask.
  static constexpr int kLayers = 32;
  b2DynamicTree trees[kLayers];
  // A layer of many small colliders that all move every frame (the enemies) is kept in a
  // uniform grid instead: a move within its cells costs nothing, and a query walks the
  // cells its box covers. Colliders beyond the grid's edge are kept in its edge cells.
  struct Grid {
    bool on = false;
    float cell = 1.0f;
    float originX = 0.0f, originY = 0.0f;
    int cols = 0, rows = 0;
    std::vector<std::vector<Collider2D*>> cells;
    // Every collider in the grid: a query over more cells than there are colliders walks
    // this instead, so a sparse field costs what a tree would.
    std::vector<Collider2D*> members;
    int CellX(float x) const { return Clamp((x - originX) / cell, cols); }
    int CellY(float y) const { return Clamp((y - originY) / cell, rows); }
    static int Clamp(float v, int n) {
      if (!(v > 0.0f)) return 0;
      if (v >= static_cast<float>(n - 1)) return n - 1;
      return static_cast<int>(v);
    }
  };
  Grid grids[kLayers];
  // Puts a layer's colliders in a grid of square cells over [origin, origin + cells * size]
  // (a size of 0 or less gives the layer back to its tree); they move over at the next sync.
  void SetLayerGrid(int layer, float cellSize, Vector2 origin, int cols, int rows);
  uint32_t queryMark = 0;
  int treeCounts[kLayers] = {};
  // The layers whose trees hold proxies.
  uint32_t occupied = 0;
  // Calls f(tree) for each non-empty tree of the mask's layers, lowest layer first.
  template <class F>
  void ForEachTree(LayerMask mask, F f) const {
    for (uint32_t bits = static_cast<uint32_t>(mask.value) & occupied; bits != 0; bits &= bits - 1) {
      const int layer = std::countr_zero(bits);
      if (!grids[layer].on) f(trees[layer]);
    }
  }
  // Calls visit(collider) once for each collider of the mask's grid layers whose cells
  // the box covers (a superset of those whose box overlaps it), in no useful order.
  template <class V>
  void ForEachInGrids(LayerMask mask, const b2AABB& box, V&& visit) {
    for (uint32_t bits = static_cast<uint32_t>(mask.value) & occupied; bits != 0; bits &= bits - 1) {
      const Grid& g = grids[std::countr_zero(bits)];
      if (!g.on) continue;
      const int x0 = g.CellX(box.lowerBound.x), x1 = g.CellX(box.upperBound.x);
      const int y0 = g.CellY(box.lowerBound.y), y1 = g.CellY(box.upperBound.y);
      if (static_cast<size_t>(x1 - x0 + 1) * static_cast<size_t>(y1 - y0 + 1) > g.members.size()) {
        for (Collider2D* c : g.members) visit(c);
        continue;
      }
      const uint32_t mark = ++queryMark;
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          for (Collider2D* c : g.cells[static_cast<size_t>(y * g.cols + x)]) {
            ColliderState2D& s = *c->state_;
            if (s.seenBy == mark) continue;
            s.seenBy = mark;
            visit(c);
          }
        }
      }
    }
  }
  // A box holding every shape placed since the world was last empty, so unlimited or far
  // casts can be clipped to a short, precise segment.
  b2AABB reach;
  bool hasReach = false;

  struct Entry {
    Collider2D* c = nullptr;
    // The transform it follows, registered at its first refresh (once attached).
    Transform* followed = nullptr;
    // Position in the queue of colliders to look at, -1 when not queued.
    int queued = -1;
  };
  std::vector<Entry> entries;

 private:
  Entry* EntryOf(const Collider2D* c);
  void PlaceInGrid(Collider2D* c, Grid& g);
  void TakeFromGrid(Collider2D* c, Grid& g);
  void PutInCells(Collider2D* c, Grid& g);
  void TakeFromCells(Collider2D* c, Grid& g);
  std::vector<Collider2D*> queue_;
  std::vector<Transform*> moved_;
  uint64_t serial_ = 0;
};

// Exact tests on a collider's world shapes.
bool ShapesContain(const ColliderState2D& s, b2Vec2 point);
bool ShapesOverlapCircle(const ColliderState2D& s, b2Vec2 center, float radius);
// The nearest crossing of the segment p1 -> p2 within maxFraction; a segment that starts
// inside the shape hits at fraction 0 with the normal facing back along the segment.
bool ShapesRayCast(const ColliderState2D& s, b2Vec2 p1, b2Vec2 p2, float maxFraction, float& fraction, b2Vec2& normal);

}  // namespace engine
