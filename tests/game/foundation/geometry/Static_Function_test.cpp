/*
 * Checks the static helpers that answer questions about battle objects and move, scale, park or
 * pool them. Most tests build a few objects in the fixture's world, ask a helper, change one thing
 * and ask again. Unit and AimPoint stand in for real units: they answer the game's interfaces from
 * plain public fields, so a test can set each answer directly. Many checks destroy an object and
 * then ask about it, either through a handle or through a raw pointer before the next frame runs.
 * The one static the fixture has to clean up is Static_Function::objToDestroy, which outlives a
 * single test.
 */
#include "game/foundation/geometry/Static_Function.h"

#include <string>

#include "TestWorld.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "game/battle/interfaces/ICanAttacked.h"
#include "game/battle/interfaces/IEnemyInTunnel.h"
#include "game/battle/interfaces/IGetPos.h"
#include "game/battle/interfaces/IGetTypeTerrain.h"
#include "game/battle/interfaces/IHeart.h"

using engine::Engine;
using engine::GameObject;
using engine::Handle;
using engine::Transform;
using engine::Vector3;
using game::Static_Function;
using game::TypeLayer;
using game::TypeTerrain;

namespace {

// A battle unit answering the interfaces the alive test asks.
struct Unit : engine::Behaviour, game::IHeart, game::ICanAttacked, game::IEnemyInTunnel, game::IGetTypeTerrain {
  // The defaults make a fresh Unit pass the whole alive test: heart above zero, open to attack,
  // out of the tunnel. A test then spoils one field at a time.
  float heart = 10.0f;
  bool canAttacked = true;
  bool inTunnel = false;
  TypeTerrain terrain{true, false, false};
  // The amount is signed and simply added, so -3 takes a heart of 10 to 7. Nothing clamps the
  // result at zero.
  void AddHeart(TypeTerrain, float minusHeart) override { heart += minusHeart; }
  float GetHeart() override { return heart; }
  bool IsCanAttacked() override { return canAttacked; }
  bool GetIsInTunnel() override { return inTunnel; }
  TypeTerrain GetTypeTerrain() override { return terrain; }
};

// An enemy whose aim point is not its position.
struct AimPoint : engine::Behaviour, game::IGetPos {
  Vector3 aim;
  // Keeps the object handed to GetPos, so the test can check who asked for the aim point.
  engine::GameObject* askedBy = nullptr;
  // The expectation sits inside the call, so a helper that asks for another kind of position fails
  // the test even if the returned point would do.
  Vector3 GetPos(game::TypeGetPos typePos, engine::GameObject* objGetPos) override {
    EXPECT_EQ(typePos, game::TypeGetPos::posCurrent);
    askedBy = objGetPos;
    return aim;
  }
};

class StaticFunctionTest : public TestWorld {
 protected:
  // The handle is static, so it is emptied before the base class takes the world down; otherwise
  // the next test would start with a holder from a world that is gone.
  void TearDown() override {
    Static_Function::objToDestroy.Reset();
    TestWorld::TearDown();
  }
  // The component belongs to the returned object, so the pointer written to unit is good only as
  // long as that object's memory is. Pass nothing when the test doesn't need to change the fields.
  static GameObject* MakeUnit(Vector3 pos, Unit** unit = nullptr) {
    GameObject* obj = GameObject::Create("unit");
    obj->transform->SetPosition(pos);
    Unit* u = obj->AddComponent<Unit>();
    if (unit) *unit = u;
    return obj;
  }
};

}  // namespace

