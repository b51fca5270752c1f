/*
 * Follows the ship of the first map from hidden, through its landing, to its departure after a
 * loss. SetOnThis starts a delayed landing, which shakes the camera and ends by showing the entry
 * arrows; MoveEndShip starts the departure, shakes harder and calls back at its end. The fixture
 * supplies the camera, the arrows and the animator that these steps act on.
 */
#include "GameWorld.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/battle/SpaceShipMap1.h"
#include "game/battlefield/entryarrows/DirectionEnemyControl.h"
#include "game/presentation/effects/shake/VibrateCamera.h"

using engine::GameObject;
using game::SpaceShipMap1;

namespace {

class SpaceShipTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    auto* camObj = GameObject::Create("Main Camera");
    camObj->AddComponent<engine::Camera>();
    shake = camObj->AddComponent<game::VibrateCamera>();
    arrows = GameObject::Create("DirectionEnemyControl");
    arrows->AddComponent<game::DirectionEnemyControl>();
    auto* obj = GameObject::Create("SpaceShipMap1");
    anim = obj->AddComponent<engine::Animator>();
    // The animator gets its controller before the ship component is added, so the ship finds a
    // complete animator from its start.
    anim->SetController(SpaceShipMap1::MakeController());
    ship = obj->AddComponent<SpaceShipMap1>();
    Frame();
  }
  void TearDown() override {
    game::VibrateCamera::StopVibrateStatic();
    GameWorld::TearDown();
  }
  game::VibrateCamera* shake = nullptr;
  GameObject* arrows = nullptr;
  engine::Animator* anim = nullptr;
  SpaceShipMap1* ship = nullptr;
};

TEST_F(SpaceShipTest, HiddenAtTheStartLandsOnRequestAndShakesFortyThenEighty) {
  EXPECT_EQ(SpaceShipMap1::instan.Get(), ship);
  EXPECT_FALSE(ship->gameObject->ActiveSelf());
  EXPECT_FALSE(arrows->ActiveSelf());
  ship->SetOnThis();
  ship->SetOnThis();  // once per battle
  Frames(45);
  // Still hidden after 45 frames and shown by 50, so the landing waits about a second after the
  // request.
  EXPECT_FALSE(ship->gameObject->ActiveSelf());
  Frames(5);
  EXPECT_TRUE(ship->gameObject->ActiveSelf());
  Frames(60);  // 1.2 s into the landing
  EXPECT_EQ(game::VibrateCamera::timeVibrate, 40);
  Frames(45);
  EXPECT_TRUE(arrows->ActiveSelf()) << "the landing ends with the entry arrows shown";

  int first = 0, second = 0;
  ship->MoveEndShip([&] { ++first; });
  ship->MoveEndShip([&] { ++second; });
  // The departure is driven by this animator flag, set within the call itself.
  EXPECT_TRUE(anim->GetBool("isLost"));
  Frames(30);
  EXPECT_EQ(game::VibrateCamera::timeVibrate, 80);
  Frames(120);
  EXPECT_EQ(first, 0) << "a second call only replaces the callback";
  EXPECT_EQ(second, 1);
}

}  // namespace
