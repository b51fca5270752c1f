#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {
namespace {

using W = PhysicsWorld2D;

inline bool Earlier(const Collider2D* a, const Collider2D* b) { return a->CreationOrder() < b->CreationOrder(); }

b2AABB Box(b2Vec2 center, float half) {
  b2AABB box;
  box.lowerBound = center - b2Vec2(half, half);
  box.upperBound = center + b2Vec2(half, half);
  return box;
}

// Collects the colliders passing an exact test, all of them or only the first created.
template <class Test>
struct Collect {
  const b2DynamicTree* tree;
  LayerMask mask;
  b2AABB box;
  Test test;
  std::vector<Collider2D*>* all = nullptr;
  // With a few to keep, `all` holds the first ones so far in creation order, and a
  // collider created after the last of a full list is passed over without its exact test.
  size_t few = 0;
  Collider2D* first = nullptr;

  bool QueryCallback(int32 proxyId) {
    Visit(static_cast<Collider2D*>(tree->GetUserData(proxyId)));
    return true;
  }
  void Visit(Collider2D* c) {
    // The tree keeps padded boxes and the grid whole cells; the collider's own tight box
    // is a cheaper first cut.
    if (!b2TestOverlap(W::State(c).aabb, box) || !W::Eligible(c, mask)) return;
    if (few > 0) {
      if (all->size() == few && !Earlier(c, all->back())) return;
      if (!test(W::State(c))) return;
      auto at = std::upper_bound(all->begin(), all->end(), c, Earlier);
      all->insert(at, c);
      if (all->size() > few) all->pop_back();
    } else if (all) {
      if (test(W::State(c))) all->push_back(c);
    } else if ((!first || Earlier(c, first)) && test(W::State(c))) {
      first = c;
    }
  }
};

// With `keep` below the number found, only the first `keep` in creation order are kept.
template <class Test>
Collider2D* Run(const b2AABB& box, LayerMask mask, Test test, std::vector<Collider2D*>* all, size_t keep = SIZE_MAX) {
  W& w = W::Get();
  if (all) all->clear();
  w.Sync();
  // Up to this many are kept in order as they are found; more are sorted at the end.
  constexpr size_t kFew = 16;
  Collect<Test> q{nullptr, mask, box, test, all, all && keep <= kFew ? keep : 0};
  if (all && keep == 0) return nullptr;
  w.ForEachTree(mask, [&](const b2DynamicTree& tree) {
    q.tree = &tree;
    tree.Query(&q, box);
  });
  w.ForEachInGrids(mask, box, [&q](Collider2D* c) { q.Visit(c); });
  if (q.few > 0) return all->empty() ? nullptr : all->front();
  if (all) {
    const size_t kept = std::min(keep, all->size());
    // Sorted on the creation numbers gathered side by side (they are unique), so the sort
    // reads no collider; a short list is sorted in place.
    if (all->size() > 8) {
      static std::vector<std::pair<uint64_t, Collider2D*>> keyed;
      keyed.clear();
      for (Collider2D* c : *all) keyed.emplace_back(c->CreationOrder(), c);
      const auto byCreation = [](const auto& a, const auto& b) { return a.first < b.first; };
      if (kept < keyed.size()) {
        std::partial_sort(keyed.begin(), keyed.begin() + static_cast<std::ptrdiff_t>(kept), keyed.end(), byCreation);
      } else {
        std::sort(keyed.begin(), keyed.end(), byCreation);
      }
      for (size_t i = 0; i < kept; ++i) (*all)[i] = keyed[i].second;
    } else {
      std::sort(all->begin(), all->end(), [](const Collider2D* a, const Collider2D* b) { return Earlier(a, b); });
    }
    all->resize(kept);
    return all->empty() ? nullptr : all->front();
  }
  return q.first;
}

Collider2D* CircleQuery(Vector2 point, float radius, LayerMask mask, std::vector<Collider2D*>* all,
                        size_t keep = SIZE_MAX) {
  if (all) all->clear();
  if (!(radius >= 0.0f) || !std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(radius)) {
    Log::Error("OverlapCircle needs a finite point and a radius of 0 or more; found nothing");
    return nullptr;
  }
  b2Vec2 c(point.x, point.y);
  return Run(
      Box(c, radius), mask, [c, radius](const ColliderState2D& s) { return ShapesOverlapCircle(s, c, radius); }, all,
      keep);
}

Collider2D* PointQuery(Vector2 point, LayerMask mask, std::vector<Collider2D*>* all) {
  if (all) all->clear();
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
    Log::Error("OverlapPoint needs a finite point; found nothing");
    return nullptr;
  }
  b2Vec2 p(point.x, point.y);
  return Run(
      Box(p, 0.0f), mask, [p](const ColliderState2D& s) { return ShapesContain(s, p); }, all);
}

