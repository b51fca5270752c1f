/*
 * Builds the whole battle flow around a camera with AddBattleFlow, then checks the state after one
 * frame and again after the opening glide. The first frame must reset the time scale, load the
 * hearts and hide the ship; the end of the glide must bring the ship in.
 */
#include "game/battle/BattleKit.h"

#include "GameWorld.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/battle/SpaceShipMap1.h"
#include "game/battle/Sub_GamePlay.h"
#include "game/battle/camera/ZoomCamera.h"
#include "game/foundation/store/Data_MapExpStar.h"

namespace {

class BattleKitTest : public GameWorld {};

TEST_F(BattleKitTest, TheFlowStartsFromTheMapSettingsAndTheCameraGlidesOut) {
  game::Data_MapExpStar::SetMapCurrent(1);
  auto* camObj = engine::GameObject::Create("Main Camera");
  camObj->transform->SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->SetOrthographicSize(3.0f);
  // Starting at half speed shows that the flow itself brings the scale back to 1.
  engine::Time::SetTimeScale(0.5f);
  const game::BattleFlow flow = game::AddBattleFlow(cam, {12.0f, 7.0f});
  Frame();
  EXPECT_EQ(game::ControlGamePlay::instan.Get(), flow.control);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(game::Sub_GamePlay::GetHeartStatic(), flow.control->dataMapPLay->heartMax);
  EXPECT_FALSE(game::Sub_GamePlay::isAppearCannoned);
  ASSERT_NE(game::SpaceShipMap1::instan.Get(), nullptr);
  EXPECT_FALSE(game::SpaceShipMap1::instan->gameObject->ActiveSelf());
  // Long enough for the view to widen from 3 to its maximum and for the ship to appear afterwards.
  Frames(49 * 10);
  EXPECT_NEAR(cam->OrthographicSize(), game::ZoomCamera::instan->maxZoomSize, 0.011f);
  EXPECT_TRUE(game::SpaceShipMap1::instan->isOnThis) << "the ship lands once the glide is near its end";
  EXPECT_TRUE(game::SpaceShipMap1::instan->gameObject->ActiveSelf());
}

}  // namespace
