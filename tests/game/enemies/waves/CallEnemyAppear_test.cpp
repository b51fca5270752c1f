/*
 * Builds an enemy spawner from small test templates and checks how its pools hand out units and
 * take them back. Each pool is a pair of bucket lists per terrain, idle and in play, with one
 * bucket per kind. A test fills the spawner's path lists, wakes it, takes units and returns them
 * by enemy id. The second fixture checks when a following wave may come, which depends on the
 * static list of live enemies, so that list is cleared around each test.
 */
#include "game/enemies/waves/CallEnemyAppear.h"

#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/battle/CheckLisEnemy.h"
#include "game/battle/interfaces/IAppearEnemy.h"
#include "game/battle/interfaces/IGetTypeTerrain.h"
#include "game/enemies/carriers/Enemy_SeaDropSoldier_DropSoldier.h"

using engine::Engine;
using engine::GameObject;
using game::CallEnemyAppear;
using game::TypeTerrain;

namespace {

// A pooled unit that switches itself on when it appears, as an enemy does.
class TestUnit : public engine::Behaviour, public game::IAppearEnemy, public game::IGetTypeTerrain {
 public:
  TypeTerrain terrain;
  int appeared = 0;
  int lastIndex = -1;
  // Being switched on here, by the unit itself, is what the tests later see as active; the counter
  // shows that a reused object gets a fresh call each time it is taken.
  void AppearEnemy(int indexPosInLisToMove, std::shared_ptr<game::IntityPath>, bool) override {
    ++appeared;
    lastIndex = indexPosInLisToMove;
    gameObject->SetActive(true);
  }
  TypeTerrain GetTypeTerrain() override { return terrain; }
};

class CallEnemyAppearTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // The three flags stand for land, sea and fly, in that order. Three land, one sea and two fly
    // kinds give each terrain a different count, so lists mixed up between terrains would fail the
    // size checks.
    for (int i = 0; i < 3; ++i) Register("Test/Land" + std::to_string(i), {true, false, false});
    Register("Test/Sea0", {false, true, false});
    Register("Test/Fly0", {false, false, true});
    Register("Test/Fly1", {false, false, true});
  }
  static void Register(const std::string& path, TypeTerrain t) {
    // The flags are captured by value because the builder runs later, when an object is made from
    // the template and this call has long returned.
    Engine::RegisterTemplate(path, [t](GameObject& root) { root.AddComponent<TestUnit>()->terrain = t; });
  }
  CallEnemyAppear* Spawner() {
    GameObject* obj = GameObject::Create("CallEnemyAppear");
    // The component builds its pools from the path lists when it wakes, so the object stays off
    // until they are filled. Filling them after activation would leave the pools without kinds.
    obj->SetActive(false);
    auto* s = obj->AddComponent<CallEnemyAppear>();
    s->lisPrefabEnemys.lisPrefabEnemyLand = {"Test/Land0", "Test/Land1", "Test/Land2"};
    s->lisPrefabEnemys.lisPrefabEnemySea = {"Test/Sea0"};
    s->lisPrefabEnemys.lisPrefabEnemyFly = {"Test/Fly0", "Test/Fly1"};
    obj->SetActive(true);
    return s;
  }
  // Asks for a unit and returns the newest entry of the matching in-play bucket. It needs a kind
  // that has a template: with a refused request the bucket may be empty or missing, and there
  // would be no last entry to read.
  static GameObject* Take(CallEnemyAppear* s, int kind, TypeTerrain t = {true, false, false}) {
    s->CallNewEnemyWhenAuto(kind, t, 0, nullptr, false);
    // The order of these tests mirrors the spawner's own choice, land before sea before fly, so a
    // request with several flags is looked up where it was filed.
    auto& on = t.isLand ? s->lisEnemyLandOn : t.isSea ? s->lisEnemySeaOn : s->lisEnemyFlyOn;
    return on[static_cast<size_t>(kind)].lisNumberEnemy.back().Get();
  }
};

TEST_F(CallEnemyAppearTest, SetUpMakesOneIdleObjectPerKind) {
  CallEnemyAppear* s = Spawner();
  EXPECT_EQ(CallEnemyAppear::instan.Get(), s);
  ASSERT_TRUE(s->objParentEnemys.objParentLand);
  EXPECT_EQ(s->objParentEnemys.objParentLand->Name(), "EnemyLands");
  EXPECT_EQ(s->objParentEnemys.objParentSea->Name(), "EnemySeas");
  EXPECT_EQ(s->objParentEnemys.objParentFly->transform->Parent(), s->transform);
  ASSERT_EQ(s->lisEnemyLandOff.size(), 3u);
  ASSERT_EQ(s->lisEnemySeaOff.size(), 1u);
  ASSERT_EQ(s->lisEnemyFlyOff.size(), 2u);
  EXPECT_EQ(s->lisEnemyLandOn.size(), 3u);
  for (const auto& bucket : s->lisEnemyLandOff) {
    ASSERT_EQ(bucket.lisNumberEnemy.size(), 1u);
    EXPECT_FALSE(bucket.lisNumberEnemy[0]->ActiveSelf());
  }
  // The object is named after the last part of its path, and its bucket index is the position of
  // that path in the list: "Test/Land1" is entry 1.
  EXPECT_EQ(s->lisEnemyLandOff[1].lisNumberEnemy[0]->Name(), "Land1");
}

