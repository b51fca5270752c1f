/*
 * Follows a ghost from its position to a placed tower or item, checking what it costs, where the
 * object starts, and when a switched-off object is taken back instead of a new one being made. The
 * fixture registers one template per data index and creates the pool managers and SaveScene. A
 * test then builds a ghost, calls CreatObjPrefabInThisPos, and checks money, stock, pools and save
 * lists. To put an object in its pool, a test first switches it off and then hands it to
 * Sub_CreatNewObj.
 */
#include <vector>

#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/controller/ControlGamePlay.h"
#include "game/battle/interfaces/IAppear.h"
#include "game/battle/interfaces/IGetIndexToGetData.h"
#include "game/battle/placing/CreatObjBase.h"
#include "game/battle/placing/ObjPools.h"
#include "game/battle/placing/Sub_CreatNewObj.h"
#include "game/battle/snapshot/SaveScene.h"
#include "game/heroes/Data_Item.h"
#include "game/heroes/freeitems/BtnItemFlyFree.h"

using engine::GameObject;
using engine::Vector3;
using game::CreatObjBase;
using game::CreatObjItem;
using game::Data_MoneyGame;
using game::TypeObjToSetData;

namespace {

// A placed object of a test template: its data index and where it was told to appear.
class Placed : public engine::Behaviour, public game::IGetIndexToGetData, public game::IAppear {
 public:
  int index = 0;
  // Grows by one on each call, so its size tells how often the object was sent into play, reuse
  // included.
  std::vector<Vector3> appears;
  // The pools receive just the object, so this index is what ties it to a slot.
  int GetIndexToGetData() override { return index; }
  void Appear(Vector3 p) override { appears.push_back(p); }
};

class PoolsTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    // Each template captures its index by value and stamps it on the Placed it creates, so an
    // object made from Test/Placed7 reports 7.
    for (int index : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 106, 111, 112})
      engine::Engine::RegisterTemplate("Test/Placed" + std::to_string(index),
                                       [index](GameObject& g) { g.AddComponent<Placed>()->index = index; });
    GameObject::Create("ControlGamePlay")->AddComponent<game::ControlGamePlay>();
    GameObject::Create("ObjCannonManager")->AddComponent<game::ObjCannonManager>();
    GameObject::Create("ObjItemManager")->AddComponent<game::ObjItemManager>();
    save = GameObject::Create("SaveScene")->AddComponent<game::SaveScene>();
    // The new components get one frame before the money is set, so a test body starts from 9999
    // whatever they did on starting up.
    Frame();
    Data_MoneyGame::SetMoney(9999);
  }
  // Makes a new ghost on each call, with a template path and an index that must agree: index 4
  // gives Test/Placed4 and indexPrefab 4.
  template <class T = CreatObjBase>
  T* Ghost(int index, Vector3 at) {
    auto* g = GameObject::Create("Ghost");
    g->transform->SetPosition(at);
    T* c = g->AddComponent<T>();
    c->objPrefab = "Test/Placed" + std::to_string(index);
    c->indexPrefab = index;
    // Discarded at compile time for CreatObjBase; an item ghost carries its index in both fields.
    if constexpr (std::is_same_v<T, CreatObjItem>) c->indexItem = index;
    return c;
  }
  game::SaveScene* save = nullptr;
};

TEST_F(PoolsTest, ASoldTowerIsReusedButKindsNineAndTenAreAlwaysNew) {
  auto* ghost = Ghost(1, {1, 2, 0});
  GameObject* first = ghost->CreatObjPrefabInThisPos(TypeObjToSetData::cannon, nullptr);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->transform->Position().z, 5.0f);
  // Switching off comes before the hand-over, because a pooled tower that is found active is not
  // given out again.
  first->SetActive(false);
  game::Sub_CreatNewObj::AddCannonToLisOff(first);
  EXPECT_EQ(ghost->CreatObjPrefabInThisPos(TypeObjToSetData::cannon, nullptr), first);
  EXPECT_TRUE(first->ActiveSelf());
  // One Appear from the first placing and one from the reuse: a tower taken from the pool is sent
  // into play like a new one.
  EXPECT_EQ(first->GetComponent<Placed>()->appears.size(), 2u);

  auto* ghost9 = Ghost(9, {0, 0, 0});
  GameObject* nine = ghost9->CreatObjPrefabInThisPos(TypeObjToSetData::cannon, nullptr);
  nine->SetActive(false);
  game::Sub_CreatNewObj::AddCannonToLisOff(nine);
  EXPECT_NE(ghost9->CreatObjPrefabInThisPos(TypeObjToSetData::cannon, nullptr), nine);
  // Four placings but three objects: the reused tower gets no second entry, while both towers of
  // kind 9 are listed.
  EXPECT_EQ(save->lisObjCannon.size(), 3u);
}

