#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"

namespace engine {

enum class Space { World, Self };

// Placement of an object: local position, rotation and scale relative to the parent,
// the ordered children, and world-space views computed through the ancestors.
class Transform final : public Component {
 public:
  // A counter raised by every change of any placement, parent, activation, layer or
  // enabled flag, so a cache can skip work when nothing changed at all.
  static uint64_t ChangeStamp() { return changeStamp_; }
  static void MarkChanged() { ++changeStamp_; }

  ~Transform() override;

  // Parts that follow the world placement of their object (colliders) register on its
  // transform. A change of the placement of a followed transform, or of any ancestor's,
  // puts it once on the moved list until the list is taken, so such a part updates only
  // what moved. The mark is set by the setters themselves, children included.
  void AddFollower();
  void RemoveFollower();
  bool IsMarkedMoved() const { return movedIndex_ >= 0; }
  static bool AnyMoved() { return !MovedList().empty(); }
  // Copies the moved list into `into` (replacing its contents) and clears every mark.
  static void TakeMoved(std::vector<Transform*>& into);

  Vector3 LocalPosition() const { return localPosition_; }
  // Setting the value a transform already holds (bit for bit) changes nothing and marks
  // nothing: objects placed again where they stand keep their world views.
  void SetLocalPosition(const Vector3& p) {
    if (SameBits(localPosition_, p)) return;
    localPosition_ = p;
    Changed();
  }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) {
    const Quaternion n = q.Normalized();
    if (SameBits(localRotation_, n)) return;
    localRotation_ = n;
    Changed();
  }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) {
    const Quaternion q = Quaternion::Euler(e);
    if (SameBits(localRotation_, q)) return;
    localRotation_ = q;
    Changed();
  }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) {
    if (SameBits(localScale_, s)) return;
    localScale_ = s;
    Changed();
  }

  Vector3 Position() const;
  void SetPosition(const Vector3& p);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& q);
  // Euler angles in degrees, each read back in 0..360.
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  // The world scale as the product of the local scales up the chain (rotation ignored).
  Vector3 LossyScale() const;

  Vector3 Up() const { return Rotation() * Vector3::Up(); }
  Vector3 Right() const { return Rotation() * Vector3::Right(); }
  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  void SetUp(const Vector3& up) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), up)); }
  void SetRight(const Vector3& right) { SetRotation(Quaternion::FromToRotation(Vector3::Right(), right)); }

  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);

  Matrix4x4 LocalToWorldMatrix() const;
  // Moves on whenever the world placement may have changed since a world view was last
  // read here, so a part that keeps something worked out from it knows when to redo it.
  uint32_t WorldVersion() const { return worldVersion_; }
  Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
  Vector3 TransformPoint(const Vector3& p) const { return LocalToWorldMatrix().MultiplyPoint(p); }
  Vector3 InverseTransformPoint(const Vector3& p) const { return WorldToLocalMatrix().MultiplyPoint(p); }
  Vector3 TransformDirection(const Vector3& d) const { return Rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }
  Vector3 TransformVector(const Vector3& v) const { return LocalToWorldMatrix().MultiplyVector(v); }

  // Hierarchy. Pointers returned here are for use within the current call only.
  Transform* Parent() const { return parent_; }
  Transform* Root();
  // Keeps the world placement when worldPositionStays, else keeps the local values.
  // A null parent moves the object to the scene root. Refuses to make a cycle.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Null when out of range.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform* other) const;
  void DetachChildren();

 private:
  friend class GameObject;
  friend class Engine;
  void RemoveChild(Transform* child);
  // The parent's child list and the follower counts up the chain, kept together.
  void DetachFromParent();
  void AttachTo(Transform* parent);
  void AddFollowersUp(int delta);
  template <class T>
  static bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  }
  void Changed() {
    MarkChanged();
    MarkWorldStale();
    if (followersBelow_ > 0) MarkMoved();
  }
  // The world views of this subtree are worked out again when next asked for. A subtree
  // whose root is all stale is stale throughout (working one out refreshes its ancestors
  // first), so the walk stops there.
  void MarkWorldStale() {
    if (stale_ == kAllStale) return;
    stale_ = kAllStale;
    ++worldVersion_;
    for (Transform* c : children_) c->MarkWorldStale();
  }
  void MarkMoved();
  // This transform alone (its object changed in a way its followers care about).
  void MarkMovedSelf();
  static std::vector<Transform*>& MovedList();

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  int followers_ = 0;
  // Followers in this subtree, this transform's included.
  int followersBelow_ = 0;
  // Position in the moved list, -1 when not marked.
  int movedIndex_ = -1;
  // The world views, kept until this transform or an ancestor changes.
  static constexpr unsigned char kStaleMatrix = 1, kStaleRotation = 2, kStaleScale = 4, kAllStale = 7;
  mutable unsigned char stale_ = kAllStale;
  uint32_t worldVersion_ = 0;
  mutable Matrix4x4 world_;
  mutable Quaternion worldRotation_;
  mutable Vector3 worldScale_;
  static inline uint64_t changeStamp_ = 1;
};

}  // namespace engine
