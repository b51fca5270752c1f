/*
 * Sends scripted presses and releases through the click router and counts which buttons fire and
 * how often the deselect hook runs. The fixture sets up a map camera, a distant interface camera
 * and the router; tests place buttons, run a frame, then tap at world points turned into pixels.
 * The hook and the flags that block routing are static, so they are reset after each test.
 */
#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "game/battle/input/CheckClickDownBtnWhenPlayGame.h"
#include "game/battle/placing/Sub_CreatNewObj.h"
#include "game/foundation/startup/CameraUI.h"
#include "game/heroes/buyitem/ControlMoveBuyLisItem.h"
#include "game/presentation/buttons/Event_Button.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::CheckClickDownBtnWhenPlayGame;
using game::Event_Button;
using game::TypeClick;

namespace {

class ClickDispatcherTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    auto* camObj = GameObject::Create("Main Camera");
    camObj->transform->SetPosition({0, 0, -10});
    cam = camObj->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(5.0f);
    // The interface view sits far away, so map objects are never on it.
    auto* uiObj = GameObject::Create("CameraUI");
    uiObj->transform->SetPosition({100, 0, -10});
    auto* ui = uiObj->AddComponent<engine::Camera>();
    ui->SetOrthographicSize(5.0f);
    uiObj->AddComponent<game::CameraUI>()->cam = ui;
    router = GameObject::Create("Router")->AddComponent<CheckClickDownBtnWhenPlayGame>();
    router->camMain = cam;
    CheckClickDownBtnWhenPlayGame::deleResetChooseCannon.Set(router, [this] { ++resets; });
    Frame();
  }
  // The hook captures this fixture, so it must be cleared before the fixture goes away. The two
  // flags are reset here because a test may end with one still set.
  void TearDown() override {
    CheckClickDownBtnWhenPlayGame::deleResetChooseCannon.Clear();
    game::Sub_CreatNewObj::isPuttingObj = false;
    CheckClickDownBtnWhenPlayGame::isChangPosCannon = false;
    GameWorld::TearDown();
  }
  // A button with a 1 x 1 box at the point, counting the clicks of its kind.
  Event_Button* ButtonAt(Vector3 p, TypeClick kind, int* count,
                         engine::PhysicsLayer layer = engine::PhysicsLayer::Default) {
    auto* obj = GameObject::Create("Button");
    obj->transform->SetPosition(p);
    obj->SetLayer(static_cast<int>(layer));
    obj->AddComponent<engine::BoxCollider2D>();
    auto* b = obj->AddComponent<Event_Button>();
    b->typeClick = kind;
    b->isOnSound = false;
    // The event keeps the pointer to the counter, which is usually a local of the test, so no tap
    // may reach the button once that local is gone.
    b->myEvent.Add(b, [count](Event_Button&) { ++*count; });
    return b;
  }
  // The input script takes screen pixels, so points are projected through the map camera and the
  // depth is dropped.
  Vector2 ScreenOf(Vector3 world) const {
    const Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Press and release fall in separate frames, so the router handles each by itself. Different
  // points make a drag.
  void Tap(Vector3 down, Vector3 up) {
    in.PointerDown(ScreenOf(down));
    Frame();
    in.PointerUp(ScreenOf(up));
    Frame();
  }
  engine::Camera* cam = nullptr;
  CheckClickDownBtnWhenPlayGame* router = nullptr;
  engine::InputScript in;
  int resets = 0;
};

TEST_F(ClickDispatcherTest, ADragSendsOnlyThePress) {
  int downs = 0, ups = 0;
  ButtonAt({0, 0, 0}, TypeClick::ClickDown, &downs);
  auto* upButton = ButtonAt({3, 0, 0}, TypeClick::ClickUp, &ups);
  Frame();
  Tap({0, 0, 0}, {0.2f, 0, 0});
  EXPECT_EQ(downs, 1);
  Tap({3, 0, 0}, {3.6f, 0, 0});
  EXPECT_EQ(ups, 0) << "moved 0.6 between press and release";
  Tap({3, 0, 0}, {3.3f, 0, 0});
  EXPECT_EQ(ups, 1);
  (void)upButton;
}

// The router remembers a tower when a release on it is routed. A later press on another tower runs
// the deselect hook once and forgets the remembered one.
TEST_F(ClickDispatcherTest, TowerSwitchRule) {
  int a = 0, b = 0, c = 0;
  ButtonAt({-3, 0, 0}, TypeClick::ClickDown, &a, engine::PhysicsLayer::Cannon);
  ButtonAt({0, 0, 0}, TypeClick::ClickDown, &b, engine::PhysicsLayer::Cannon);
  ButtonAt({3, 0, 0}, TypeClick::ClickDown, &c, engine::PhysicsLayer::Cannon);
  Frame();
  Tap({-3, 0, 0}, {-3, 0, 0});
  EXPECT_EQ(resets, 0);
  // Tower B pressed after tower A deselects A; the finger then drags away, so no release
  // is routed.
  Tap({0, 0, 0}, {0, 2, 0});
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(b, 1);
  // The memory was cleared by the switch: C does not deselect first.
  Tap({3, 0, 0}, {3, 0, 0});
  EXPECT_EQ(resets, 1);
  // A full tap on B (press and release) remembers B again, so D would deselect it.
  Tap({0, 0, 0}, {0, 0, 0});
  // The second call comes from C: its full tap had stored it, so the press on B counts as a
  // switch.
  EXPECT_EQ(resets, 2);
  EXPECT_EQ(c, 1);
}

// The tapped point holds no button. Such a tap also sends the buy row on its way, and the frames
// that follow give it time to arrive.
TEST_F(ClickDispatcherTest, EmptyTapDeselectsTwiceAndTogglesTheBuyRow) {
  auto* rowObj = GameObject::Create("BuyRow");
  auto* move = rowObj->AddComponent<game::MoveObjToPos>();
  move->posTarget = {0, 2, 0};
  auto* row = GameObject::Create("ControlMoveBuyLisItem")->AddComponent<game::ControlMoveBuyLisItem>();
  row->moveLisBtnBuyItem = move;
  Frame();
  Tap({1, 1, 0}, {1, 1, 0});
  EXPECT_EQ(resets, 2) << "on the press and on the release";
  Frames(100);
  EXPECT_TRUE(move->IsNearestPosTarget());
}

TEST_F(ClickDispatcherTest, TheShootThroughWallLayerIsPassedOver) {
  int hits = 0, wallHits = 0;
  ButtonAt({0, 0, 0}, TypeClick::ClickDown, &hits);
  // At depth -1 the wall stands nearer to the camera at -10 than the button does, so a pick by
  // depth alone would stop at the wall.
  ButtonAt({0, 0, -1}, TypeClick::ClickDown, &wallHits, engine::PhysicsLayer::CanGunThroughAllWall);
  Frame();
  Tap({0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(wallHits, 0);
  EXPECT_EQ(hits, 1);
}

// Each flag is set with the other one off, so either must be enough to block the click. The
// deselect hook has to stay silent as well, not just the button.
TEST_F(ClickDispatcherTest, NothingIsRoutedWhilePlacingOrMovingATower) {
  int hits = 0;
  ButtonAt({0, 0, 0}, TypeClick::ClickDown, &hits);
  Frame();
  game::Sub_CreatNewObj::isPuttingObj = true;
  Tap({0, 0, 0}, {0, 0, 0});
  game::Sub_CreatNewObj::isPuttingObj = false;
  CheckClickDownBtnWhenPlayGame::isChangPosCannon = true;
  Tap({0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(hits, 0);
  EXPECT_EQ(resets, 0);
}

}  // namespace
