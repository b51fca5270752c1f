#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/Ray.h"

namespace engine {

// The first crossing of a cast. Reads as false when nothing was hit.
struct RaycastHit2D {
  Handle<Collider2D> collider;
  Vector2 point;
  // Facing back toward the caster; zero for the camera-ray point tests.
  Vector2 normal;
  // From the cast's start to the point (for camera rays: along the 3D ray).
  float distance = 0.0f;
  // distance / the cast's length; 0 for a cast of unlimited length.
  float fraction = 0.0f;

  explicit operator bool() const { return static_cast<bool>(collider); }
};

// 2D physics queries over every collider that is enabled, on an object active in the
// hierarchy and not destroyed, whose object's layer is in the mask.
//
// Choices:
// - Overlap results come in collider creation order (a copy made by Clone counts as
//   created when it was cloned). Casts give the nearest hit; an exact tie goes to the
//   collider created first, and the camera-ray lists are sorted nearest first, then by
//   creation order.
// - Shapes are tested exactly (circles against circles directly, everything else through
//   Box2D's shape tests) after Box2D's dynamic tree picked the candidates. Touching counts.
// - A cast that starts inside a shape hits it at distance 0 with the normal facing back
//   along the cast. A cast with no direction (a zero vector, or a line cast from a point to
//   itself) is a point test at its start: the classic way to ask "what is under the pointer".
// - The raw pointers in overlap results are for the current call; keep a Handle beyond it.
// - The "all" forms have a variant filling the caller's vector (cleared first), which
//   allocates nothing once the vector has grown; queries allocate nothing else.
class Physics2D {
 public:
  static constexpr LayerMask kAll = LayerMask::DefaultRaycastLayers();

  // Every collider whose shape overlaps the circle. A negative radius finds nothing.
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, LayerMask mask = kAll);
  static int OverlapCircleAll(Vector2 point, float radius, std::vector<Collider2D*>& results, LayerMask mask = kAll);
  // The first `count` colliders (in creation order) of what OverlapCircleAll would give, in
  // that order: for a caller that keeps only a few, the rest are never sorted.
  static int OverlapCircleFirst(Vector2 point, float radius, int count, std::vector<Collider2D*>& results,
                                LayerMask mask = kAll);
  // The first collider (in creation order) overlapping the circle, or null.
  static Collider2D* OverlapCircle(Vector2 point, float radius, LayerMask mask = kAll);

  // Colliders whose shape contains the point (edges contain nothing).
  static Collider2D* OverlapPoint(Vector2 point, LayerMask mask = kAll);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask mask = kAll);
  static int OverlapPointAll(Vector2 point, std::vector<Collider2D*>& results, LayerMask mask = kAll);

  // The first hit on the segment a -> b.
  static RaycastHit2D Linecast(Vector2 a, Vector2 b, LayerMask mask = kAll);
  // The first hit from origin along direction (normalised here) within distance.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                              LayerMask mask = kAll);

  // The 3D ray from a camera through the pointer. Each 2D collider lies in the plane z =
  // its object's world z; the ray meets that plane at one point, which is tested against
  // the shape. With an orthographic camera (a ray along z) this is a point test at the
  // ray's x, y. Hits lie at 0 <= distance <= the given distance along the ray and come
  // front to back: nearest to the ray's origin first. A ray parallel to the plane hits nothing.
  static RaycastHit2D GetRayIntersection(const Ray& ray, float distance = Mathf::Infinity, LayerMask mask = kAll);
  static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = Mathf::Infinity,
                                                         LayerMask mask = kAll);
  static int GetRayIntersectionAll(const Ray& ray, std::vector<RaycastHit2D>& results, float distance = Mathf::Infinity,
                                   LayerMask mask = kAll);
};

}  // namespace engine
