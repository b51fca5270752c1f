/*
 * Stores local placement and works out world values on demand, keeping the matrix, rotation and
 * scale until a stale bit says otherwise. World setters convert their input to local values
 * through the parent. A change also walks down the tree and puts followed transforms on one shared
 * moved list, which TakeMoved empties. Each ancestor counts the followers below it so that this
 * walk can skip subtrees without followers, and attaching or detaching has to keep those counts in
 * step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

std::vector<Transform*>& Transform::MovedList() {
  // Never freed: transforms of a static engine may leave it at exit.
  static auto* list = new std::vector<Transform*>();
  return *list;
}

// Fills the gap with the last entry instead of shifting the list: removing A from A, B, C leaves
// C, B. The moved entry must get its new index, or its own later removal would hit the wrong slot.
Transform::~Transform() {
  if (movedIndex_ < 0) return;
  auto& list = MovedList();
  Transform* last = list.back();
  list[static_cast<size_t>(movedIndex_)] = last;
  last->movedIndex_ = movedIndex_;
  list.pop_back();
  movedIndex_ = -1;
}

namespace {
size_t followerTotal = 0;
}  // namespace

void Transform::AddFollower() {
  ++followers_;
  AddFollowersUp(1);
  // The list holds each followed transform at most once: room made here means a frame
  // of moves allocates nothing.
  auto& list = MovedList();
  // Followed transforms can't outnumber followers, so this capacity is enough. A fifth follower
  // with room for 4 reserves 10.
  if (list.capacity() < ++followerTotal) list.reserve(2 * followerTotal);
}

void Transform::RemoveFollower() {
  if (followers_ <= 0) return;
  --followers_;
  --followerTotal;
  AddFollowersUp(-1);
}

void Transform::AddFollowersUp(int delta) {
  for (Transform* t = this; t; t = t->parent_) t->followersBelow_ += delta;
}

void Transform::MarkMovedSelf() {
  if (followers_ > 0 && movedIndex_ < 0) {
    auto& list = MovedList();
    movedIndex_ = static_cast<int>(list.size());
    list.push_back(this);
  }
}

void Transform::MarkMoved() {
  // Nobody at or below this transform follows it, so the whole subtree is skipped.
  if (followersBelow_ <= 0) return;
  MarkMovedSelf();
  for (Transform* c : children_) c->MarkMoved();
}

void Transform::TakeMoved(std::vector<Transform*>& into) {
  // Copied, not swapped: both vectors keep their room, so a steady frame allocates nothing.
  auto& list = MovedList();
  into.assign(list.begin(), list.end());
  list.clear();
  // Clearing the index lets a later move mark the transform again. It also means the destructor no
  // longer removes it from the copy, so the copy must be used before any of its transforms is
  // destroyed.
  for (Transform* t : into) t->movedIndex_ = -1;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  parent_->RemoveChild(this);
  MarkWorldStale();
  if (followersBelow_ != 0) {
    // The subtree keeps its own count; only the old ancestors give it up. parent_ is cleared last
    // because this walk starts from it.
    for (Transform* t = parent_; t; t = t->parent_) t->followersBelow_ -= followersBelow_;
  }
  parent_ = nullptr;
}

void Transform::AttachTo(Transform* parent) {
  parent_ = parent;
  parent_->children_.push_back(this);
  MarkWorldStale();
  if (followersBelow_ != 0) {
    for (Transform* t = parent_; t; t = t->parent_) t->followersBelow_ += followersBelow_;
  }
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  if (stale_ & kStaleMatrix) {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    world_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
    stale_ &= static_cast<unsigned char>(~kStaleMatrix);
  }
  return world_;
}

Vector3 Transform::Position() const {
  // Uses the parent's matrix alone, so reading a position neither needs nor refreshes this
  // transform's own matrix.
  return parent_ ? parent_->LocalToWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
  // With an unrotated parent at x 10 and scale 2, a world x of 14 becomes a local x of 2.
  const Vector3 local = parent_ ? parent_->LocalToWorldMatrix().Inverse().MultiplyPoint(p) : p;
  if (SameBits(localPosition_, local)) return;
  Changed();
  localPosition_ = local;
}

Quaternion Transform::Rotation() const {
  if (stale_ & kStaleRotation) {
    worldRotation_ = parent_ ? (parent_->Rotation() * localRotation_).Normalized() : localRotation_;
    stale_ &= static_cast<unsigned char>(~kStaleRotation);
  }
  return worldRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  // Solves parent * local = q for local, so the parent's rotation is undone on the left.
  const Quaternion local = parent_ ? (Quaternion::Inverse(parent_->Rotation()) * q).Normalized() : q.Normalized();
  if (SameBits(localRotation_, local)) return;
  Changed();
  localRotation_ = local;
}

Vector3 Transform::LossyScale() const {
  if (stale_ & kStaleScale) {
    worldScale_ = parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
    stale_ &= static_cast<unsigned char>(~kStaleScale);
  }
  return worldScale_;
}

void Transform::Translate(const Vector3& delta, Space space) {
  if (space == Space::Self) {
    // The delta is turned by the world rotation but not scaled, so its length stays in world
    // units.
    SetPosition(Position() + Rotation() * delta);
  } else {
    SetPosition(Position() + delta);
  }
}

void Transform::Rotate(const Vector3& e, Space space) {
  // The Self branch writes localRotation_ directly and relies on this call. It may come before the
  // write because it only sets marks and reads no placement.
  Changed();
  Quaternion r = Quaternion::Euler(e);
  if (space == Space::Self) {
    localRotation_ = (localRotation_ * r).Normalized();
  } else {
    SetRotation(r * Rotation());
  }
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* other) const {
  // The walk starts at this transform itself, so it counts as its own child; SetParent relies on
  // that to refuse an object as its own parent.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == other) return true;
  }
  return false;
}

void Transform::RemoveChild(Transform* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) children_.erase(it);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) {
    Log::Error("SetParent refused: the new parent lies inside the object \"" + gameObject->Name() + "\"");
    return;
  }
  MarkChanged();
  // The world values must be read while the old parent is still attached, as they are worked out
  // through it.
  Vector3 worldPos = Position();
  Quaternion worldRot = Rotation();
  Vector3 worldScale = LossyScale();
  if (parent_) {
    DetachFromParent();
  } else {
    Engine::Current().RemoveRoot(gameObject);
  }
  if (parent) {
    AttachTo(parent);
  } else {
    Engine::Current().AddRoot(gameObject);
  }
  // The world placement changes with the parent whether or not the local values do.
  Changed();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 ps = parent_ ? parent_->LossyScale() : Vector3::One();
    // World scale 2 under a parent scale of 4 gives local 0.5. A parent scale of 0 can't be
    // divided out, so the world value is kept as it is.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    MarkWorldStale();
  }
  gameObject->OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>* list = parent_ ? &parent_->children_ : nullptr;
  if (!list) return Engine::Current().RootSiblingIndex(gameObject);
  auto it = std::find(list->begin(), list->end(), this);
  return static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    Engine::Current().SetRootSiblingIndex(gameObject, index);
    return;
  }
  auto& list = parent_->children_;
  // The index counts positions after this removal: moving A to 1 in A, B, C gives B, A, C. The
  // clamp then turns a huge index into the last place.
  list.erase(std::find(list.begin(), list.end(), this));
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

Transform* Transform::Find(const std::string& path) const {
  const Transform* t = this;
  size_t start = 0;
  // The <= lets a path ending in '/' run one more pass, which looks for a child with an empty
  // name. Among children of equal name the first wins, and a level without a match ends the search
  // with null.
  while (t && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : t->children_) {
      if (c->gameObject->Name() == name) {
        next = c;
        break;
      }
    }
    t = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(t);
}

void Transform::DetachChildren() {
  // SetParent erases from children_, so the loop needs its own copy.
  std::vector<Transform*> copy = children_;
  for (Transform* c : copy) c->SetParent(nullptr, true);
}

}  // namespace engine