// The nearest hit on p1 -> p2; ties go to the collider created first.
struct FirstHit {
  const b2DynamicTree* tree;
  LayerMask mask;
  b2Vec2 p1, p2;
  Collider2D* best = nullptr;
  float fraction = 1.0f;
  b2Vec2 normal{0.0f, 0.0f};

  float RayCastCallback(const b2RayCastInput&, int32 proxyId) {
    return Consider(static_cast<Collider2D*>(tree->GetUserData(proxyId)));
  }
  float Consider(Collider2D* c) {
    if (!W::Eligible(c, mask)) return -1.0f;  // ignore, keep the current clip
    float f;
    b2Vec2 n;
    // Tested over the whole segment: a clipped one can lose an exact tie to rounding.
    if (ShapesRayCast(W::State(c), p1, p2, 1.0f, f, n) &&
        (!best || f < fraction || (f == fraction && Earlier(c, best)))) {
      best = c;
      fraction = f;
      normal = n;
    }
    // Clip the search to the best so far; 0 would end it before a tie at the start is seen.
    return best ? std::max(fraction, 1e-9f) : -1.0f;
  }
};

// The part [t0, t1] of p1 -> p2 inside the box around every shape placed so far (with a
// margin); false when the segment misses it. Casting only that part keeps long or far-off
// casts precise.
bool ClipToReach(const W& w, b2Vec2 p1, b2Vec2 p2, float& t0, float& t1) {
  if (!w.hasReach) return false;
  b2Vec2 lo = w.reach.lowerBound - b2Vec2(1.0f, 1.0f), hi = w.reach.upperBound + b2Vec2(1.0f, 1.0f);
  b2Vec2 d = p2 - p1;
  t0 = 0.0f;
  t1 = 1.0f;
  for (int i = 0; i < 2; ++i) {
    float o = i == 0 ? p1.x : p1.y, v = i == 0 ? d.x : d.y;
    float a = i == 0 ? lo.x : lo.y, b = i == 0 ? hi.x : hi.y;
    if (std::fabs(v) < 1e-12f) {
      if (o < a || o > b) return false;
      continue;
    }
    float ta = (a - o) / v, tb = (b - o) / v;
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}

RaycastHit2D Cast(b2Vec2 p1, b2Vec2 p2, float length, float requested, LayerMask mask) {
  W& w = W::Get();
  RaycastHit2D hit;
  float t0, t1;
  w.Sync();
  if (!ClipToReach(w, p1, p2, t0, t1)) return hit;
  b2Vec2 q1 = p1 + t0 * (p2 - p1), q2 = p1 + t1 * (p2 - p1);
  if (b2DistanceSquared(q1, q2) < 1e-12f) q2 = q1 + 1e-4f * (p2 - p1);
  FirstHit q{nullptr, mask, q1, q2};
  w.ForEachTree(mask, [&](const b2DynamicTree& tree) {
    b2RayCastInput in;
    in.p1 = q1;
    in.p2 = q2;
    // A later layer only needs to look as far as the best hit so far (ties included).
    in.maxFraction = q.best ? std::max(q.fraction, 1e-9f) : 1.0f;
    q.tree = &tree;
    tree.RayCast(&q, in);
  });
  // Grid layers: every collider in the cells around the segment is tested over the whole
  // segment, so the nearest hit (ties to the first created) is the same as from a tree.
  b2AABB around;
  around.lowerBound = b2Min(q1, q2);
  around.upperBound = b2Max(q1, q2);
  w.ForEachInGrids(mask, around, [&q, &around](Collider2D* c) {
    if (b2TestOverlap(W::State(c).aabb, around)) q.Consider(c);
  });
  if (!q.best) return hit;
  hit.collider = Handle<Collider2D>(q.best);
  b2Vec2 p = q1 + q.fraction * (q2 - q1);
  hit.point = {p.x, p.y};
  hit.normal = {q.normal.x, q.normal.y};
  hit.distance = std::min(b2Distance(p1, p), length);
  hit.fraction = std::isfinite(requested) && requested > 0.0f ? hit.distance / requested : 0.0f;
  return hit;
}

// A point test standing in for a cast with no direction.
RaycastHit2D PointHit(Vector2 p, LayerMask mask) {
  RaycastHit2D hit;
  if (Collider2D* c = PointQuery(p, mask, nullptr)) {
    hit.collider = Handle<Collider2D>(c);
    hit.point = p;
  }
  return hit;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, LayerMask mask) {
  std::vector<Collider2D*> out;
  CircleQuery(point, radius, mask, &out);
  return out;
}

int Physics2D::OverlapCircleAll(Vector2 point, float radius, std::vector<Collider2D*>& results, LayerMask mask) {
  CircleQuery(point, radius, mask, &results);
  return static_cast<int>(results.size());
}

int Physics2D::OverlapCircleFirst(Vector2 point, float radius, int count, std::vector<Collider2D*>& results,
                                  LayerMask mask) {
  CircleQuery(point, radius, mask, &results, static_cast<size_t>(std::max(count, 0)));
  return static_cast<int>(results.size());
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, LayerMask mask) {
  return CircleQuery(point, radius, mask, nullptr);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask mask) { return PointQuery(point, mask, nullptr); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask mask) {
  std::vector<Collider2D*> out;
  PointQuery(point, mask, &out);
  return out;
}

int Physics2D::OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results, LayerMask mask) {
  PointQuery(point, mask, &results);
  return static_cast<int>(results.size());
}

