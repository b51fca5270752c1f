/*
 * Builds small scenes of colliders and compares what Physics2D finds in them, mostly as strings of
 * object names. Overlap queries answer in creation order, casts give the nearest hit, and camera
 * rays order their hits by depth. Scenes are often changed between two queries without running a
 * frame, because a query has to see a new transform, layer, shape or on/off state at once. Several
 * tests loop over a table of cases; where the cases change the scene, each one builds on those
 * before it.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

class Physics2DTest : public TestWorld {
 protected:
  // The object is placed and given its layer before the caller adds a collider to it.
  static GameObject* Obj(const std::string& name, Vector3 pos, PhysicsLayer layer = PhysicsLayer::Default) {
    GameObject* o = GameObject::Create(name);
    o->transform->SetPosition(pos);
    o->SetLayer(static_cast<int>(layer));
    return o;
  }
  static CircleCollider2D* Circle(const std::string& name, Vector3 pos, float r,
                                  PhysicsLayer layer = PhysicsLayer::Default) {
    auto* c = Obj(name, pos, layer)->AddComponent<CircleCollider2D>();
    c->SetRadius(r);
    return c;
  }
  static BoxCollider2D* Box(const std::string& name, Vector3 pos, Vector2 size,
                            PhysicsLayer layer = PhysicsLayer::Default) {
    auto* b = Obj(name, pos, layer)->AddComponent<BoxCollider2D>();
    b->SetSize(size);
    return b;
  }
  // Keeps the order of the results, so comparing the string checks order as well as content. An
  // empty list gives "".
  static std::string Names(const std::vector<Collider2D*>& cs) {
    std::string s;
    for (auto* c : cs) s += (s.empty() ? "" : ",") + c->gameObject->Name();
    return s;
  }
  // A miss reads as "-", which no object here is named.
  static std::string Name(const RaycastHit2D& h) { return h ? h.collider->gameObject->Name() : "-"; }
  static std::string Name(const Collider2D* c) { return c ? c->gameObject->Name() : "-"; }
};

TEST_F(Physics2DTest, EveryQueryHonoursLayersAndMasks) {
  // Creation order matters below: it is the order of the lists and it settles ties. From the left,
  // enemy, cannon and plain all begin at x = -1, while the narrow wall begins at x = -0.25.
  Circle("enemy", {0, 0}, 1, PhysicsLayer::Enemy);
  Box("cannon", {0, 0}, {2, 2}, PhysicsLayer::Cannon);
  Box("wall", {0, 0}, {0.5f, 4}, PhysicsLayer::WallEnemy);
  Circle("plain", {0, 0}, 1);
  struct Case {
    LayerMask mask;
    const char* all;    // OverlapCircleAll and OverlapPointAll at the origin
    const char* first;  // Linecast from the left into the stack
  };
  // Of(0) takes a layer index and picks the default layer, where plain is, whereas LayerMask{0} is
  // a mask with no layer set and finds nothing. In the last row no collider is on the first layer,
  // and the unknown name matches none either.
  const Case cases[] = {
      {LayerMask::GetMask({"Enemy"}), "enemy", "enemy"},
      {LayerMask::GetMask({"Cannon", "WallEnemy"}), "cannon,wall", "cannon"},
      {LayerMask::GetMask({"WallEnemy"}), "wall", "wall"},
      {LayerMask::Of(0), "plain", "plain"},
      {LayerMask::All(), "enemy,cannon,wall,plain", "enemy"},  // a tie: first created
      {LayerMask{0}, "", "-"},
      {LayerMask::GetMask({"BulletCannon", "NoSuchLayer"}), "", "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.all);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.1f, c.mask)), c.all);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, c.mask)), c.all);
    EXPECT_EQ(Name(Physics2D::Linecast({-5, 0}, {5, 0}, c.mask)), c.first);
  }
  // The form without a mask searches every layer.
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.1f).size(), 4u);
  // A layer changed at run time is honoured at once.
  GameObject::Create("x");
  Engine::Find("plain")->SetLayer(static_cast<int>(PhysicsLayer::Enemy));
  // The layer change does not alter its place in the order: plain was created after enemy, so it
  // is listed after it.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.1f, LayerMask::GetMask({"Enemy"}))), "enemy,plain");
}

TEST_F(Physics2DTest, ExactShapesForEveryColliderKind) {
  Circle("circle", {0, 0}, 1);
  Box("box", {10, 0}, {2, 1});
  auto* poly = Obj("poly", {20, 0})->AddComponent<PolygonCollider2D>();
  // A U opening upward: the notch between x = -1 and 1 above y = 0 is outside.
  poly->SetPoints({{-2, -1}, {2, -1}, {2, 2}, {1, 2}, {1, 0}, {-1, 0}, {-1, 2}, {-2, 2}});
  // An open line: along y = 0 from x = 29 to 31, then up to y = 1 at x = 31.
  Obj("edge", {30, 0})->AddComponent<EdgeCollider2D>()->SetPoints({{-1, 0}, {1, 0}, {1, 1}});
  struct Case {
    Vector2 p;
    float r;
    const char* circle;  // OverlapCircleAll
    const char* point;   // OverlapPointAll
  };
  // Touching counts as overlap: at (1.5, 0) a radius of 0.5 just reaches the circle. At (0.8, 0.8)
  // the distance is 1.13, beyond 1 + 0.1. The box corner is at (11, 0.5), so (11.2, 0.7) is 0.28
  // away and missed with 0.25, while (11.1, 0.6) is 0.14 away and hit with 0.2. In the notch the
  // walls and floor are all 1 away, so 0.5 misses and 1.05 hits. The point column ignores the
  // radius.
  const Case cases[] = {
      {{0.9f, 0}, 0.0f, "circle", "circle"},
      {{0.8f, 0.8f}, 0.1f, "", ""},  // inside the circle's box, outside the circle
      {{1.5f, 0}, 0.5f, "circle", ""},
      {{10.99f, 0.49f}, 0, "box", "box"},
      {{11.2f, 0.7f}, 0.25f, "", ""},  // near the corner, just apart
      {{11.1f, 0.6f}, 0.2f, "box", ""},
      {{20, 1}, 0.5f, "", ""},  // in the notch
      {{20, 1}, 1.05f, "poly", ""},
      {{18.5f, 1.5f}, 0, "poly", "poly"},
      {{21.5f, -0.5f}, 0, "poly", "poly"},
      {{30, 0.05f}, 0.1f, "edge", ""},  // edges have no inside
      {{30, 0.5f}, 0.3f, "", ""},
      {{31.2f, 0.5f}, 0.25f, "edge", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y << " r " << c.r);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll(c.p, c.r)), c.circle);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll(c.p)), c.point);
  }
  Bounds2D b = poly->Bounds();
  // Bounds are in world space: local x from -2 to 2 around 20 gives 18 to 22.
  EXPECT_EQ(b.min, Vector2(18, -1));
  EXPECT_EQ(b.max, Vector2(22, 2));
  EXPECT_EQ(poly->Points().size(), 8u);
}

TEST_F(Physics2DTest, ShapesFollowScaleRotationAndAncestors) {
  auto* box = Box("box", {0, 0}, {1, 1});
  GameObject* parent = Obj("parent", {10, 0});
  auto* circle = Obj("circle", {0, 0})->AddComponent<CircleCollider2D>();
  circle->SetRadius(0.5f);
  // With false the local values are kept, so the circle lands on its parent at (10, 0).
  circle->transform->SetParent(parent->transform, false);
  GameObject* grand = Obj("grand", {20, 0});
  auto* beam = Obj("beam", {0, 0})->AddComponent<BoxCollider2D>();
  beam->transform->SetParent(grand->transform, false);
  beam->transform->SetLocalPosition({0, 0.5f, 0});  // a beam stretched along local y from its root

  struct Case {
    const char* what;
    std::function<void()> set;
    Vector2 in, out;
  };
  // The cases share one scene and run in order, each keeping what earlier ones set. The box is
  // still 3 long when it is turned, so its long side then lies along y.
  const Case cases[] = {
      {"box scaled (3, 1)",
       [&] {
         box->transform->SetLocalScale({3, 1, 1});
       },
       {1.4f, 0},
       {0, 0.6f}},
      {"box mirrored (-3, 1)",
       [&] {
         box->transform->SetLocalScale({-3, 1, 1});
       },
       {-1.4f, 0},
       {0, 0.6f}},
      {"box turned 90 deg",
       [&] {
         box->transform->SetEulerAngles({0, 0, 90});
       },
       {0, 1.4f},
       {1.4f, 0}},
      {"parent scaled (1, 3): radius 1.5",
       [&] {
         // A circle stays a circle under uneven scale and takes the larger factor: 0.5 * 3 = 1.5,
         // so it ends at x = 11.5.
         parent->transform->SetLocalScale({1, 3, 1});
       },
       {11.45f, 0},
       {11.55f, 0}},
      {"ring scaled (2, 2, 0)",
       [&] {
         // A z scale of 0 does not flatten the shape: the radius is 0.5 * 2 = 1.
         parent->transform->SetLocalScale({2, 2, 0});
       },
       {10.95f, 0},
       {11.05f, 0}},
      {"parent moved",
       [&] {
         // The scale of 2 still holds, so the circle ends at 12 + 1 = 13.
         parent->transform->SetPosition({12, 0, 0});
       },
       {12.9f, 0},
       {13.05f, 0}},
      {"grand stretched along y",
       [&] {
         // The beam covers local y from 0 to 1, so it now runs from its root up to y = 8.
         grand->transform->SetLocalScale({1, 8, 1});
       },
       {20, 7.9f},
       {20, 8.1f}},
      {"grand turned",
       [&] {
         // Local y now points along +x, so the beam runs from x = 20 to 28.
         grand->transform->SetEulerAngles({0, 0, -90});
       },
       {27.9f, 0},
       {20, 1}},
      {"parent scaled to nothing",
       [&] {
         // The circle can no longer be hit even at its centre (12, 0). The point at the origin is
         // in the box, which shows that the other colliders still answer.
         parent->transform->SetLocalScale({0, 0, 0});
       },
       {0, 0},
       {12, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.set();
    EXPECT_NE(Physics2D::OverlapPoint(c.in), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint(c.out), nullptr);
  }
  // A radius changed at run time counts at the next query.
  parent->transform->SetLocalScale({1, 1, 1});
  circle->SetRadius(2);
  // Radius 2 around x = 12 reaches 14.
  EXPECT_EQ(Name(Physics2D::OverlapPoint({13.9f, 0})), "circle");
  // Moved to the root keeping its local values: the chain changed, the shape follows.
  circle->transform->SetParent(nullptr, false);
  // The point is 1.96 from the origin, within the radius of 2 but outside the box that also sits
  // there.
  EXPECT_EQ(Name(Physics2D::OverlapPoint({1.9f, 0.5f})), "circle");
  EXPECT_EQ(Physics2D::OverlapPoint({13.9f, 0}), nullptr);
}

TEST_F(Physics2DTest, SwitchedOffInactiveAndDestroyedCollidersAreNeverHit) {
  auto* a = Circle("a", {0, 0}, 1);
  auto* b = Circle("b", {0, 0}, 1);
  GameObject* parent = Obj("parent", {0, 0});
  auto* child = Circle("child", {0, 0}, 1);
  child->transform->SetParent(parent->transform, false);
  auto all = [] { return Names(Physics2D::OverlapCircleAll({0, 0}, 0.5f)); };
  EXPECT_EQ(all(), "a,b,child");

  a->SetEnabled(false);
  EXPECT_EQ(all(), "b,child");
  // a and b lie in the same place, so with a switched off the ray must report b.
  EXPECT_EQ(Name(Physics2D::Raycast({-5, 0}, {1, 0})), "b");
  b->gameObject->SetActive(false);
  // The child collider itself stays enabled; its inactive parent is enough to hide it.
  parent->SetActive(false);
  EXPECT_EQ(all(), "");
  EXPECT_FALSE(Physics2D::Linecast({-5, 0}, {5, 0}));
  a->SetEnabled(true);
  parent->SetActive(true);
  b->gameObject->SetActive(true);
  // Switched back on in another order, they are still listed as they were created.
  EXPECT_EQ(all(), "a,b,child");

  // Destroyed: gone from queries at once, before the end of the frame.
  Handle<Collider2D> held(b);
  Engine::Destroy(b->gameObject);
  // The handle turns false as soon as Destroy is called, with no frame in between.
  EXPECT_FALSE(held);
  EXPECT_EQ(all(), "a,child");
  // This destroys the collider component alone, not its object, and the shape is gone just as
  // quickly.
  Engine::Destroy(a);
  EXPECT_EQ(all(), "child");
  Frames(1);
  EXPECT_EQ(all(), "child");
}

TEST_F(Physics2DTest, ObjectsMadeSwitchedOffJoinWhenActivated) {
  GameObject* pooled = Obj("pooled", {0, 0});
  pooled->SetActive(false);
  auto* c = pooled->AddComponent<CircleCollider2D>();
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  pooled->SetActive(true);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), c);

  // Switched off inside a template builder: never runs OnEnable, never found.
  Engine::RegisterTemplate("Test/Off", [](GameObject& root) {
    root.SetName("built");
    root.AddComponent<CircleCollider2D>()->SetEnabled(false);
    root.AddComponent<BoxCollider2D>();
  });
  GameObject* built = Engine::Instantiate("Test/Off", Vector3(5, 0, 0));
  ASSERT_NE(built, nullptr);
  // Both colliders would report the object's name, so a single "built" means that just one was
  // found. The next check tells that it is the box.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({5, 0}, 0.1f)), "built");
  EXPECT_EQ(Physics2D::OverlapCircleAll({5, 0}, 0.1f)[0], built->GetComponent<BoxCollider2D>());
}

TEST_F(Physics2DTest, ResultsComeInCreationOrderWhateverTheLayoutOrSwitching) {
  const char* names[] = {"e0", "e1", "e2", "e3", "e4"};
  std::vector<CircleCollider2D*> cs;
  // Placed in reverse, e0 at x = 0.4 and e4 at 0, so a list sorted by distance or position would
  // not match creation order.
  for (int i = 0; i < 5; ++i) cs.push_back(Circle(names[i], {static_cast<float>(4 - i) * 0.1f, 0}, 1));
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1)), "e0,e1,e2,e3,e4");
  // If switching on put a collider at the end of the order, e0 and e3 would move behind the
  // others.
  cs[0]->SetEnabled(false);
  cs[3]->gameObject->SetActive(false);
  cs[0]->SetEnabled(true);
  cs[3]->gameObject->SetActive(true);
  cs[2]->transform->SetPosition({0.05f, 0, 0});
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1)), "e0,e1,e2,e3,e4");
  // The single forms return the first created, not the nearest: e0 is 0.4 away, while e4 is
  // centred on the point.
  EXPECT_EQ(Name(Physics2D::OverlapCircle({0, 0}, 1)), "e0");
  EXPECT_EQ(Name(Physics2D::OverlapPoint({0, 0})), "e0");
  // A clone comes after everything created before it.
  GameObject* copy = Engine::Clone(cs[0]->gameObject);
  copy->SetName("copy");
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1)), "e0,e1,e2,e3,e4,copy");
  // Equal casts: the first created wins the tie.
  Box("w1", {5, 0}, {1, 1});
  Box("w2", {5, 0}, {1, 1});
  EXPECT_EQ(Name(Physics2D::Linecast({10, 0}, {0, 0}, LayerMask::All())), "w1");

  // The caller's vector is refilled in place.
  std::vector<Collider2D*> out;
  // Room for 16 is more than the 6 results need, so an unchanged data pointer shows that the
  // vector's own storage was filled again.
  out.reserve(16);
  const Collider2D* const* data = out.data();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1, out), 6);
  EXPECT_EQ(out.data(), data);
  EXPECT_EQ(Physics2D::OverlapCircleAll({50, 50}, 1, out), 0);
}

// The first-n form gives the head of the full list, whatever the count, for short lists
// and long ones, with switched-off colliders and ones out of reach left out as before.
TEST_F(Physics2DTest, TheFirstFewAreTheHeadOfTheFullList) {
  std::vector<CircleCollider2D*> cs;
  // Made far side first, so creation order is not the order of distance or of the tree.
  for (int i = 0; i < 20; ++i) {
    // 7 and 20 share no factor, so i * 7 % 20 takes each value from 0 to 19 once: 20 separate
    // places from x = -1.0 to 0.9.
    cs.push_back(Circle("c" + std::to_string(i), {static_cast<float>((i * 7) % 20) * 0.1f - 1.0f, 0.0f, 0.0f}, 0.05f));
  }
  cs[3]->SetEnabled(false);
  cs[11]->gameObject->SetActive(false);
  Circle("far", {30, 0, 0}, 0.05f);
  struct Case {
    float radius;
    int count;
  };
  // Two of the 20 are switched off and far is out of reach, so radius 5 finds 18; the counts 17,
  // 18 and 40 ask for fewer, exactly as many and more. Radius 0.01 reaches only the one at x = 0,
  // since its neighbours end 0.05 away.
  const Case cases[] = {{5, 0}, {5, 1}, {5, 3}, {5, 8}, {5, 9}, {5, 17}, {5, 18}, {5, 40}, {0.5f, 2}, {0.5f, 50}, {0.01f, 1}};
  std::vector<Collider2D*> first;
  for (const Case& c : cases) {
    const std::vector<Collider2D*> all = Physics2D::OverlapCircleAll({0, 0}, c.radius);
    const size_t n = std::min(all.size(), static_cast<size_t>(c.count));
    EXPECT_EQ(Physics2D::OverlapCircleFirst({0, 0}, c.radius, c.count, first), static_cast<int>(n));
    EXPECT_EQ(Names(first), Names(std::vector<Collider2D*>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n))))
        << "radius " << c.radius << " count " << c.count;
  }
  // A negative count gives an empty result, as 0 does.
  EXPECT_EQ(Physics2D::OverlapCircleFirst({0, 0}, 5, -1, first), 0);
}

TEST_F(Physics2DTest, CastsReportTheFirstHitWithPointNormalAndDistance) {
  // The casts below meet near from x = 2 to 3, far from 6 to 7 and round from -5 to -3.
  Box("near", {2.5f, 0}, {1, 4}, PhysicsLayer::WallNotGunThrough);
  Box("far", {6.5f, 0}, {1, 4}, PhysicsLayer::WallEnemy);
  Circle("round", {-4, 0}, 1, PhysicsLayer::WallEnemy);
  struct Case {
    const char* what;
    RaycastHit2D hit;
    const char* name;
    Vector2 point, normal;
    // The fraction is the distance over the length of the cast: 2 along a line of 10 is 0.2.
    // Unlimited rays report 0.
    float distance, fraction;
  };
  const LayerMask walls = LayerMask::GetMask({"WallNotGunThrough", "WallEnemy"});
  const LayerMask wallEnemy = LayerMask::GetMask({"WallEnemy"});
  // The casts run while this table is built, so the colliders must exist before it. The direction
  // (-3, 0) still gives distance 3, so its length does not scale the result. A ray that starts
  // inside a collider hits at its start, with distance 0 and a normal against its direction.
  const Case cases[] = {
      {"line into both", Physics2D::Linecast({0, 0}, {10, 0}, walls), "near", {2, 0}, {-1, 0}, 2, 0.2f},
      {"line, mask skips near", Physics2D::Linecast({0, 0}, {10, 0}, wallEnemy), "far", {6, 0}, {-1, 0}, 6, 0.6f},
      {"line stops short", Physics2D::Linecast({0, 0}, {1.9f, 0}, walls), "-", {}, {}, 0, 0},
      {"line from the right", Physics2D::Linecast({10, 1}, {0, 1}, walls), "far", {7, 1}, {1, 0}, 3, 0.3f},
      {"ray to the left, unlimited",
       Physics2D::Raycast({0, 0}, {-3, 0}, Mathf::Infinity, walls),
       "round",
       {-3, 0},
       {1, 0},
       3,
       0},
      {"ray from far away",
       Physics2D::Raycast({-1000, 0}, {1, 0}, Mathf::Infinity, walls),
       "round",
       {-5, 0},
       {-1, 0},
       995,
       0},
      {"ray too short", Physics2D::Raycast({0, 0}, {1, 0}, 1.5f, walls), "-", {}, {}, 0, 0},
      {"ray starting inside", Physics2D::Raycast({2.5f, 0}, {1, 0}, 10, walls), "near", {2.5f, 0}, {-1, 0}, 0, 0},
      {"ray with no direction is a point test", Physics2D::Raycast({6.5f, 1}, {0, 0}), "far", {6.5f, 1}, {}, 0, 0},
      {"ray missing everything", Physics2D::Raycast({0, 3}, {1, 0}), "-", {}, {}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Name(c.hit), c.name);
    // For a miss the expected numbers are only fillers, so there is nothing more to compare.
    if (!c.hit) continue;
    EXPECT_NEAR(c.hit.point.x, c.point.x, 1e-3f);
    EXPECT_NEAR(c.hit.point.y, c.point.y, 1e-3f);
    EXPECT_NEAR(c.hit.normal.x, c.normal.x, 1e-4f);
    EXPECT_NEAR(c.hit.normal.y, c.normal.y, 1e-4f);
    EXPECT_NEAR(c.hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(c.hit.fraction, c.fraction, 1e-5f);
  }
}

TEST_F(Physics2DTest, CameraRaysListHitsFrontToBack) {
  // Three stacked buttons; the one at z = -2 is nearest to a camera at z = -10.
  Box("back", {0, 0, 0}, {2, 2}, PhysicsLayer::CanGunThroughAllWall);
  Box("front", {0, 0, -2}, {2, 2});
  Box("middle", {0, 0, -1}, {2, 2});
  // It is behind the camera at z = -10, and 25 away from the one at z = 5, past that ray's limit
  // of 10.
  Box("behindCamera", {0, 0, -20}, {2, 2});
  // The straight rays pass it by at x = 0 and 0.5; it is there for the slanted one.
  Box("aside", {5, 0, -1}, {2, 2});
  auto names = [](const std::vector<RaycastHit2D>& hits) {
    std::string s;
    for (const auto& h : hits) s += (s.empty() ? "" : ",") + h.collider->gameObject->Name();
    return s;
  };
  Ray ortho{{0.5f, 0.5f, -10}, {0, 0, 1}};
  auto hits = Physics2D::GetRayIntersectionAll(ortho);
  EXPECT_EQ(names(hits), "front,middle,back");
  ASSERT_EQ(hits.size(), 3u);
  // Distance runs from the ray's origin to the object's plane: from z = -10 to -2 is 8.
  EXPECT_NEAR(hits[0].distance, 8, 1e-5f);
  EXPECT_EQ(hits[0].point, Vector2(0.5f, 0.5f));
  EXPECT_EQ(Name(Physics2D::GetRayIntersection(ortho)), "front");
  // The planes are 8, 9 and 10 away, so a limit of 9.5 leaves out back.
  EXPECT_EQ(names(Physics2D::GetRayIntersectionAll(ortho, 9.5f)), "front,middle");
  EXPECT_EQ(
      names(Physics2D::GetRayIntersectionAll(ortho, Mathf::Infinity, LayerMask::GetMask({"CanGunThroughAllWall"}))),
      "back");
  // Looking the other way from behind the stack.
  EXPECT_EQ(names(Physics2D::GetRayIntersectionAll(Ray{{0, 0, 5}, {0, 0, -1}}, 10)), "back,middle,front");
  // A slanted ray meets each plane at its own x, y: at z = -1 it is at x = 5.
  EXPECT_EQ(names(Physics2D::GetRayIntersectionAll(Ray{{-4, 0, -10}, Vector3(1, 0, 1)})), "aside");
  // A ray that runs parallel to the planes never crosses one.
  EXPECT_FALSE(Physics2D::GetRayIntersection(Ray{{0, 0, -10}, {1, 0, 0}}));
  std::vector<RaycastHit2D> out;
  EXPECT_EQ(Physics2D::GetRayIntersectionAll(ortho, out), 3);
}

TEST_F(Physics2DTest, BadInputLogsAndFindsNothing) {
  // A valid collider at the origin, so a query that ignored its bad argument would have something
  // to find.
  Circle("c", {0, 0}, 1);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, -1).empty());
  EXPECT_EQ(Physics2D::OverlapPoint({NAN, 0}), nullptr);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, -2));
  EXPECT_FALSE(Physics2D::GetRayIntersection(Ray{{0, 0, -10}, {0, 0, 0}}));
  auto* c = Circle("bad", {0, 0}, 1);
  c->transform->SetPosition({NAN, 0, 0});
  // The collider at a NaN position drops out without disturbing the answer for the valid one.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.5f)), "c");
  // A finite radius under a finite but huge scale overflows to an infinite shape.
  auto* huge = Circle("huge", {0, 0}, 1e30f);
  // 1e30 * 1e20 is 1e50, far above the largest float of about 3.4e38, so the world radius becomes
  // infinite. Such a shape is left out instead of overlapping everything.
  huge->transform->SetLocalScale({1e20f, 1e20f, 1});
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.5f)), "c");
}

}  // namespace