// One path is listed for each holder. The land holder has one child, which matches, so that child
// becomes the idle unit. The sea holder has two children for one path, so both are dropped and a
// new one is made from the template.
TEST_F(CallEnemyAppearTest, AHolderWithTheRightCountKeepsItsChildren) {
  GameObject* obj = GameObject::Create("CallEnemyAppear");
  obj->SetActive(false);
  auto* s = obj->AddComponent<CallEnemyAppear>();
  GameObject* land = GameObject::Create("MyLands");
  GameObject* kept = GameObject::Create("Kept");
  kept->transform->SetParent(land->transform, false);
  GameObject* sea = GameObject::Create("MySeas");
  GameObject* stale = GameObject::Create("Stale");
  stale->transform->SetParent(sea->transform, false);
  GameObject* stale2 = GameObject::Create("Stale2");
  stale2->transform->SetParent(sea->transform, false);
  s->objParentEnemys.objParentLand = land;
  s->objParentEnemys.objParentSea = sea;
  s->lisPrefabEnemys.lisPrefabEnemyLand = {"Test/Land0"};
  s->lisPrefabEnemys.lisPrefabEnemySea = {"Test/Sea0"};
  obj->SetActive(true);
  EXPECT_EQ(s->lisEnemyLandOff[0].lisNumberEnemy[0].Get(), kept);
  ASSERT_EQ(sea->transform->ChildCount(), 1);
  EXPECT_EQ(sea->transform->GetChild(0)->gameObject->Name(), "Sea0");
  // The old children leave the holder within the activation itself, with no frame stepped in
  // between. Otherwise the count above would be 3: two stale ones and the new one.
  EXPECT_NE(stale->transform->Parent(), sea->transform);
}

TEST_F(CallEnemyAppearTest, PoolsAreFirstInFirstOut) {
  CallEnemyAppear* s = Spawner();
  GameObject* first = Take(s, 1);
  EXPECT_TRUE(first->ActiveSelf());
  EXPECT_EQ(first->GetComponent<TestUnit>()->appeared, 1);
  // The idle bucket is empty: a new object is made from the template, switched off at first.
  GameObject* second = Take(s, 1);
  EXPECT_NE(first, second);
  EXPECT_EQ(second->GetComponent<TestUnit>()->appeared, 1);
  EXPECT_EQ(s->lisEnemyLandOn[1].lisNumberEnemy.size(), 2u);

  // A unit is switched off before it is returned, since an entry that is active when the bucket is
  // next used counts as being in play and is dropped.
  first->SetActive(false);
  // The id holds the terrain in its first two digits and the one-based kind in the rest: 112 is
  // land kind 2, hence bucket 1.
  s->AddObjEnemyOff(first, 112);
  second->SetActive(false);
  s->AddObjEnemyOff(second, 112);
  EXPECT_TRUE(s->lisEnemyLandOn[1].lisNumberEnemy.empty());
  ASSERT_EQ(s->lisEnemyLandOff[1].lisNumberEnemy.size(), 2u);
  // The first one returned is the first one reused; a last-in, first-out pool would give the
  // second here.
  EXPECT_EQ(Take(s, 1), first);
  EXPECT_EQ(Take(s, 1), second);
  EXPECT_EQ(first->GetComponent<TestUnit>()->appeared, 2);
}

TEST_F(CallEnemyAppearTest, ObjectsStillInPlayLeaveTheIdleBucket) {
  CallEnemyAppear* s = Spawner();
  GameObject* a = Take(s, 0);
  a->SetActive(false);
  s->AddObjEnemyOff(a, 111);
  s->AddObjEnemyOff(a, 111);  // a second return keeps one entry
  EXPECT_EQ(s->lisEnemyLandOff[0].lisNumberEnemy.size(), 1u);
  a->SetActive(true);  // back in play by other means
  // The idle bucket holds only an active object, so the request drops that entry and makes a new
  // unit. Reusing it would restart an enemy that is still on the field.
  GameObject* b = Take(s, 0);
  EXPECT_NE(a, b);
  EXPECT_TRUE(s->lisEnemyLandOff[0].lisNumberEnemy.empty());
}

