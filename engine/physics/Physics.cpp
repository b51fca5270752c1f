/*
 * Finds the nearest box a 3D ray meets by testing each eligible collider in turn. Raycast turns a
 * collider's world matrix and size into a centre and three half-axes, and RayBox solves for the
 * entry distance and face normal. The direction is normalized first, so distances are in world
 * units and compare directly with maxDistance.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Where a ray enters a box given by its centre and three half-axes (a parallelepiped).
bool RayBox(const Vector3& o, const Vector3& d, const Vector3& c, Vector3 a[3], float maxDistance, float& t,
            Vector3& normal) {
  int flat = -1;
  for (int i = 0; i < 3; ++i) {
    if (a[i].SqrMagnitude() < 1e-14f) {
      if (flat >= 0) return false;  // a line or a point: nothing to hit
      flat = i;
    }
  }
  // With a zero half-axis det would be 0 and the box would be rejected below.
  if (flat >= 0) {
    // A box flattened on one axis is taken as a thin plate.
    a[flat] = Vector3::Cross(a[(flat + 1) % 3], a[(flat + 2) % 3]).Normalized() * 1e-4f;
  }
  // Dotting with rows[i] / det gives the coordinate along a[i], so the box spans -1 to 1 on each
  // axis even when sheared.
  Vector3 rows[3] = {Vector3::Cross(a[1], a[2]), Vector3::Cross(a[2], a[0]), Vector3::Cross(a[0], a[1])};
  float det = Vector3::Dot(a[0], rows[0]);
  if (std::fabs(det) < 1e-30f || !std::isfinite(det)) return false;
  Vector3 rel = o - c;
  float tMin = -INFINITY, tMax = INFINITY;
  int axis = -1;
  float side = 0.0f;
  for (int i = 0; i < 3; ++i) {
    float lo = Vector3::Dot(rows[i], rel) / det;
    float ld = Vector3::Dot(rows[i], d) / det;
    if (std::fabs(ld) < 1e-12f) {
      if (lo < -1.0f || lo > 1.0f) return false;
      continue;
    }
    // With lo = -5 and ld = 1, the ray enters at t1 = 4 and leaves at t2 = 6.
    float t1 = (-1.0f - lo) / ld, t2 = (1.0f - lo) / ld;
    float s = -1.0f;
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1.0f;
    }
    if (t1 > tMin) {
      tMin = t1;
      axis = i;
      side = s;
    }
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return false;
  }
  if (tMax < 0.0f) return false;
  if (tMin <= 0.0f || axis < 0) {
    t = 0.0f;  // starts inside
    normal = -d;
    return true;
  }
  if (tMin > maxDistance) return false;
  t = tMin;
  // The sign of det keeps the normal outward under a mirroring scale, which reverses the cross
  // products.
  normal = (rows[axis] * (side * (det > 0.0f ? 1.0f : -1.0f))).Normalized();
  return true;
}

}  // namespace

RaycastHit Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
  RaycastHit best;
  Vector3 d = ray.direction.Normalized();
  const Vector3& o = ray.origin;
  if (d == Vector3::Zero() || !std::isfinite(o.x) || !std::isfinite(o.y) || !std::isfinite(o.z) ||
      std::isnan(maxDistance) || maxDistance < 0.0f) {
    Log::Error("Physics.Raycast needs a finite origin, a direction and a distance of 0 or more; hit nothing");
    return best;
  }
  BoxCollider* bestBox = nullptr;
  for (BoxCollider* b : BoxCollider::All()) {
    if (!b->gameObject || !b->IsActiveAndEnabled() || !mask.Contains(b->gameObject->Layer())) continue;
    Matrix4x4 m = b->transform->LocalToWorldMatrix();
    Vector3 half = b->Size() * 0.5f;
    Vector3 axes[3];
    for (int i = 0; i < 3; ++i) {
      float h = i == 0 ? half.x : (i == 1 ? half.y : half.z);
      // Matrix columns are the object's scaled axes in world space. They are rebuilt per collider
      // because RayBox may overwrite a flat one.
      axes[i] = Vector3(m.m[0][i], m.m[1][i], m.m[2][i]) * h;
    }
    float t;
    Vector3 n;
    if (!RayBox(o, d, m.MultiplyPoint(b->Center()), axes, maxDistance, t, n)) continue;
    if (bestBox && (t > best.distance || (t == best.distance && b->CreationOrder() > bestBox->CreationOrder()))) {
      continue;
    }
    bestBox = b;
    best.collider = Handle<BoxCollider>(b);
    best.distance = t;
    best.point = o + d * t;
    best.normal = n;
  }
  return best;
}

}  // namespace engine
