// The colliders follow their transforms through marks the setters leave, so a query
// refreshes only what moved.
#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"

using namespace engine;

namespace {

class MoveMarksTest : public TestWorld {
 protected:
  static CircleCollider2D* Circle(const std::string& name, Vector3 pos) {
    GameObject* o = GameObject::Create(name);
    o->transform->SetPosition(pos);
    auto* c = o->AddComponent<CircleCollider2D>();
    c->SetRadius(0.5f);
    return c;
  }
  // Joins the names of the colliders that hold p, or gives "" for none. The query also takes the
  // move marks, so a mark has to be checked before this is called.
  static std::string At(Vector2 p) {
    std::string s;
    for (Collider2D* c : Physics2D::OverlapPointAll(p)) s += (s.empty() ? "" : ",") + c->gameObject->Name();
    return s;
  }
};

TEST_F(MoveMarksTest, OnlyFollowedTransformsAreMarkedChildrenIncluded) {
  GameObject* lane = GameObject::Create("lane");
  CircleCollider2D* point = Circle("point", {0, 0, 0});
  point->transform->SetParent(lane->transform);
  GameObject* sprite = GameObject::Create("sprite");  // no collider
  sprite->transform->SetParent(lane->transform);
  CircleCollider2D* other = Circle("other", {5, 0, 0});
  EXPECT_EQ(At({0, 0}), "point");  // every collider is followed from its first refresh on
  EXPECT_FALSE(point->transform->IsMarkedMoved());

  lane->transform->SetLocalPosition({1, 0, 0});
  EXPECT_TRUE(point->transform->IsMarkedMoved()) << "a parent's move marks the followed child";
  EXPECT_FALSE(lane->transform->IsMarkedMoved()) << "nothing follows the lane itself";
  EXPECT_FALSE(sprite->transform->IsMarkedMoved());
  EXPECT_FALSE(other->transform->IsMarkedMoved());
  EXPECT_EQ(At({1, 0}), "point");
  EXPECT_EQ(At({0, 0}), "");
  EXPECT_FALSE(point->transform->IsMarkedMoved()) << "the query took the marks";

  // Re-parented with its world placement kept, then moved with its new parent.
  GameObject* holder = GameObject::Create("holder");
  holder->transform->SetPosition({10, 0, 0});
  point->transform->SetParent(holder->transform);
  EXPECT_EQ(At({1, 0}), "point");
  lane->transform->SetLocalPosition({3, 0, 0});
  EXPECT_FALSE(point->transform->IsMarkedMoved()) << "the old parent no longer moves it";
  // With its world place kept, point has local x = 1 - 10 = -9 under the holder, so moving the
  // holder to 12 puts it at 3.
  holder->transform->SetLocalPosition({12, 0, 0});
  EXPECT_EQ(At({3, 0}), "point");
  // Its shape goes with its object: destroyed, nothing is marked or found.
  Engine::Destroy(holder);
  Frame();
  // Only the holder was destroyed; point goes with it as its child.
  EXPECT_EQ(At({3, 0}), "");
}

// Each case starts with the parent at (1, 0) and the collider at local (1, 0), so at (2, 0) in the
// world. The radius of 0.1 keeps the old and new places from overlapping, so both can be checked.
TEST_F(MoveMarksTest, EverySetterMovesTheShape) {
  struct Case {
    const char* name;
    std::function<void(Transform&, Transform&)> move;  // (the collider's, its parent's)
    Vector2 expected;
  };
  const Case cases[] = {
      {"SetPosition",
       [](Transform& t, Transform&) {
         t.SetPosition({4, 0, 0});
       },
       {4, 0}},
      {"SetLocalPosition",
       [](Transform& t, Transform&) {
         // Local 3 plus the parent's 1 gives world x = 4.
         t.SetLocalPosition({3, 0, 0});
       },
       {4, 0}},
      {"Translate",
       [](Transform& t, Transform&) {
         t.Translate({2, 0, 0});
       },
       {4, 0}},
      {"parent SetPosition",
       [](Transform&, Transform& p) {
         p.SetPosition({-2, 0, 0});
       },
       {-1, 0}},
      {"parent SetLocalScale",
       [](Transform&, Transform& p) {
         // The offset of 1 is tripled: 1 + 3 * 1 = 4.
         p.SetLocalScale({3, 3, 1});
       },
       {4, 0}},
      {"parent Rotate",
       [](Transform&, Transform& p) {
         // A quarter turn swings the offset from (1, 0) to (0, 1), which lands at (1, 1).
         p.Rotate({0, 0, 90});
       },
       {1, 1}},
      {"parent SetRotation",
       [](Transform&, Transform& p) {
         // A half turn points the offset back at the origin: 1 - 1 = 0.
         p.SetRotation(Quaternion::Euler({0, 0, 180}));
       },
       {0, 0}},
      {"SetParent to the root, local kept",
       [](Transform& t, Transform&) {
         // Under the parent this would be (1, 6); keeping the local values at the root makes it
         // (0, 6).
         t.SetLocalPosition({0, 6, 0});
         t.SetParent(nullptr, false);
       },
       {0, 6}},
  };
  for (const Case& c : cases) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform->SetPosition({1, 0, 0});
    CircleCollider2D* shape = Circle(c.name, {1, 0, 0});
    shape->SetRadius(0.1f);
    shape->transform->SetParent(parent->transform);
    // An offset child, so scaling and turning the parent moves it too.
    shape->transform->SetLocalPosition({1, 0, 0});
    // This query settles the shape at its old place and takes its mark. The move that follows must
    // then leave a new mark, or the next query would still find the shape here.
    ASSERT_EQ(At({2, 0}), c.name);
    c.move(*shape->transform, *parent->transform);
    EXPECT_EQ(At(c.expected), c.name);
    EXPECT_EQ(At({2, 0}), "") << c.name << " left its old place";
    Engine::Destroy(parent);
    // The last case detaches the shape, so destroying the parent alone would leave it in the
    // scene.
    Engine::Destroy(shape->gameObject);
    Frame();
  }
}