// Two terrains match when at least one flag is set in the same place on both. {true, true, false}
// and {false, true, false} share the second flag and match; {false, false, true} and {true, false,
// false} share none.
TEST_F(StaticFunctionTest, TerrainMatchNeedsAFlagSetOnBoth) {
  struct Case {
    TypeTerrain target, attacker;
    bool match;
  } cases[] = {
      {{false, false, true}, {true, false, false}, false},  // fly target, land attacker
      {{true, false, false}, {false, true, false}, false},   {{true, true, false}, {true, false, false}, true},
      {{true, true, false}, {false, true, false}, true},     {{false, false, true}, {true, true, true}, true},
      {{false, false, false}, {false, false, false}, false},  // no flag matches nothing
      {{false, false, false}, {true, true, true}, false},
  };
  // Each pair is asked both ways round, since the match must not depend on which side is the
  // target.
  for (const auto& c : cases) {
    EXPECT_EQ(Static_Function::IsSameTypeTerrain(c.target, c.attacker), c.match);
    EXPECT_EQ(Static_Function::IsSameTypeTerrain(c.attacker, c.target), c.match);
  }
  Unit *enemy = nullptr, *cannon = nullptr;
  GameObject* e = MakeUnit({0, 0, 0}, &enemy);
  GameObject* t = MakeUnit({1, 0, 0}, &cannon);
  // Both units still have the default terrain with the first flag set, so they match until the
  // cannon is given only the third flag.
  EXPECT_TRUE(Static_Function::IsSameTypeTerrain(e, t));
  cannon->terrain = TypeTerrain(false, false, true);
  EXPECT_FALSE(Static_Function::IsSameTypeTerrain(e, t));
  // An object without a terrain, or a destroyed one, matches nothing.
  EXPECT_FALSE(Static_Function::IsSameTypeTerrain(e, GameObject::Create("plain")));
  // No frame runs after this, so e can still be passed as a raw pointer; the helper has to notice
  // the destroyed state itself.
  Engine::Destroy(e);
  EXPECT_FALSE(Static_Function::IsSameTypeTerrain(e, t));
}

TEST_F(StaticFunctionTest, LayerMasksResolveByName) {
  // The place of a name in this array is the number of its TypeLayer value, so the array must
  // follow the enum's order. Inserting a kind in the middle of the enum shifts every later pair.
  const char* names[] = {"Enemy",        "PutCannon",         "Cannon",
                         "BulletCannon", "WallNotGunThrough", "CanGunThroughAllWall",
                         "WallEnemy",    "CheckLockCannon",   "DirectionEnemy"};
  for (int v = 0; v <= 8; ++v) {
    auto tLayer = static_cast<TypeLayer>(v);
    int layer = engine::LayerMask::NameToLayer(names[v]);
    // Stops the test here on an unknown name, because the -1 would otherwise be used as a shift
    // count below.
    ASSERT_GE(layer, 0) << names[v];
    EXPECT_EQ(Static_Function::GetNameToLayer(tLayer), layer);
    // A mask has the single bit of its layer: layer 8 would give 256.
    EXPECT_EQ(Static_Function::GetMask(tLayer), 1 << layer);
  }
  // A value outside the enum gives the empty mask, which selects no layer, while the layer number
  // itself is -1. Callers that shift the number on their own have to check for that.
  EXPECT_EQ(Static_Function::GetMask(static_cast<TypeLayer>(42)), 0);
  EXPECT_EQ(Static_Function::GetNameToLayer(static_cast<TypeLayer>(42)), -1);
}

// Each step breaks one condition and puts it back before the next, so a false answer can come only
// from the condition under test.
TEST_F(StaticFunctionTest, AliveTestFailsAtEachStep) {
  Unit* u = nullptr;
  GameObject* obj = MakeUnit({0, 0, 0}, &u);
  EXPECT_TRUE(Static_Function::IsObjLife(obj));
  u->canAttacked = false;
  EXPECT_FALSE(Static_Function::IsObjLife(obj));
  u->canAttacked = true;
  u->heart = 0.0f;
  EXPECT_FALSE(Static_Function::IsObjLife(obj));
  // Half a heart is still above zero, so the tunnel alone makes the next check false. The last
  // true answer in the parent step confirms that 0.5 counts as alive.
  u->heart = 0.5f;
  u->inTunnel = true;
  EXPECT_FALSE(Static_Function::IsObjLife(obj));
  u->inTunnel = false;
  obj->SetActive(false);
  EXPECT_FALSE(Static_Function::IsObjLife(obj));
  obj->SetActive(true);
  GameObject* parent = GameObject::Create("parent");
  obj->transform->SetParent(parent->transform);
  // The unit's own active flag stays on here; only its parent is off. The alive test therefore has
  // to look at the whole hierarchy.
  parent->SetActive(false);
  EXPECT_FALSE(Static_Function::IsObjLife(obj));
  parent->SetActive(true);
  EXPECT_TRUE(Static_Function::IsObjLife(obj));

  // A held handle reads a destroyed unit as not alive, also after its memory is reused.
  Handle<GameObject> held(obj);
  Engine::Destroy(obj);
  EXPECT_FALSE(Static_Function::IsObjLife(held));
  // Lets the frame end so the destroyed unit's memory is really given back. The five new units are
  // of the same kind and may land in the same place, yet the old handle must not take one of them
  // for its own.
  Frame();
  for (int i = 0; i < 5; ++i) MakeUnit({0, 0, 0});
  EXPECT_FALSE(Static_Function::IsObjLife(held));
  EXPECT_FALSE(Static_Function::IsObjLife(nullptr));
  // A missing interface is not alive.
  EXPECT_FALSE(Static_Function::IsObjLife(GameObject::Create("no interfaces")));
}

