#pragma once

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Ray.h"

namespace engine {

struct RaycastHit {
  Handle<BoxCollider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;

  explicit operator bool() const { return static_cast<bool>(collider); }
};

// 3D ray tests against the 3D box colliders that are enabled, on an object active in the
// hierarchy, with the object's layer in the mask. The nearest hit wins, an exact tie going
// to the box created first; a ray starting inside a box hits it at distance 0.
class Physics {
 public:
  static RaycastHit Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                            LayerMask mask = LayerMask::DefaultRaycastLayers());
};

}  // namespace engine