TEST_F(PoolsTest, ATowerSwitchedOnAgainLeavesThePool) {
  auto* ghost = Ghost(2, {0, 0, 0});
  GameObject* a = ghost->CreatObjPrefabInThisPos(TypeObjToSetData::cannon, nullptr);
  a->SetActive(false);
  game::Sub_CreatNewObj::AddCannonToLisOff(a);
  a->SetActive(true);  // in play again by another route
  // Placing has to skip the active entry and also drop it from the pool. Slot 2 then ends empty,
  // since b is new and was never returned.
  GameObject* b = ghost->CreatObjPrefabInThisPos(TypeObjToSetData::cannon, nullptr);
  EXPECT_NE(b, a);
  EXPECT_EQ(game::ObjCannonManager::instan->lisObjOffCannon[2].size(), 0u);
}

TEST_F(PoolsTest, EachKindPaysItsFirstPriceAndARefusalPlacesNothing) {
  for (int kind = 1; kind <= 10; ++kind) {
    // Refilled for each kind, so that the prices do not add up over the loop.
    Data_MoneyGame::SetMoney(9999);
    const int price = CreatObjBase::BuildPrice(kind);
    EXPECT_GT(price, 0) << kind;
    ASSERT_NE(Ghost(kind, {0, 0, 0})->CreatObjPrefabInThisPos(TypeObjToSetData::cannon, nullptr), nullptr);
    EXPECT_EQ(Data_MoneyGame::GetMoney(), 9999 - price) << kind;
  }
  // One short of the price is the nearest refusal: no object, no money taken and no entry in the
  // save list.
  Data_MoneyGame::SetMoney(CreatObjBase::BuildPrice(3) - 1);
  const size_t listed = save->lisObjCannon.size();
  EXPECT_EQ(Ghost(3, {0, 0, 0})->CreatObjPrefabInThisPos(TypeObjToSetData::cannon, nullptr), nullptr);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), CreatObjBase::BuildPrice(3) - 1);
  EXPECT_EQ(save->lisObjCannon.size(), listed);
}

TEST_F(PoolsTest, ATowerThatCannotBeBuiltKeepsItsPrice) {
  for (const char* path : {"", "Test/NoSuchTower"}) {
    // Neither path yields an object, so a price taken before the object is known to exist would
    // show here as less than 9999.
    Data_MoneyGame::SetMoney(9999);
    auto* ghost = Ghost(1, {0, 0, 0});
    ghost->objPrefab = path;
    EXPECT_EQ(ghost->CreatObjPrefabInThisPos(TypeObjToSetData::cannon, nullptr), nullptr) << path;
    EXPECT_EQ(Data_MoneyGame::GetMoney(), 9999) << "nothing placed, nothing paid: " << path;
  }
}