TEST_F(StaticFunctionTest, RangeIsStrictIn2D) {
  GameObject* center = MakeUnit({1, 1, 0});
  struct Case {
    Vector3 pos;
    bool inRange;
  } cases[] = {
      {{4, 5, 0}, false},       // exactly 5 away
      {{4, 4.99f, 0}, true},    // just inside
      {{4, 4.99f, -40}, true},  // whatever the z
      {{1, 6.01f, 0}, false},
  };
  for (const auto& c : cases) {
    GameObject* obj = MakeUnit(c.pos);
    EXPECT_EQ(Static_Function::IsObjInRanger(obj, center, 5.0f), c.inRange) << c.pos.x << "," << c.pos.y;
  }
  Unit* u = nullptr;
  // This unit is 1 away, well inside the range, so only its empty heart can make the answer false.
  GameObject* dead = MakeUnit({1, 2, 0}, &u);
  u->heart = 0.0f;
  EXPECT_FALSE(Static_Function::IsObjInRanger(dead, center, 5.0f));
  EXPECT_FALSE(Static_Function::IsObjInRanger(MakeUnit({1, 2, 0}), nullptr, 5.0f));
}

// No wall is placed in the scene. A present target gives false, while a destroyed or null one
// gives true, so callers see a lost target as blocked.
TEST_F(StaticFunctionTest, WallBetweenOnlyForAMissingTarget) {
  GameObject* obj = MakeUnit({3, 3, 0});
  EXPECT_FALSE(Static_Function::WallBetween({0, 0, 0}, obj->transform));
  Handle<Transform> held(obj->transform);
  Engine::Destroy(obj);
  EXPECT_TRUE(Static_Function::WallBetween({0, 0, 0}, held));
  EXPECT_TRUE(Static_Function::WallBetween({0, 0, 0}, nullptr));
}

// Height 1 under a parent of y scale 2 and a grandparent of y scale 0.5, toward a point
// 3 away: local y scale 3. Only four ancestors count.
TEST_F(StaticFunctionTest, BeamStretchesWithParentScales) {
  // The beam's effective height is 1 * 2 * 0.5 = 1, its own height times the y scales above it.
  // Dividing the distance by that height gives the local y scale.
  GameObject* grand = GameObject::Create("grand");
  grand->transform->SetLocalScale({1, 0.5f, 1});
  GameObject* parent = GameObject::Create("parent");
  parent->transform->SetParent(grand->transform);
  parent->transform->SetLocalScale({1, 2, 1});
  GameObject* beam = GameObject::Create("beam");
  beam->transform->SetParent(parent->transform);
  beam->transform->SetLocalScale({0.7f, 1, 0.3f});
  beam->transform->SetPosition({1, 1, 0});

  // The target differs by 3 in x and by 9 in z. Only the 3 counts, so y becomes 3 / 1 = 3, and the
  // x and z scales stay as they were.
  Static_Function::ScaleObjFlowTarget(beam->transform, 1.0f, Vector3(4, 1, 9));
  Vector3 s = beam->transform->LocalScale();
  EXPECT_FLOAT_EQ(s.y, 3.0f);
  EXPECT_FLOAT_EQ(s.x, 0.7f);
  EXPECT_FLOAT_EQ(s.z, 0.3f);
  // The target shares the beam's x and y, so the distance is 0 and the beam shrinks to nothing,
  // whatever the z.
  Static_Function::ScaleObjFlowTarget(beam->transform, 1.0f, Vector3(1, 1, 5));
  EXPECT_FLOAT_EQ(beam->transform->LocalScale().y, 0.0f);

  // Ancestors five and up are not counted.
  Transform* top = grand->transform;
  // Puts three more levels on top, which gives the beam five ancestors: parent, grand and these
  // three. Only the first two of the new ones fall within the four that count.
  for (int i = 0; i < 3; ++i) {
    GameObject* up = GameObject::Create("up");
    up->transform->SetLocalScale({1, 10, 1});
    // The false keeps grand's local y scale at 0.5. Keeping its world size instead would rewrite
    // that scale and change the product worked out below.
    top->SetParent(up->transform, false);
    top = up->transform;
  }
  // The new ancestors have moved the beam in the world, so it is put back at (1, 1). The target is
  // then 20 away, and 20 / 100 gives 0.2.
  beam->transform->SetPosition({1, 1, 0});
  Static_Function::ScaleObjFlowTarget(beam->transform, 1.0f, Vector3(1, 21, 0));
  // h = 1 * 2 * 0.5 * 10 * 10 = 100, the fifth ancestor's 10 left out.
  EXPECT_FLOAT_EQ(beam->transform->LocalScale().y, 0.2f);

  // A zero height keeps the last scale instead of making it infinite.
  Static_Function::ScaleObjFlowTarget(beam->transform, 0.0f, Vector3(5, 5, 0));
  EXPECT_FLOAT_EQ(beam->transform->LocalScale().y, 0.2f);
}

