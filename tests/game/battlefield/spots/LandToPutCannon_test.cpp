/*
 * Asks a map's set of cannon spots where a dragged object may be put. A free spot within reach is
 * tried first and gives a fixed position; otherwise the object may stand freely, provided that all
 * its check points lie on placeable ground clear of towers. Towers, the hero and the dragged
 * object are plain objects placed at chosen coordinates, so each answer follows from distances.
 */
#include "game/battlefield/spots/LandToPutCannon.h"

#include "BattlefieldWorld.h"
#include "engine/physics/Collider2D.h"
#include "game/battlefield/spots/LisPosToCheckCanPut.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/heroes/Sub_Hero.h"

using engine::GameObject;
using engine::Vector3;
using game::LandToPutCannon;
using game::TypeLayer;

namespace {

// Two spots 0.6 apart at y = 0 and placeable ground at x from 3 to 5.
constexpr const char* kSpots = R"({"nameMap": "Spots",
  "roads": {"lanes": [{"kind": "land", "points": [[-5, -3], [5, -3]]}]},
  "spots": {"normal": [[0, 0], [0.6, 0]], "veryHard": []},
  "putCannon": [{"box": [4, 0, 2, 2]}]})";

class LandToPutCannonTest : public BattlefieldWorld {
 protected:
  void SetUp() override {
    BattlefieldWorld::SetUp();
    PlaceMap(kSpots);
    set_ = game::Control_LandPutCannon::instan->landUse.Get();
  }
  // A unit takes up room through its collider on the Cannon layer. The hero has both as well, and
  // only the Sub_Hero component sets it apart.
  GameObject* Unit(const std::string& name, Vector3 at, bool hero = false) {
    GameObject* o = GameObject::Create(name);
    o->transform->SetPosition(at);
    o->SetLayer(game::Static_Function::GetNameToLayer(TypeLayer::Cannon));
    o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    if (hero) o->AddComponent<game::Sub_Hero>();
    return o;
  }
  // Has no collider, so the dragged object cannot block its own placement.
  GameObject* Dragged(Vector3 at) {
    GameObject* o = GameObject::Create("Dragged");
    o->transform->SetPosition(at);
    return o;
  }
  LandToPutCannon* set_ = nullptr;
};

// The reach is 0.5: at 0.4 from the first spot the object snaps, while at 0.55 it is too far and
// has no ground under it either.
TEST_F(LandToPutCannonTest, ATowerWithinReachSnapsToTheFreeSpot) {
  auto answer = set_->GetObjCanPutCannon(Dragged({-0.4f, 0, 0}));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->objLand.Get(), set_->lisLand[0].Get());
  EXPECT_TRUE(answer->isFixPos);
  EXPECT_FLOAT_EQ(answer->disCheck, 0.5f);
  EXPECT_FALSE(set_->GetObjCanPutCannon(Dragged({-0.55f, 0, 0}))) << "out of reach, off the ground";
  EXPECT_FALSE(set_->GetObjCanPutCannon(nullptr));
}

// The object is 0.45 from the first spot and 0.15 from the second. List order decides, so
// reordering a map's spots changes where towers snap.
TEST_F(LandToPutCannonTest, TheEarlierSpotWinsEvenWhenTheOtherIsNearer) {
  auto answer = set_->GetObjCanPutCannon(Dragged({0.45f, 0, 0}));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->objLand.Get(), set_->lisLand[0].Get());
}

// The hero alone is ignored, but must not hide a tower standing on the same spot.
TEST_F(LandToPutCannonTest, TheHeroDoesNotBlockASpotButTwoTowersDo) {
  Unit("Hero", {0, 0, 0}, true);
  auto answer = set_->GetObjCanPutCannon(Dragged({0.1f, 0, 0}));
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->isFixPos);
  Unit("Tower", {0, 0.1f, 0});
  EXPECT_FALSE(set_->GetObjCanPutCannon(Dragged({0.1f, 0, 0})));
}

TEST_F(LandToPutCannonTest, ASpotTakenByATowerFallsBackToFreePlacement) {
  Unit("Tower", {0, 0, 0});
  EXPECT_FALSE(set_->GetObjCanPutCannon(Dragged({-0.3f, 0, 0}))) << "no ground under it";
  // A spot beside ground: the taken spot sends the check on to the ground under the object.
  set_->lisLand[0]->transform->SetPosition({3.2f, 0, 0});
  Unit("Tower2", {3.2f, 0, 0});
  // This point is on the ground box and about 0.89 from Tower2, well outside its radius of 0.3.
  // The answer names the ground and leaves the object where it is.
  auto answer = set_->GetObjCanPutCannon(Dragged({3.6f, 0.8f, 0}));
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->isFixPos);
  EXPECT_EQ(answer->objLand->Name(), "Ground0");
}

TEST_F(LandToPutCannonTest, EveryFootprintPointMustBeOnFreeGround) {
  GameObject* a = Dragged({4, 0, 0});
  auto* footprint = a->AddComponent<game::LisPosToCheckCanPut>();
  for (Vector3 offset : {Vector3{0.5f, 0, 0}, Vector3{-0.5f, 0, 0}, Vector3{0, 0.5f, 0}}) {
    GameObject* p = GameObject::Create("Check");
    p->transform->SetParent(a->transform, false);
    p->transform->SetLocalPosition(offset);
    footprint->lisTraPosToCheck.emplace_back(p->transform);
  }
  ASSERT_TRUE(set_->GetObjCanPutCannon(a));
  // The list of check points is rebuilt for each query, so it goes 4, 1, 4 as the two objects take
  // turns and no points of the previous object linger.
  EXPECT_EQ(set_->lisTraPosCheck.size(), 4u) << "three points and the object itself";
  GameObject* b = Dragged({4, 0.5f, 0});
  ASSERT_TRUE(set_->GetObjCanPutCannon(b));
  EXPECT_EQ(set_->lisTraPosCheck.size(), 1u);
  // The left check point is now at 3.3 - 0.5 = 2.8, short of the ground's edge at 3.
  a->transform->SetPosition({3.3f, 0, 0});
  EXPECT_FALSE(set_->GetObjCanPutCannon(a)) << "one point off the ground";
  EXPECT_EQ(set_->lisTraPosCheck.size(), 4u);
  a->transform->SetPosition({4, 0, 0});
  Unit("Tower", {4.5f, 0, 0});
  EXPECT_FALSE(set_->GetObjCanPutCannon(a)) << "a tower under one point";
}

}  // namespace
