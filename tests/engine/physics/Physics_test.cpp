/*
 * Casts rays at box colliders and checks which box is struck, at what point and on which face. Box
 * builds the scene, and Name turns a hit into the object's name or a miss into "-", so both
 * compare as plain strings. The first test runs a table of rays through one fixed scene, while the
 * second repeats a single ray as the boxes in its path are switched off or destroyed.
 */
#include "engine/physics/Physics.h"

#include "TestWorld.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

class PhysicsTest : public TestWorld {
 protected:
  // The size is in full edge lengths: a depth of 1 at z 0 puts the near face at z -0.5.
  static BoxCollider* Box(const char* name, Vector3 pos, Vector3 size, PhysicsLayer layer = PhysicsLayer::Default) {
    GameObject* o = GameObject::Create(name);
    o->transform->SetPosition(pos);
    o->SetLayer(static_cast<int>(layer));
    auto* b = o->AddComponent<BoxCollider>();
    b->SetSize(size);
    return b;
  }
  static std::string Name(const RaycastHit& h) { return h ? h.collider->gameObject->Name() : "-"; }
};

TEST_F(PhysicsTest, RayFindsTheNearestBoxWithPointAndNormal) {
  Box("board", {0, 0, 0}, {4, 2, 1}, PhysicsLayer::Cannon);
  Box("thumb", {1, 0, -1}, {1, 1, 0.5f});
  auto* flat = Box("ground", {10, 0, 0}, {6, 6, 1});
  flat->transform->SetLocalScale({1, 1, 0});  // flattened: still a thin plate
  auto* turned = Box("turned", {-10, 0, 0}, {2, 2, 2});
  // At 45 degrees an upright edge faces the ray, half a diagonal from the centre: sqrt(2) for a 2
  // x 2 base.
  turned->transform->SetEulerAngles({0, 45, 0});
  auto* scaled = Box("scaled", {0, 10, 0}, {1, 1, 1});
  scaled->transform->SetLocalScale({4, 1, 1});
  // The scale applies to the centre as well: 0.25 * 4 = 1 with a half width of 2, so the box spans
  // x -1 to 3. That is why a ray at 2.4 hits and one at -1.1 misses.
  scaled->SetCenter({0.25f, 0, 0});

  const Vector3 fwd{0, 0, 1};
  struct Case {
    const char* what;
    Ray ray;
    float maxDistance;
    LayerMask mask;
    const char* name;
    Vector3 point, normal;
  };
  // A miss is written as "-", and its point and normal are not read. "too short" reaches 9 while
  // the board's face is 9.5 away. A ray starting inside a box hits at its own origin, with the
  // normal facing back along the ray.
  const Case cases[] = {
      {"thumb before board",
       {{1, 0, -10}, fwd},
       Mathf::Infinity,
       LayerMask::All(),
       "thumb",
       {1, 0, -1.25f},
       {0, 0, -1}},
      {"beside the thumb", {{-1, 0, -10}, fwd}, Mathf::Infinity, LayerMask::All(), "board", {-1, 0, -0.5f}, {0, 0, -1}},
      {"mask skips the thumb",
       {{1, 0, -10}, fwd},
       Mathf::Infinity,
       LayerMask::GetMask({"Cannon"}),
       "board",
       {1, 0, -0.5f},
       {0, 0, -1}},
      {"too short", {{-1, 0, -10}, fwd}, 9, LayerMask::All(), "-", {}, {}},
      {"from the side", {{-5, 0.5f, -0.2f}, {1, 0, 0}}, 9.5f, LayerMask::All(), "board", {-2, 0.5f, -0.2f}, {-1, 0, 0}},
      {"flattened plate", {{12, 2, -10}, fwd}, Mathf::Infinity, LayerMask::All(), "ground", {12, 2, 0}, {0, 0, -1}},
      {"past the plate", {{13.1f, 0, -10}, fwd}, Mathf::Infinity, LayerMask::All(), "-", {}, {}},
      {"turned about y",
       {{-10, 0, -10}, fwd},
       Mathf::Infinity,
       LayerMask::All(),
       "turned",
       {-10, 0, -std::sqrt(2.0f)},
       {0, 0, -1}},
      {"scaled, off centre",
       {{2.4f, 10, -10}, fwd},
       Mathf::Infinity,
       LayerMask::All(),
       "scaled",
       {2.4f, 10, -0.5f},
       {0, 0, -1}},
      {"beyond the scaled box", {{-1.1f, 10, -10}, fwd}, Mathf::Infinity, LayerMask::All(), "-", {}, {}},
      {"starting inside", {{0, 0, 0}, fwd}, Mathf::Infinity, LayerMask::All(), "board", {0, 0, 0}, {0, 0, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RaycastHit h = Physics::Raycast(c.ray, c.maxDistance, c.mask);
    // A wrong name ends the test here, so the points below are not compared with those of another
    // box.
    ASSERT_EQ(Name(h), c.name);
    if (!h) continue;
    EXPECT_NEAR(h.point.x, c.point.x, 1e-3f);
    EXPECT_NEAR(h.point.y, c.point.y, 1e-3f);
    EXPECT_NEAR(h.point.z, c.point.z, 1e-3f);
    // This ray lands on the edge where two faces meet, so the normal of either one would be right
    // and the row's value is not compared.
    if (std::string(c.what) != "turned about y") {
      EXPECT_NEAR(h.normal.x, c.normal.x, 1e-4f);
      EXPECT_NEAR(h.normal.z, c.normal.z, 1e-4f);
    }
    EXPECT_NEAR(h.distance, Vector3::Distance(c.ray.origin, h.point), 1e-3f);
  }
}

TEST_F(PhysicsTest, SwitchedOffAndDestroyedBoxesAreNotHit) {
  auto* a = Box("a", {0, 0, 0}, {1, 1, 1});
  auto* b = Box("b", {0, 0, 2}, {1, 1, 1});
  Ray ray{{0, 0, -10}, {0, 0, 1}};
  EXPECT_EQ(Name(Physics::Raycast(ray)), "a");
  a->SetEnabled(false);
  EXPECT_EQ(Name(Physics::Raycast(ray)), "b");
  // Enabled again first, so that the next miss comes from the inactive object alone.
  a->SetEnabled(true);
  a->gameObject->SetActive(false);
  EXPECT_EQ(Name(Physics::Raycast(ray)), "b");
  Engine::Destroy(b->gameObject);
  // Destroy takes the box out of queries at once, before a frame has run, and the frame after must
  // not bring it back.
  EXPECT_EQ(Name(Physics::Raycast(ray)), "-");
  Frames(1);
  EXPECT_EQ(Name(Physics::Raycast(ray)), "-");
  EXPECT_FALSE(Physics::Raycast(Ray{{0, 0, 0}, {0, 0, 0}}));
}

}  // namespace