TEST_F(CallEnemyAppearTest, TerrainsAndLiveLists) {
  CallEnemyAppear* s = Spawner();
  GameObject* land = Take(s, 2);
  GameObject* sea = Take(s, 0, {false, true, false});
  GameObject* fly1 = Take(s, 1, {false, false, true});
  GameObject* fly0 = Take(s, 0, {false, false, true});
  // Land wins over sea and fly; no flag sends nothing.
  GameObject* land2 = Take(s, 0, {true, true, true});
  // The exact lists compared below would show an extra unit if this request sent one.
  s->CallNewEnemyWhenAuto(0, TypeTerrain(), 0, nullptr, false);

  auto names = [](const std::vector<engine::Handle<GameObject>>& list) {
    std::vector<GameObject*> out;
    for (const auto& h : list) out.push_back(h.Get());
    return out;
  };
  // Units come by terrain and then by kind, not in the order they were sent: land2 is kind 0 and
  // precedes land, kind 2, although it was taken last. Several flags join the lists here, while a
  // spawn request follows just the first matching flag.
  EXPECT_EQ(names(s->GetLisEnemyOn({true, true, true})), (std::vector<GameObject*>{land2, land, sea, fly0, fly1}));
  EXPECT_EQ(names(s->GetLisEnemyOn({false, true, true})), (std::vector<GameObject*>{sea, fly0, fly1}));
  EXPECT_TRUE(s->GetLisEnemyOn(TypeTerrain()).empty());

  // A fly unit goes back by its own terrain.
  fly1->SetActive(false);
  s->AddObjEnemyOff(fly1, 332);
  EXPECT_TRUE(s->lisEnemyFlyOn[1].lisNumberEnemy.empty());
  EXPECT_EQ(s->lisEnemyFlyOff[1].lisNumberEnemy.back().Get(), fly1);
}

TEST_F(CallEnemyAppearTest, KindsWithoutTemplatesSendNothing) {
  CallEnemyAppear* s = Spawner();
  // Index 3 is one past the three land kinds and -1 lies below the range; both are refused without
  // touching a bucket.
  s->CallNewEnemyWhenAuto(3, {true, false, false}, 0, nullptr, false);
  s->CallNewEnemyWhenAuto(-1, {false, true, false}, 0, nullptr, false);
  EXPECT_TRUE(s->GetLisEnemyOn({true, true, true}).empty());
  // A null object and one that cannot tell its terrain are both ignored, so the bucket keeps the
  // single idle unit made at set-up.
  s->AddObjEnemyOff(nullptr, 111);
  GameObject* plain = GameObject::Create("NoTerrain");
  s->AddObjEnemyOff(plain, 111);
  EXPECT_EQ(s->lisEnemyLandOff[0].lisNumberEnemy.size(), 1u);
}

TEST_F(CallEnemyAppearTest, NewObjectsComeSwitchedOffOutsideTheField) {
  // The call is static and works with no spawner in the scene. A path without a template gives
  // null.
  GameObject* obj = CallEnemyAppear::CreatNewObjOff("Test/Land0");
  ASSERT_NE(obj, nullptr);
  EXPECT_FALSE(obj->ActiveSelf());
  EXPECT_EQ(obj->transform->Position(), engine::Vector3(-100, -100, -100));
  EXPECT_EQ(obj->transform->Parent(), nullptr);
  EXPECT_EQ(CallEnemyAppear::CreatNewObjOff("Test/None"), nullptr);
}

}  // namespace

namespace {

class NextWaveTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    game::CheckLisEnemy::lisEnemyOn.clear();
  }
  void TearDown() override {
    game::CheckLisEnemy::lisEnemyOn.clear();
    TestWorld::TearDown();
  }
  // Boats are recognised by their component, not by name; a walker is a bare object. Boats are
  // added first, so with at least one walker the last entry is a walker.
  static void Live(int boats, int walkers) {
    for (int i = 0; i < boats; ++i) {
      GameObject* boat = GameObject::Create("Boat");
      boat->AddComponent<game::EnemySeaDropSoldier::Enemy_SeaDropSoldier_DropSoldier>();
      game::CheckLisEnemy::lisEnemyOn.emplace_back(boat);
    }
    for (int i = 0; i < walkers; ++i) game::CheckLisEnemy::lisEnemyOn.emplace_back(GameObject::Create("Walker"));
  }
};

TEST_F(NextWaveTest, SoldierBoatsNeverHoldTheNextWave) {
  struct Case {
    int boats, walkers;
    bool ok;
  };
  // Up to five boats alone let the next wave come and six hold it. One walker is enough to hold
  // it, as in the case of 3 boats and 1 walker.
  const Case cases[] = {{0, 0, true}, {5, 0, true}, {6, 0, false}, {3, 1, false}, {0, 1, false}, {1, 0, true}};
  for (const Case& c : cases) {
    game::CheckLisEnemy::lisEnemyOn.clear();
    Live(c.boats, c.walkers);
    EXPECT_EQ(CallEnemyAppear::IsOkToNextWave(), c.ok) << c.boats << " boats, " << c.walkers << " walkers";
  }
  // A listed enemy that is gone counts as nothing.
  game::CheckLisEnemy::lisEnemyOn.clear();
  Live(2, 1);
  // Removes the walker. Its entry stays in the list but its handle reads as empty at once, leaving
  // two boats, which is within the limit.
  engine::Engine::Destroy(game::CheckLisEnemy::lisEnemyOn.back().Get());
  EXPECT_TRUE(CallEnemyAppear::IsOkToNextWave());
}

}  // namespace
