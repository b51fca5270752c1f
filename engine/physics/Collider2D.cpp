/*
 * Ties 2D colliders to the one shared PhysicsWorld2D and turns their local values into world
 * shapes. Construction takes a serial and registers the collider; destruction undoes the
 * registration. Setters refuse non-finite input, store the value and report the change through
 * ShapeChanged, without building anything themselves. Bounds and OverlapPoint first sync the
 * world, then refresh this collider, and read its state only if that succeeds. Each BuildShapes
 * adds the offset in local space and maps the outline through the builder.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Triangulate.h"

namespace engine {
namespace {
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
}  // namespace

Collider2D::Collider2D() : state_(std::make_unique<ColliderState2D>()) {
  PhysicsWorld2D& w = PhysicsWorld2D::Get();
  serial_ = w.NextSerial();
  w.Add(this);
}

// A copy is a new collider with the same values, later in creation order.
Collider2D::Collider2D(const Collider2D& other)
    : Component(other), offset_(other.offset_), state_(std::make_unique<ColliderState2D>()) {
  PhysicsWorld2D& w = PhysicsWorld2D::Get();
  serial_ = w.NextSerial();
  w.Add(this);
}

Collider2D::~Collider2D() {
  PhysicsWorld2D& w = PhysicsWorld2D::Get();
  // Runs while state_ still exists, since members are destroyed only after this body.
  w.DropProxy(this);
  w.Remove(this);
}

void Collider2D::ShapeChanged() { PhysicsWorld2D::Get().Stale(this); }

void Collider2D::SetOffset(Vector2 offset) {
  if (!Finite(offset)) {
    Log::Error("Collider2D offset must be finite; kept the old one");
    return;
  }
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::OnEnable() { PhysicsWorld2D::Get().Queue(this); }
void Collider2D::OnDisable() { PhysicsWorld2D::Get().DropProxy(this); }
void Collider2D::OnDestroy() { PhysicsWorld2D::Get().DropProxy(this); }

Bounds2D Collider2D::Bounds() {
  PhysicsWorld2D& w = PhysicsWorld2D::Get();
  w.Sync();
  // Without a usable shape the box shrinks to a point: the object's position, or the origin when
  // there is no transform.
  if (w.Refresh(this)) {
    const b2AABB& a = state_->aabb;
    return {{a.lowerBound.x, a.lowerBound.y}, {a.upperBound.x, a.upperBound.y}};
  }
  Vector2 p = transform ? Vector2(transform->Position()) : Vector2();
  return {p, p};
}

bool Collider2D::OverlapPoint(Vector2 point) {
  PhysicsWorld2D& w = PhysicsWorld2D::Get();
  w.Sync();
  // Refresh has to come first, as the test reads the shapes it brings up to date; a failed refresh
  // answers false.
  return w.Refresh(this) && ShapesContain(*state_, b2Vec2(point.x, point.y));
}

// ---------------------------------------------------------------------------------------

void CircleCollider2D::SetRadius(float radius) {
  if (!std::isfinite(radius)) {
    Log::Error("CircleCollider2D radius must be finite; kept the old one");
    return;
  }
  radius_ = radius > 0.0f ? radius : 0.0f;
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeBuilder2D& out) const {
  // Only the centre goes through the full matrix; the radius takes a single factor, so the circle
  // stays round.
  out.AddCircle(out.ToWorld(Offset()), radius_ * out.RadiusScale());
}

void BoxCollider2D::SetSize(Vector2 size) {
  if (!Finite(size)) {
    Log::Error("BoxCollider2D size must be finite; kept the old one");
    return;
  }
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeBuilder2D& out) const {
  // Size 4 x 2 at offset (1, 0) gives corners from (-1, -1) to (3, 1). A negative width or height
  // yields the same rectangle with its corners listed in another order.
  Vector2 o = Offset(), h = size_ * 0.5f;
  b2Vec2 corners[4] = {out.ToWorld({o.x - h.x, o.y - h.y}), out.ToWorld({o.x + h.x, o.y - h.y}),
                       out.ToWorld({o.x + h.x, o.y + h.y}), out.ToWorld({o.x - h.x, o.y + h.y})};
  out.AddConvex(corners, 4);
}

void PolygonCollider2D::SetPoints(const std::vector<Vector2>& points) {
  for (Vector2 p : points) {
    if (!Finite(p)) {
      Log::Error("PolygonCollider2D points must be finite; kept the old outline");
      return;
    }
  }
  points_ = points;
  // The triangles are indices into points_, so both must be replaced together. Checking all points
  // beforehand keeps the old pair matched on failure.
  triangles_ = Triangulate(points_);
  ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ShapeBuilder2D& out) const {
  Vector2 o = Offset();
  // Three indices make one triangle. Adding to i rather than subtracting from size() avoids
  // unsigned wrap-around on an empty list.
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    b2Vec2 tri[3];
    for (size_t k = 0; k < 3; ++k) tri[k] = out.ToWorld(points_[static_cast<size_t>(triangles_[i + k])] + o);
    out.AddConvex(tri, 3);
  }
}

void EdgeCollider2D::SetPoints(const std::vector<Vector2>& points) {
  for (Vector2 p : points) {
    if (!Finite(p)) {
      Log::Error("EdgeCollider2D points must be finite; kept the old chain");
      return;
    }
  }
  points_ = points;
  ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeBuilder2D& out) const {
  Vector2 o = Offset();
  // n points make n - 1 edges; none or one makes no shape.
  for (size_t i = 0; i + 1 < points_.size(); ++i) {
    out.AddEdge(out.ToWorld(points_[i] + o), out.ToWorld(points_[i + 1] + o));
  }
}

}  // namespace engine
