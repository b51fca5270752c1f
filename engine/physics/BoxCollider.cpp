/*
 * Keeps the list of living 3D boxes that ray tests go through, and guards their values. Both
 * constructors add the box and the destructor takes it out.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Incremented before use, so the first box gets 1.
uint64_t nextSerial = 0;
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

std::vector<BoxCollider*>& BoxCollider::All() {
  // Never freed: boxes of a static engine may go at exit.
  static auto* all = new std::vector<BoxCollider*>();
  return *all;
}

BoxCollider::BoxCollider() : serial_(++nextSerial) { All().push_back(this); }

// A copy takes its own serial and its own place in the list.
BoxCollider::BoxCollider(const BoxCollider& other)
    : Component(other), center_(other.center_), size_(other.size_), serial_(++nextSerial) {
  All().push_back(this);
}

BoxCollider::~BoxCollider() {
  auto& all = All();
  // Removal keeps the others in order, so the list stays sorted by creation.
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void BoxCollider::SetCenter(const Vector3& c) {
  if (!Finite(c)) {
    Log::Error("BoxCollider centre must be finite; kept the old one");
    return;
  }
  center_ = c;
}

void BoxCollider::SetSize(const Vector3& s) {
  if (!Finite(s)) {
    Log::Error("BoxCollider size must be finite; kept the old one");
    return;
  }
  size_ = s;
}

}  // namespace engine
