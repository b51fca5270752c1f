#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

// A 3D box for the few 3D ray tests (Physics::Raycast). It follows its object's whole
// world transform, non-uniform scale included; a box flattened by a zero scale on one
// axis still answers as a thin plate.
class BoxCollider final : public Component {
 public:
  BoxCollider();
  BoxCollider(const BoxCollider& other);
  BoxCollider& operator=(const BoxCollider&) = delete;
  ~BoxCollider() override;

  // In the object's local space.
  Vector3 Center() const { return center_; }
  void SetCenter(const Vector3& c);
  Vector3 Size() const { return size_; }
  void SetSize(const Vector3& s);

  uint64_t CreationOrder() const { return serial_; }

 private:
  friend class Physics;
  // Every box alive, for the ray tests.
  static std::vector<BoxCollider*>& All();

  Vector3 center_;
  Vector3 size_ = Vector3::One();
  uint64_t serial_ = 0;
};

}  // namespace engine
