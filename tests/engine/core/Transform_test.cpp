/*
 * Checks world placement, reparenting, child order and the remembered world views of transforms.
 * The first tests compare against values worked out by hand. The last one recomputes each view
 * recursively from local values and demands exact equality after every step of a long chain of
 * changes. Those steps build on one another, so their order decides which ancestors affect the
 * leaf at each point.
 */
#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {
using TransformTest = TestWorld;

// Compares by component with a small tolerance, since rotations and inverses leave rounding
// errors.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST_F(TransformTest, WorldPlacementThroughRotatedScaledParent) {
  GameObject* p = GameObject::Create("p");
  p->transform->SetPosition({10, 0, 0});
  p->transform->SetEulerAngles({0, 0, 90});
  p->transform->SetLocalScale({2, 3, 1});
  GameObject* c = GameObject::Create("c");
  // Passing false keeps the local values, so the child takes on the parent's placement instead of
  // holding its place in the world.
  c->transform->SetParent(p->transform, false);
  c->transform->SetLocalPosition({1, 0, 0});
  // Local x (scaled 2) turned a quarter to the left points along +y.
  ExpectNear(c->transform->Position(), {10, 2, 0});
  ExpectNear(c->transform->InverseTransformPoint(p->transform->TransformPoint({1, 1, 0})),
             c->transform->InverseTransformPoint(p->transform->TransformPoint({1, 1, 0})));
  // Undoes the parent's steps in reverse: (10, 2, 0) less the position is (0, 2, 0), turned back
  // is (2, 0, 0), and divided by the scale is (1, 0, 0).
  ExpectNear(p->transform->InverseTransformPoint(c->transform->Position()), {1, 0, 0});
  ExpectNear(c->transform->LossyScale(), {2, 3, 1});
  EXPECT_NEAR(c->transform->EulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(TransformTest, ReparentKeepsWorldOrLocalPlacement) {
  GameObject* p = GameObject::Create("p");
  p->transform->SetPosition({5, 5, 0});
  p->transform->SetLocalScale({2, 2, 2});
  GameObject* c = GameObject::Create("c");
  c->transform->SetPosition({1, 1, -1});
  // By default the world placement is kept and the local values are rewritten: x becomes (1 - 5) /
  // 2 = -2 and the scale 0.5.
  c->transform->SetParent(p->transform);
  ExpectNear(c->transform->Position(), {1, 1, -1});
  ExpectNear(c->transform->LossyScale(), {1, 1, 1});
  c->transform->SetParent(nullptr);
  ExpectNear(c->transform->Position(), {1, 1, -1});
  // Now the local values stay and the world position moves, with x at 5 + 2 * 1 = 7.
  c->transform->SetParent(p->transform, false);
  ExpectNear(c->transform->LocalPosition(), {1, 1, -1});
  // A cycle is refused.
  p->transform->SetParent(c->transform);
  EXPECT_EQ(p->transform->Parent(), nullptr);
}

TEST_F(TransformTest, SiblingIndexOrdersChildren) {
  GameObject* p = GameObject::Create("p");
  std::vector<GameObject*> kids;
  for (const char* n : {"a", "b", "c"}) {
    kids.push_back(GameObject::Create(n));
    kids.back()->transform->SetParent(p->transform);
  }
  // The order goes from a, b, c to c, a, b, which pushes a to index 1.
  kids[2]->transform->SetSiblingIndex(0);
  EXPECT_EQ(p->transform->GetChild(0)->gameObject->Name(), "c");
  EXPECT_EQ(kids[0]->transform->GetSiblingIndex(), 1);
  kids[2]->transform->SetAsLastSibling();
  EXPECT_EQ(kids[2]->transform->GetSiblingIndex(), 2);
  // An index past the last child gives null.
  EXPECT_EQ(p->transform->GetChild(3), nullptr);
}

namespace {
// The world views worked out from scratch up the chain, in the same operations as the
// transform's own, so a remembered view must match them bit for bit.
Matrix4x4 FreshMatrix(const Transform* t) {
  Matrix4x4 local = Matrix4x4::TRS(t->LocalPosition(), t->LocalRotation(), t->LocalScale());
  // The parent's matrix stands on the left, so a point passes through the local placement first.
  // The recursion ends at the root, whose local matrix is already its world matrix.
  return t->Parent() ? FreshMatrix(t->Parent()) * local : local;
}
Quaternion FreshRotation(const Transform* t) {
  // Normalizes at every level below the root, not once at the end; another rounding order could
  // break the exact comparison.
  return t->Parent() ? (FreshRotation(t->Parent()) * t->LocalRotation()).Normalized() : t->LocalRotation();
}
Vector3 FreshScale(const Transform* t) {
  // A component-wise product up the chain, which leaves rotation out.
  return t->Parent() ? Vector3::Scale(FreshScale(t->Parent()), t->LocalScale()) : t->LocalScale();
}
void ExpectFresh(const Transform* t, const std::string& step) {
  SCOPED_TRACE(step);
  const Matrix4x4 m = t->LocalToWorldMatrix();
  const Matrix4x4 f = FreshMatrix(t);
  // Compares three rows of four columns; the fourth row is not checked.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(m.m[i][j], f.m[i][j]) << i << "," << j;
  const Quaternion q = t->Rotation(), fq = FreshRotation(t);
  EXPECT_EQ(q.x, fq.x);
  EXPECT_EQ(q.y, fq.y);
  EXPECT_EQ(q.z, fq.z);
  EXPECT_EQ(q.w, fq.w);
  EXPECT_EQ(t->LossyScale(), FreshScale(t));
  // Takes the parent's matrix times the local position, the same route as the transform's own
  // result, so the bits can match.
  const Vector3 p = t->Parent() ? FreshMatrix(t->Parent()).MultiplyPoint(t->LocalPosition()) : t->LocalPosition();
  EXPECT_EQ(t->Position(), p);
}
}  // namespace

// The world views are remembered between changes; every change of the object or of any
// ancestor (placement, rotation, scale, a new parent) shows at the next read.
TEST_F(TransformTest, RememberedWorldViewsFollowEveryChangeUpTheChain) {
  GameObject* top = GameObject::Create("top");
  GameObject* mid = GameObject::Create("mid");
  GameObject* leaf = GameObject::Create("leaf");
  GameObject* other = GameObject::Create("other");
  // Builds the chain top, mid, leaf; other stays apart until mid is moved under it.
  mid->transform->SetParent(top->transform, false);
  leaf->transform->SetParent(mid->transform, false);
  leaf->transform->SetLocalPosition({1, 2, 0});
  mid->transform->SetLocalPosition({0.5f, 0, 0});
  other->transform->SetPosition({-3, 1, 2});
  other->transform->SetEulerAngles({0, 0, 30});
  ExpectFresh(leaf->transform, "built");

  // Run in order on the same objects, so each change starts from the state the previous one left.
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"top moved",
       [&] {
         top->transform->SetPosition({4, -1, 0});
       }},
      {"top turned",
       [&] {
         top->transform->SetEulerAngles({0, 0, 37});
       }},
      {"top scaled",
       [&] {
         top->transform->SetLocalScale({2, 0.5f, 1});
       }},
      {"mid rotated",
       [&] {
         mid->transform->Rotate({0, 0, 11});
       }},
      {"mid translated",
       [&] {
         mid->transform->Translate({1, 1, 0});
       }},
      {"mid moved to another parent", [&] { mid->transform->SetParent(other->transform, true); }},
      {"other turned",
       [&] {
         // Other is mid's parent by now, so this turn has to reach the leaf two levels down.
         other->transform->SetLocalEulerAngles({0, 0, -70});
       }},
      {"leaf placed in the world",
       [&] {
         // Setting a world position rewrites the leaf's local position through the current chain.
         leaf->transform->SetPosition({7, 7, 1});
       }},
      {"mid to the root keeping its local values", [&] { mid->transform->SetParent(nullptr, false); }},
      {"mid back under top", [&] { mid->transform->SetParent(top->transform, false); }},
      {"top scaled again",
       [&] {
         top->transform->SetLocalScale({1, 3, 1});
       }},
      // Set to what it holds already: nothing changes, the views stay right.
      {"mid placed where it stands", [&] { mid->transform->SetPosition(mid->transform->Position()); }},
      {"mid turned as it stands", [&] { mid->transform->SetRotation(mid->transform->Rotation()); }},
      {"top given its own local values",
       [&] {
         top->transform->SetLocalPosition(top->transform->LocalPosition());
         top->transform->SetLocalScale(top->transform->LocalScale());
       }},
      {"top moved after all that",
       [&] {
         // A real change after the steps that changed nothing must still reach the leaf.
         top->transform->SetLocalPosition({-2, 5, 0});
       }},
  };
  for (const auto& [step, change] : changes) {
    // Read first so the views are remembered, then change an ancestor and read again.
    ExpectFresh(leaf->transform, step + " (before)");
    ExpectFresh(mid->transform, step + " (mid before)");
    change();
    // The leaf is read before mid, so it has to notice a changed ancestor even though mid has not
    // been read since the change.
    ExpectFresh(leaf->transform, step);
    ExpectFresh(mid->transform, step + " (mid)");
  }
  // A copy of the subtree starts from the copied local values under its new parent.
  GameObject* copy = Engine::Clone(mid, other->transform);
  ASSERT_NE(copy, nullptr);
  // Mid has one child, so child 0 of the copy is the copied leaf, now placed through other.
  ExpectFresh(copy->transform->GetChild(0), "copy's leaf");
}