TEST_F(StaticFunctionTest, BeamTowardATargetUsesItsAimPoint) {
  GameObject* beam = GameObject::Create("beam");
  GameObject* plain = GameObject::Create("plain target");
  plain->transform->SetPosition({0, 2, 0});
  // This target has no IGetPos, so its own position is used: 2 away with height 0.5 gives 4.
  Static_Function::ScaleObjFlowTarget(beam->transform, 0.5f, plain->transform);
  EXPECT_FLOAT_EQ(beam->transform->LocalScale().y, 4.0f);

  GameObject* enemy = GameObject::Create("enemy");
  enemy->transform->SetPosition({0, 2, 0});
  AimPoint* aim = enemy->AddComponent<AimPoint>();
  // The aim point is 5 from the beam and the object's position only 2, so a result of 5 / 0.5 = 10
  // shows that the aim point was used and not the position, which would give 4.
  aim->aim = Vector3(3, 4, 0);
  Static_Function::ScaleObjFlowTarget(beam->transform, 0.5f, enemy->transform);
  EXPECT_FLOAT_EQ(beam->transform->LocalScale().y, 10.0f);
  EXPECT_EQ(aim->askedBy, beam);

  // A destroyed target leaves the beam as it was.
  Engine::Destroy(enemy);
  Static_Function::ScaleObjFlowTarget(beam->transform, 0.5f, Handle<Transform>(enemy->transform).Get());
  EXPECT_FLOAT_EQ(beam->transform->LocalScale().y, 10.0f);
}

TEST_F(StaticFunctionTest, SetPositionTraWithAndWithoutParenting) {
  GameObject* target = GameObject::Create("target");
  target->transform->SetPosition({5, 6, 7});
  GameObject* obj = GameObject::Create("obj");
  obj->transform->SetPosition({1, 2, -3});
  // Only x and y are taken from the target; the object keeps its own z of -3, and so its drawing
  // depth.
  Static_Function::SetPositionTra(obj->transform, target->transform, false);
  EXPECT_EQ(obj->transform->Position(), Vector3(5, 6, -3));
  EXPECT_EQ(obj->transform->Parent(), nullptr);

  // Moves the object away again, because the first call has already put it on the target.
  obj->transform->SetPosition({1, 2, -3});
  Static_Function::SetPositionTra(obj->transform, target->transform, true);
  EXPECT_EQ(obj->transform->Parent(), target->transform);
  // The local z after re-parenting keeping the world place: -3 - 7.
  EXPECT_EQ(obj->transform->LocalPosition(), Vector3(0, 0, -10));
}

// The pop works from the front: it drops missing entries until it meets a present one, removes
// that one too and returns it. Here three entries go before A is returned, which leaves only B.
TEST_F(StaticFunctionTest, PoolPopSkipsMissingEntries) {
  GameObject* gone1 = GameObject::Create("gone1");
  GameObject* gone2 = GameObject::Create("gone2");
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  std::vector<Static_Function::ObjRef> lis = {gone1, nullptr, gone2, a, b};
  Engine::Destroy(gone1);
  Engine::Destroy(gone2);
  EXPECT_EQ(Static_Function::GetObjInLis(lis).Get(), a);
  ASSERT_EQ(lis.size(), 1u);
  EXPECT_EQ(lis[0].Get(), b);
  EXPECT_EQ(Static_Function::GetObjInLis(lis).Get(), b);
  EXPECT_FALSE(Static_Function::GetObjInLis(lis));
  EXPECT_TRUE(lis.empty());

  // These handles are made from objects already destroyed and still have to read as missing. The
  // search empties the list even though it finds nothing to return.
  std::vector<Static_Function::ObjRef> allGone = {gone1, gone2};
  EXPECT_FALSE(Static_Function::GetObjInLis(allGone));
  EXPECT_TRUE(allGone.empty());
}

