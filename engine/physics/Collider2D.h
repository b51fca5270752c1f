#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"

namespace engine {

class ShapeBuilder2D;
struct ColliderState2D;

// An axis-aligned box in world space.
struct Bounds2D {
  Vector2 min;
  Vector2 max;
  Vector2 Center() const { return (min + max) * 0.5f; }
  Vector2 Size() const { return max - min; }
  bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// A 2D shape on its object, found by the Physics2D queries.
//
// The shape follows the object's whole world transform: position, rotation about z, and
// the scale of the object and of every ancestor, non-uniform scale included (a box or
// polygon becomes the exact image of its outline, projected onto the x-y plane). A circle
// stays a circle: its radius is scaled by the larger of the world x and y scale (the
// lengths of the world matrix's x and y axes), as game engines do. The world shape is
// rebuilt lazily, just before a query, when a local position, rotation or scale on the
// object's chain of transforms, the chain itself, or the shape's own values changed since
// the shape was last built; the transforms' setters mark what moved, so a query touches
// only those colliders.
//
// A collider is hit only while it is enabled, its object is active in the hierarchy and
// neither has been destroyed. It is known to the physics from its creation to its
// destruction, whether its object starts switched off or not; switching it or its object
// off takes it out of the broad phase until it is switched on again. A shape scaled to
// nothing (a zero scale) is never hit. Colliders compare by identity; hold one beyond the
// current call through a Handle.
class Collider2D : public Component {
 public:
  Collider2D();
  Collider2D(const Collider2D& other);
  Collider2D& operator=(const Collider2D&) = delete;
  ~Collider2D() override;

  // The shape's centre in the object's local space.
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 offset);

  // The world box around the shape as it is now (empty at the object's position when the
  // shape has no area).
  Bounds2D Bounds();
  // Whether the world point lies inside the shape as it is now (edges have no inside).
  bool OverlapPoint(Vector2 point);

  // Rank in creation order: query results come sorted by it.
  uint64_t CreationOrder() const { return serial_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Adds the shape in world space through the builder, which knows the world matrix.
  virtual void BuildShapes(ShapeBuilder2D& out) const = 0;
  // Subclasses call this when a value of the shape changes.
  void ShapeChanged();

 private:
  friend class PhysicsWorld2D;
  Vector2 offset_;
  // World shapes, broad-phase proxy and the transform values they were built from.
  std::unique_ptr<ColliderState2D> state_;
  uint64_t serial_ = 0;
  int registryIndex_ = -1;
};

class CircleCollider2D final : public Collider2D {
 public:
  float Radius() const { return radius_; }
  // Negative radii are taken as 0.
  void SetRadius(float radius);

 protected:
  void BuildShapes(ShapeBuilder2D& out) const override;

 private:
  float radius_ = 0.5f;
};

class BoxCollider2D final : public Collider2D {
 public:
  // Width and height in the object's local space.
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size);

 protected:
  void BuildShapes(ShapeBuilder2D& out) const override;

 private:
  Vector2 size_ = {1.0f, 1.0f};
};

// A closed outline in local space, convex or not: it is cut into triangles by ear clipping.
class PolygonCollider2D final : public Collider2D {
 public:
  const std::vector<Vector2>& Points() const { return points_; }
  // Fewer than 3 points make an empty shape.
  void SetPoints(const std::vector<Vector2>& points);

 protected:
  void BuildShapes(ShapeBuilder2D& out) const override;

 private:
  std::vector<Vector2> points_ = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  std::vector<int> triangles_ = {0, 1, 2, 0, 2, 3};
};

// An open chain of line segments in local space; it has no inside, so point tests miss it.
class EdgeCollider2D final : public Collider2D {
 public:
  const std::vector<Vector2>& Points() const { return points_; }
  void SetPoints(const std::vector<Vector2>& points);

 protected:
  void BuildShapes(ShapeBuilder2D& out) const override;

 private:
  std::vector<Vector2> points_ = {{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