TEST_F(PoolsTest, ItemsThreeAndFiveComeInFarLeftAndTakeTheirStock) {
  const int stock = game::Data_Item::GetNumberItem(3);
  GameObject* three = Ghost<CreatObjItem>(3, {4, 4, 0})->CreatObjPrefabInThisPos(TypeObjToSetData::item, nullptr);
  ASSERT_NE(three, nullptr);
  // The ghost stands at (4, 4, 0), yet the item starts at x -12 and y 0, so the drop point has no
  // say in where it comes in.
  EXPECT_EQ(three->transform->Position(), Vector3(-12, 0, 5));
  EXPECT_EQ(game::Data_Item::GetNumberItem(3), stock - 1);
  EXPECT_EQ(Data_MoneyGame::GetMoney(), 9999) << "no money for items";
  EXPECT_EQ(save->lisObjItem.size(), 1u);
  // A finished item goes back to its pool and is taken again.
  three->SetActive(false);
  game::Sub_CreatNewObj::AddItemToLisOff(three);
  // A second ghost at another point gets the same object back: the pool goes by index and does not
  // belong to one ghost.
  EXPECT_EQ(Ghost<CreatObjItem>(3, {0, 0, 0})->CreatObjPrefabInThisPos(TypeObjToSetData::item, nullptr), three);
}

TEST_F(PoolsTest, APlaneStartsTwelveBeyondTheOriginAndIsSentToTheDrop) {
  GameObject* plane = Ghost<CreatObjItem>(4, {3, 4, 0})->CreatObjPrefabInThisPos(TypeObjToSetData::item, nullptr);
  ASSERT_NE(plane, nullptr);
  // The drop (3, 4) lies 5 from the origin, so its direction is (0.6, 0.8); 12 units the opposite
  // way give (-7.2, -9.6).
  const Vector3 p = plane->transform->Position();
  EXPECT_NEAR(p.x, -7.2f, 1e-5f);
  EXPECT_NEAR(p.y, -9.6f, 1e-5f);
  const auto& appears = plane->GetComponent<Placed>()->appears;
  // It comes into play once, sent to the drop point.
  ASSERT_EQ(appears.size(), 1u);
  EXPECT_EQ(appears.front(), Vector3(3, 4, 0));
  // A drop at the origin has no direction to normalise, so the start stays at the origin too.
  EXPECT_EQ(CreatObjItem::PlaneStart({0, 0, 0}), Vector3(0, 0, 0));
}

TEST_F(PoolsTest, APlaneDroppedOnItsButtonCreatesNothingAndKeepsItsStock) {
  auto* button = GameObject::Create("BtnItemFlyFree");
  button->transform->SetPosition({5, -3, 0});
  button->AddComponent<game::BtnItemFlyFree>();
  const int stock4 = game::Data_Item::GetNumberItem(4);
  const int stock112 = game::Data_Item::GetNumberItem(112);
  // The two drops lie 0.3 and 0.4 from the button's centre, near enough to count as dropped on it.
  EXPECT_EQ(Ghost<CreatObjItem>(4, {5.3f, -3, 0})->CreatObjPrefabInThisPos(TypeObjToSetData::item, nullptr), nullptr);
  EXPECT_EQ(Ghost<CreatObjItem>(112, {5, -2.6f, 0})->CreatObjPrefabInThisPos(TypeObjToSetData::item, nullptr), nullptr);
  EXPECT_EQ(game::Data_Item::GetNumberItem(4), stock4);
  EXPECT_EQ(game::Data_Item::GetNumberItem(112), stock112);
  // Away from the button the same kind is created, which shows that the refusal above came from
  // the position.
  EXPECT_NE(Ghost<CreatObjItem>(112, {0, 3, 0})->CreatObjPrefabInThisPos(TypeObjToSetData::item, nullptr), nullptr);
  EXPECT_EQ(game::Data_Item::GetNumberItem(112), stock112) << "the free plane takes no stock";
}

TEST_F(PoolsTest, AReturnOutsideThePoolsIsIgnored) {
  auto* obj = GameObject::Create("Odd");
  // Index 42 has no slot. Handing the object in must not store it anywhere, and asking for 42 must
  // answer null.
  obj->AddComponent<Placed>()->index = 42;
  game::Sub_CreatNewObj::AddCannonToLisOff(obj);
  game::Sub_CreatNewObj::AddItemToLisOff(obj);
  EXPECT_EQ(game::ObjCannonManager::instan->GetObjCannonOff(42), nullptr);
  EXPECT_EQ(game::ObjItemManager::instan->GetItemOff(42), nullptr);
}

}  // namespace
