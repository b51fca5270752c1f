#include <cmath>
#include <string>

#include "FlowWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/campaign/scroll/SwipeMapLarge.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/presentation/guide/Tutorial_ChooseMap.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::SwipeMapLarge;

// A horizontal scroller over a content at x 0: hard bounds at -10 and 10, soft ones at -6
// and 6, the rest point at x 0. The screen is 1280 x 720 under a camera 10 units high.
class SwipeMapLargeTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    game::Tutorial_ChooseMap::SetTutorialChooseMapFinish();
    engine::Screen::SetSize(1280, 720);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    content = GameObject::Create("Content");
    body = content->AddComponent<engine::Rigidbody2D>();
    swipe = GameObject::Create("Swipe")->AddComponent<SwipeMapLarge>();
    swipe->selectMapObject = content;
    swipe->posAnchorLeft = Marker(-10);
    swipe->posAnchorRight = Marker(10);
    swipe->posMoveLeft = Marker(-6);
    swipe->posMoveRight = Marker(6);
    Frame();
  }
  void TearDown() override {
    engine::Screen::Reset();
    FlowWorld::TearDown();
  }
  static GameObject* Marker(float x) {
    GameObject* m = GameObject::Create("Marker");
    m->transform->SetPosition({x, 0, 0});
    return m;
  }
  static Vector2 Pixel(float x, float y = 0) { return {640.0f + x * 72.0f, 360.0f + y * 72.0f}; }
  float X() const { return content->transform->Position().x; }
  void SetX(float x) { content->transform->SetPosition({x, 0, 0}); }
  // Press at world x, move to `to` in steps of one unit a frame, keep holding. The mouse
  // counts as a touch: the frame after the press restarts the grab, as a landing finger does.
  void Drag(float from, float to) {
    in.PointerDown(Pixel(from));
    Frames(2);
    const float step = to > from ? 1.0f : -1.0f;
    for (float x = from; std::fabs(x - to) > 0.01f;) {
      x += step;
      in.PointerMove(Pixel(x));
      Frame();
    }
  }
  // Release after a last move of `flickPixels` in the release frame.
  void Release(float at, float flickPixels = 0) {
    const Vector2 to = Pixel(at) + Vector2{flickPixels, 0};
    in.PointerMove(to);
    in.PointerUp(to);
    Frame();
  }

  GameObject* content = nullptr;
  engine::Rigidbody2D* body = nullptr;
  SwipeMapLarge* swipe = nullptr;
  engine::InputScript in;
};

TEST_F(SwipeMapLargeTest, TheContentFollowsTheHeldPointerFromWhereItWasGrabbed) {
  SetX(1);
  Drag(-2, 2);
  EXPECT_NEAR(X(), 5.0f, 1e-3f);
}

TEST_F(SwipeMapLargeTest, ADragPastAHardBoundIsPutBackInsideInTheSameFrame) {
  SetX(8.5f);
  Drag(0, 2);
  EXPECT_NEAR(X(), 9.9f, 1e-3f) << "10.5 is put back 0.1 inside";
  // The content sits inside again, so the next frame's drag moves it once more.
  in.PointerMove(Pixel(1));
  Frame();
  EXPECT_NEAR(X(), 9.5f, 1e-3f);
}

TEST_F(SwipeMapLargeTest, AReleaseBeyondASoftBoundEasesBackAndCancelsTheFling) {
  SetX(4);
  Drag(0, 4);
  ASSERT_NEAR(X(), 8.0f, 1e-3f);
  Release(4, 40);
  Frame();
  const float dt = engine::Time::DeltaTime();
  const float first = X();
  EXPECT_EQ(body->Velocity().x, 0.0f) << "outside the soft bound the fling is cleared";
  Frame();
  EXPECT_NEAR(X(), first + (6.0f - first) * dt * 4.0f, 1e-3f);
  Frames(200);
  EXPECT_NEAR(X(), 6.0f, 0.05f);
}

// Two flings within 2 s: the second sets a new velocity and both end with the first timer.
TEST_F(SwipeMapLargeTest, AFlingEndsTwoSecondsAfterTheFirstRelease) {
  body->SetLinearDamping(0);
  Drag(0, 1);
  Release(1, 1);
  const double first = engine::Time::GameTimeAsDouble();
  EXPECT_GT(body->Velocity().x, 0.0f);
  EXPECT_TRUE(swipe->isStartTime);
  while (engine::Time::GameTimeAsDouble() - first < 1.0) Frame();
  SetX(0);
  Drag(0, -1);
  Release(-1, -1);
  EXPECT_LT(body->Velocity().x, 0.0f);
  while (engine::Time::GameTimeAsDouble() - first < 1.9) Frame();
  EXPECT_LT(body->Velocity().x, 0.0f);
  while (engine::Time::GameTimeAsDouble() - first < 2.05) Frame();
  EXPECT_EQ(body->Velocity().x, 0.0f);
  EXPECT_FALSE(swipe->isStartTime);
}

// A board opening during a fling: no drag while it is open, the fling keeps moving the
// content and its timer still clears it.
TEST_F(SwipeMapLargeTest, APopupStopsTheDragButNotAFlingUnderWay) {
  body->SetLinearDamping(0);
  Drag(0, 1);
  Release(1, 1);
  game::ControlClickPobup::AddPobupDisplayingCheckClick(game::TypePobup::BoardSetting);
  const float before = X();
  Frames(5);
  EXPECT_GT(X(), before) << "the body carries it";
  const float during = X();
  in.PointerDown(Pixel(0));
  Frame();
  in.PointerMove(Pixel(-3));
  Frame();
  EXPECT_GT(X(), during) << "the held pointer moves nothing";
  in.PointerUp(Pixel(-3));
  Frames(110);
  EXPECT_EQ(body->Velocity().x, 0.0f);
}

TEST_F(SwipeMapLargeTest, TheUnfinishedMapTutorialHoldsTheMapStill) {
  engine::Settings::SetInt("CheckTutorial", 0);
  swipe->isNotMoveWhenTutorial = true;
  SetX(1);
  Drag(0, 3);
  EXPECT_NEAR(X(), 1.0f, 1e-4f);
  swipe->isNotMoveWhenTutorial = false;
  Frame();
  in.PointerMove(Pixel(4));
  Frame();
  EXPECT_GT(X(), 1.0f);
}

// A glide to the rest point, held halfway: it stops where it is and the drag starts from
// the pointer.
TEST_F(SwipeMapLargeTest, HoldingThePointerInterruptsAGlide) {
  swipe->posWhenOn = Marker(0);
  SwipeMapLarge::MoveToPosStatic(5, 0, 0);
  EXPECT_FALSE(swipe->isFinishStart);
  Frames(5);
  const float halfway = X();
  EXPECT_LT(halfway, -0.5f);
  EXPECT_GT(halfway, -4.9f);
  in.PointerDown(Pixel(0));
  Frame();
  EXPECT_TRUE(swipe->isFinishStart);
  const float held = X();
  Frames(5);
  EXPECT_NEAR(X(), held, 1e-4f) << "the glide no longer runs";
  in.PointerMove(Pixel(1));
  Frame();
  EXPECT_NEAR(X(), held + 1.0f, 1e-3f);
}

TEST_F(SwipeMapLargeTest, AGlideBringsThePointOntoTheRestPoint) {
  swipe->posWhenOn = Marker(2);
  SwipeMapLarge::MoveToPosStatic(5, 0, 0);
  Frames(200);
  EXPECT_NEAR(X() + 5.0f, 2.0f, 0.1f);
  EXPECT_TRUE(swipe->isFinishStart);
}

}  // namespace