RaycastHit2D Physics2D::Linecast(Vector2 a, Vector2 b, LayerMask mask) {
  if (!Finite(a) || !Finite(b)) {
    Log::Error("Linecast needs finite end points; hit nothing");
    return {};
  }
  float length = Vector2::Distance(a, b);
  if (length < 1e-6f) return PointHit(a, mask);
  return Cast({a.x, a.y}, {b.x, b.y}, length, length, mask);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
  if (!Finite(origin) || !Finite(direction) || std::isnan(distance) || distance < 0.0f) {
    Log::Error("Raycast needs a finite origin and direction and a distance of 0 or more; hit nothing");
    return {};
  }
  Vector2 d = direction.Normalized();
  if (d == Vector2::Zero() || distance == 0.0f) return PointHit(origin, mask);
  float length = distance;
  if (!std::isfinite(length)) {
    // Unlimited: far enough to leave every shape placed so far.
    W& w = W::Get();
    w.Sync();
    if (!w.hasReach) return {};
    length = 1.0f;
    const b2AABB& r = w.reach;
    for (b2Vec2 corner :
         {r.lowerBound, r.upperBound, b2Vec2(r.lowerBound.x, r.upperBound.y), b2Vec2(r.upperBound.x, r.lowerBound.y)}) {
      length = std::max(length, b2Distance(corner, b2Vec2(origin.x, origin.y)) + 1.0f);
    }
  }
  Vector2 end = origin + d * length;
  return Cast({origin.x, origin.y}, {end.x, end.y}, length, distance, mask);
}