TEST_F(StaticFunctionTest, ParkingUsesOneHolderPerScene) {
  // The scene builds nothing, so loading it twice gives two bare scenes and each object in them
  // comes from the test.
  Engine::RegisterScene("Park", [] {});
  World().LoadSceneImmediately("Park");
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  a->transform->SetPosition({2, 3, 4});
  // The first call creates the inactive holder, and the second finds it through the static handle
  // and reuses it.
  Static_Function::CreatObjToDestroyAndSetChild(a);
  Static_Function::CreatObjToDestroyAndSetChild(b);
  ASSERT_TRUE(Static_Function::objToDestroy);
  GameObject* holder = Static_Function::objToDestroy.Get();
  EXPECT_EQ(holder->Name(), "ToDestroy");
  EXPECT_FALSE(holder->ActiveSelf());
  EXPECT_EQ(a->transform->Parent(), holder->transform);
  EXPECT_EQ(b->transform->Parent(), holder->transform);
  // A parked object is off only because its holder is; its own flag stays on, so moving it out
  // under an active parent would bring it back.
  EXPECT_FALSE(a->ActiveInHierarchy());
  EXPECT_TRUE(a->ActiveSelf());
  EXPECT_EQ(a->transform->Position(), Vector3(2, 3, 4));

  // The holder and what it holds end with the scene; the next parking makes a new one.
  Handle<GameObject> oldHolder(holder), parked(a);
  World().LoadSceneImmediately("Park");
  EXPECT_FALSE(oldHolder);
  EXPECT_FALSE(parked);
  GameObject* c = GameObject::Create("c");
  Static_Function::CreatObjToDestroyAndSetChild(c);
  ASSERT_TRUE(Static_Function::objToDestroy);
  EXPECT_NE(Static_Function::objToDestroy.Get(), holder);
  EXPECT_EQ(c->transform->Parent(), Static_Function::objToDestroy->transform);
}

// The sight filter drops only missing candidates; inside a see-through zone it keeps all.
TEST_F(StaticFunctionTest, SightFilterKeepsPresentCandidatesInOrder) {
  // Gives each candidate the Enemy layer and a circle collider, returned as the base type so the
  // lists compare directly with the helper's result.
  auto candidate = [](const char* name, Vector3 pos) {
    GameObject* obj = GameObject::Create(name);
    obj->SetLayer(Static_Function::GetNameToLayer(TypeLayer::Enemy));
    obj->transform->SetPosition(pos);
    return static_cast<engine::Collider2D*>(obj->AddComponent<engine::CircleCollider2D>());
  };
  engine::Collider2D* a = candidate("a", {1, 0, 0});
  engine::Collider2D* b = candidate("b", {2, 0, 0});
  engine::Collider2D* c = candidate("c", {3, 0, 0});
  GameObject* zone = GameObject::Create("see-through zone");
  zone->SetLayer(Static_Function::GetNameToLayer(TypeLayer::CanGunThroughAllWall));
  zone->transform->SetPosition({10, 10, 0});
  // The box spans 8 to 12 on both axes, so (10.5, 9.5) is inside it and the origin is outside.
  zone->AddComponent<engine::BoxCollider2D>()->SetSize({4, 4});

  // The order is neither by distance nor by creation, so an equal result shows that the helper did
  // not sort.
  const std::vector<engine::Collider2D*> input = {c, a, b};
  EXPECT_EQ(Static_Function::CheckLisColli({0, 0, 0}, input), input);
  EXPECT_TRUE(Static_Function::CheckLisColli({0, 0, 0}, {}).empty());

  Engine::Destroy(a->gameObject);  // memory stays until the end of the frame
  std::vector<engine::Collider2D*> outside = Static_Function::CheckLisColli({0, 0, 0}, input);
  EXPECT_EQ(outside, (std::vector<engine::Collider2D*>{c, b}));
  // Inside the zone nothing is filtered, not even the missing one.
  EXPECT_EQ(Static_Function::CheckLisColli({10.5f, 9.5f, 0}, input), input);
}
