/*
 * Checks that the campaign board keeps at most one map preview under its holder object. The
 * fixture wires a board to an empty holder, and the test asks for maps 2, 4 and 61 in turn,
 * reading the holder's children after each. The steps depend on their order, since each later call
 * must clear what the one before it left.
 */
#include "game/campaign/board/ShowInfoMap.h"

#include "GameWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/battlefield/map/MapCheckScene.h"
#include "game/battlefield/map/MapTemplate.h"
#include "game/battlefield/roads/RoundController.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace {

class ShowInfoMapTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    // Static handles outlive a single test, so both are cleared before new objects exist.
    game::RoundController::instan.Reset();
    game::ShowInfoMap::instan.Reset();
    // The scene body is empty, so the holder and board made after the load are the test's own.
    engine::Engine::RegisterScene("ChooseMap", [] {});
    World().LoadSceneImmediately("ChooseMap");
    game::MapTemplate::RegisterFolder("map/MapNormal");
    holder_ = engine::GameObject::Create("PosMapAppear");
    board_ = engine::GameObject::Create("ShowInfoMap")->AddComponent<game::ShowInfoMap>();
    board_->tra_PosMapAppear = holder_->transform;
  }
  engine::GameObject* holder_ = nullptr;
  game::ShowInfoMap* board_ = nullptr;
};

TEST_F(ShowInfoMapTest, TheBoardPreviewsTheChosenMapAndReplacesTheLastPreview) {
  game::ShowInfoMap::ShowInforMapStatic(2);
  ASSERT_EQ(holder_->transform->ChildCount(), 1);
  engine::GameObject* first = holder_->transform->GetChild(0)->gameObject;
  EXPECT_EQ(first->Name(), "Map2");
  auto* check = first->GetComponent<game::MapCheckScene>();
  ASSERT_NE(check, nullptr);
  EXPECT_TRUE(check->arrObjLand[0]->ActiveSelf()) << "the spot art of difficulties 1 and 2";
  EXPECT_FALSE(check->arrObjLand[1]->ActiveSelf());
  EXPECT_TRUE(check->roundControScript->lisRoadLand.empty()) << "a preview builds no roads";

  game::ShowInfoMap::ShowInforMapStatic(4);
  // The count waits a frame so that the replaced preview is gone; with nothing to replace, map 2
  // was counted at once.
  Frame();
  ASSERT_EQ(holder_->transform->ChildCount(), 1);
  EXPECT_EQ(holder_->transform->GetChild(0)->gameObject->Name(), "Map4");
  game::ShowInfoMap::ShowInforMapStatic(61);
  Frame();
  EXPECT_EQ(holder_->transform->ChildCount(), 0) << "no template: the old preview goes, nothing replaces it";
}

}  // namespace