namespace {

bool FrontToBack(const RaycastHit2D& a, const RaycastHit2D& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  return Earlier(a.collider.Get(), b.collider.Get());
}

// Meeting the plane of each collider; see Physics2D.h.
struct RayPlaneHits {
  const b2DynamicTree* tree;
  LayerMask mask;
  Vector3 origin, dir;
  float distance;
  std::vector<RaycastHit2D>* all;
  RaycastHit2D first;

  void Consider(Collider2D* c) {
    float t = (W::WorldZ(c) - origin.z) / dir.z;
    if (!(t >= 0.0f && t <= distance)) return;
    Vector3 p = origin + dir * t;
    if (!ShapesContain(W::State(c), b2Vec2(p.x, p.y))) return;
    RaycastHit2D h;
    h.collider = Handle<Collider2D>(c);
    h.point = {p.x, p.y};
    h.distance = t;
    h.fraction = std::isfinite(distance) && distance > 0.0f ? t / distance : 0.0f;
    if (all) {
      all->push_back(h);
    } else if (!first || FrontToBack(h, first)) {
      first = h;
    }
  }
  bool QueryCallback(int32 proxyId) {
    auto* c = static_cast<Collider2D*>(tree->GetUserData(proxyId));
    if (W::Eligible(c, mask)) Consider(c);
    return true;
  }
};

RaycastHit2D RayIntersection(const Ray& ray, float distance, LayerMask mask, std::vector<RaycastHit2D>* all) {
  if (all) all->clear();
  Vector3 d = ray.direction.Normalized();
  const Vector3& o = ray.origin;
  if (d == Vector3::Zero() || !std::isfinite(o.x) || !std::isfinite(o.y) || !std::isfinite(o.z) ||
      std::isnan(distance) || distance < 0.0f) {
    Log::Error("GetRayIntersection needs a finite origin, a direction and a distance of 0 or more; hit nothing");
    return {};
  }
  if (std::fabs(d.z) < 1e-6f) return {};
  W& w = W::Get();
  w.Sync();
  RayPlaneHits q{nullptr, mask, o, d, distance, all, {}};
  if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f) {
    // Along z, as from an orthographic camera: every plane is met at the same x, y.
    q.dir = {0.0f, 0.0f, d.z > 0.0f ? 1.0f : -1.0f};
    const b2AABB at = Box(b2Vec2(o.x, o.y), 0.0f);
    w.ForEachTree(mask, [&](const b2DynamicTree& tree) {
      q.tree = &tree;
      tree.Query(&q, at);
    });
    w.ForEachInGrids(mask, at, [&q, &at](Collider2D* c) {
      if (W::Eligible(c, q.mask) && b2TestOverlap(W::State(c).aabb, at)) q.Consider(c);
    });
  } else {
    // A slanted ray meets each plane somewhere else; the few such rays test every collider.
    for (const W::Entry& e : w.entries) {
      if (W::Eligible(e.c, mask) && W::Proxy(e.c) >= 0) q.Consider(e.c);
    }
  }
  if (all) {
    std::sort(all->begin(), all->end(), FrontToBack);
    return all->empty() ? RaycastHit2D{} : all->front();
  }
  return q.first;
}

}  // namespace

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, LayerMask mask) {
  return RayIntersection(ray, distance, mask, nullptr);
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, LayerMask mask) {
  std::vector<RaycastHit2D> out;
  RayIntersection(ray, distance, mask, &out);
  return out;
}

int Physics2D::GetRayIntersectionAll(const Ray& ray, std::vector<RaycastHit2D>& results, float distance,
                                     LayerMask mask) {
  RayIntersection(ray, distance, mask, &results);
  return static_cast<int>(results.size());
}

}  // namespace engine