TEST_F(MoveMarksTest, SwitchingOffAndOnAndShapeChangesStillCount) {
  CircleCollider2D* c = Circle("c", {0, 0, 0});
  EXPECT_EQ(At({0, 0}), "c");
  c->gameObject->SetActive(false);
  EXPECT_EQ(At({0, 0}), "");
  c->transform->SetPosition({2, 0, 0});  // moved while off
  c->gameObject->SetActive(true);
  // The move made while switched off must not be lost: the shape comes back at its new place, not
  // where it was last found.
  EXPECT_EQ(At({2, 0}), "c");
  EXPECT_EQ(At({0, 0}), "");
  c->SetEnabled(false);
  EXPECT_EQ(At({2, 0}), "");
  c->SetEnabled(true);
  EXPECT_EQ(At({2, 0}), "c");
  c->SetRadius(3.0f);
  // Centred at x = 2 with radius 3, the circle now reaches x = 5.
  EXPECT_EQ(At({4.5f, 0}), "c");
  c->SetOffset({0, 10});
  // The offset puts the centre at (2, 10), more than 3 away from (4.5, 0), which therefore drops
  // out.
  EXPECT_EQ(At({2, 10}), "c");
  EXPECT_EQ(At({4.5f, 0}), "");
  // A layer change needs no move: the queries read the live layer.
  c->gameObject->SetLayer(static_cast<int>(PhysicsLayer::Enemy));
  EXPECT_EQ(Physics2D::OverlapPoint({2, 10}, LayerMask::GetMask({"Enemy"})), c);
  EXPECT_EQ(Physics2D::OverlapPoint({2, 10}, LayerMask::GetMask({"Cannon"})), nullptr);
}

}  // namespace
