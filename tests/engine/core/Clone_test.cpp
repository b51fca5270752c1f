/*
 * Checks how Engine::Clone treats handles held by the components it copies. A lane with three
 * points is built, with handles to objects, transforms, components, an interface, itself and an
 * object elsewhere. After the clone, handles into the copied subtree must name the matching parts
 * of the copy, and the outside one must still name the same object. The remap has to be finished
 * before Awake runs on the copy.
 */
#include <vector>

#include "TestWorld.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

class ILanePoint {
 public:
  virtual ~ILanePoint() = default;
  virtual int Index() const = 0;
};

// The ILanePoint base may lie at another address than the component itself, so remapping an
// interface handle takes more than swapping in the component's pointer.
class LanePoint : public Behaviour, public ILanePoint {
 public:
  int index = 0;
  int Index() const override { return index; }
};

// A lane holding references into its own subtree and one outside it.
class Lane : public Behaviour {
 public:
  Handle<GameObject> firstObject;
  Handle<Transform> firstTransform;
  Handle<LanePoint> first;
  Handle<ILanePoint> asInterface;
  std::vector<Handle<LanePoint>> points;
  Handle<Lane> self;
  Handle<GameObject> outside;
  // What Awake saw: the remap is done before the copy wakes.
  bool awakeSawOwnPoint = false;
  // On the original this runs inside AddComponent, while first is still empty, and leaves the flag
  // false. A true flag in the copy can therefore only come from the copy's own Awake.
  void Awake() override { awakeSawOwnPoint = first && first->gameObject->transform->Parent() == transform; }
};

using CloneTest = TestWorld;

TEST_F(CloneTest, HandlesIntoTheCopiedSubtreeNameTheCopies) {
  GameObject* map = GameObject::Create("map");
  GameObject* lane = GameObject::Create("lane");
  Lane* l = lane->AddComponent<Lane>();
  for (int i = 0; i < 3; ++i) {
    GameObject* p = GameObject::Create("point");
    p->transform->SetParent(lane->transform);
    auto* lp = p->AddComponent<LanePoint>();
    lp->index = i;
    l->points.push_back(lp);
  }
  l->first = l->points[0];
  l->asInterface = static_cast<ILanePoint*>(l->points[1].Get());
  l->firstObject = l->points[0]->gameObject;
  l->firstTransform = l->points[0]->transform;
  l->self = l;
  // The map is not under the lane, so the clone has no counterpart for it.
  l->outside = map;

  GameObject* copy = Engine::Clone(lane);
  ASSERT_NE(copy, nullptr);
  Lane* c = copy->GetComponent<Lane>();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(copy->transform->ChildCount(), 3);
  // Finds a copied point through the copy's transform tree, independently of the handles under
  // test.
  auto copyPoint = [&](int i) { return copy->transform->GetChild(i)->gameObject->GetComponent<LanePoint>(); };

  EXPECT_EQ(c->first.Get(), copyPoint(0));
  EXPECT_EQ(c->firstObject.Get(), copyPoint(0)->gameObject);
  EXPECT_EQ(c->firstTransform.Get(), copyPoint(0)->transform);
  EXPECT_EQ(c->asInterface.Get(), static_cast<ILanePoint*>(copyPoint(1)));
  EXPECT_EQ(c->asInterface->Index(), 1);
  ASSERT_EQ(c->points.size(), 3u);
  // Handles inside a vector are remapped too, and keep their order.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c->points[static_cast<size_t>(i)].Get(), copyPoint(i)) << i;
  EXPECT_EQ(c->self.Get(), c);
  EXPECT_EQ(c->outside.Get(), map) << "a reference outside the subtree is kept";
  EXPECT_TRUE(c->awakeSawOwnPoint);

  // The original is untouched.
  EXPECT_EQ(l->first.Get(), l->points[0].Get());
  // Had the remap written to the source, these handles would now lead into the copy.
  EXPECT_EQ(l->first->gameObject->transform->Parent(), lane->transform);
  EXPECT_EQ(l->self.Get(), l);

  // A copy of a point alone keeps the lane it does not contain.
  GameObject* single = Engine::Clone(l->points[2]->gameObject);
  ASSERT_NE(single, nullptr);
  // Cloning a single point must not take the source point away from its lane.
  EXPECT_EQ(l->points[2].Get()->gameObject->transform->Parent(), lane->transform);
}

}  // namespace
