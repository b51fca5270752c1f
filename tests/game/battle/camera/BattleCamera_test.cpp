/*
 * Checks how the battle camera zooms, pans and stays within the map, using scripted touches and a
 * map whose corner is at (15, 10). CondisionZoomMoveCamera supplies the bounds, ZoomCamera handles
 * double taps, pinches and the opening glide, and MoveCamera_ handles finger pans and the drift at
 * the edge while placing. All of them act on the one camera made by the fixture. Screen size
 * matters throughout, because the aspect ratio sets how much of the map a view covers.
 */
#include <cmath>

#include "GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/battle/camera/MoveCamera_.h"
#include "game/battle/camera/ZoomCamera.h"
#include "game/battle/input/CheckClickDownBtnWhenPlayGame.h"
#include "game/battle/placing/Sub_CreatNewObj.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"
#include "game/towers/relocation/CheckCannonChangPos.h"

using engine::Camera;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::CondisionZoomMoveCamera;
using game::MoveCamera_;
using game::ZoomCamera;

namespace {

class BattleCameraTest : public GameWorld {
 protected:
  void SetUp() override {
    GameWorld::SetUp();
    engine::Screen::SetSize(1920, 1080);
    auto* camObj = GameObject::Create("Main Camera");
    camObj->transform->SetPosition({0, 0, -10});
    cam = camObj->AddComponent<Camera>();
    cam->SetOrthographicSize(5.0f);
  }
  void TearDown() override {
    // This flag is static, so a placing left on would change how the camera reacts in the next
    // test.
    game::Sub_CreatNewObj::isPuttingObj = false;
    engine::Screen::Reset();
    GameWorld::TearDown();
  }
  // A camera component on an object whose first child marks the map corner (15, 10).
  template <class T>
  T* Make(bool startZoom = false) {
    auto* holder = GameObject::Create("CameraControl");
    auto* pos1 = GameObject::Create("Pos1");
    pos1->transform->SetParent(holder->transform);
    pos1->transform->SetPosition({15, 10, 0});
    T* c = holder->AddComponent<T>();
    c->cameraZoomMove = cam;
    // The constexpr test drops the assignment for other types, so they need no such member. The
    // value is set before the first frame, when the start zoom begins.
    if constexpr (std::is_same_v<T, ZoomCamera>) c->isZoomWhenStartGame = startZoom;
    // The bounds need both the corner child and the camera, so this comes last; calling it here
    // lets tests use the limits without running a frame.
    c->SetUpBounds();
    return c;
  }
  // The result depends on the camera's present position and size, so a point has to be converted
  // again once the view has changed.
  Vector2 ScreenOf(Vector3 world) const {
    const Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  Camera* cam = nullptr;
};

TEST_F(BattleCameraTest, LargestViewFitsTheMap) {
  auto* c = Make<CondisionZoomMoveCamera>();
  // At 16:9 the width decides: 15 / (1920 / 1080) = 8.4375, which is below the 10 that the height
  // would allow.
  EXPECT_FLOAT_EQ(c->GetOrthographicSizeMax(), 8.4375f);
  EXPECT_FLOAT_EQ(c->zCameraDefault, -10.0f);
  EXPECT_FLOAT_EQ(c->DragDistance(), 0.24f);
  // A tall map: the height decides.
  engine::Screen::SetSize(1080, 1080);
  c->SetUpBounds();
  // With a square screen the width would allow 15 and the height 10, so the smaller, 10, wins.
  EXPECT_FLOAT_EQ(c->GetOrthographicSizeMax(), 10.0f);
}

TEST_F(BattleCameraTest, ClampOneAxisPerCallAndTheClampedPoint) {
  auto* c = Make<CondisionZoomMoveCamera>();
  // Half the view is 5 * 16 / 9 = 8.89 wide, so the camera centre may go 15 - 8.89 = 6.11 to the
  // side. Vertically the limit is 10 - 5 = 5.
  const float limX = std::fabs(15.0f - 5.0f * 1920.0f / 1080.0f);
  cam->transform->SetPosition({8, 7, -10});
  const Vector3 clamped = c->GetPosCameraCanUse(cam);
  EXPECT_FLOAT_EQ(clamped.x, limX);
  EXPECT_FLOAT_EQ(clamped.y, 7.0f);
  EXPECT_FLOAT_EQ(clamped.z, -10.0f);
  // Both axes are out of bounds, but one call corrects only x and sets it 0.01 inside the limit.
  // The second call then brings y from 7 to 4.99, so a caller must repeat until the camera is
  // inside.
  c->PosCameraCanUse1(cam);
  EXPECT_FLOAT_EQ(cam->transform->Position().x, limX - 0.01f);
  EXPECT_FLOAT_EQ(cam->transform->Position().y, 7.0f);
  c->PosCameraCanUse1(cam);
  EXPECT_FLOAT_EQ(cam->transform->Position().y, 4.99f);
  EXPECT_TRUE(c->IsInside(cam));
  const Vector3 inside = c->GetPosCameraCanUse(cam);
  // An x of -10000 means that no correction is needed; it is a marker and not a position to move
  // to.
  EXPECT_EQ(inside.x, -10000.0f);
  EXPECT_EQ(inside.z, -10.0f);
  cam->transform->SetPosition({0, -6, -10});
  EXPECT_FLOAT_EQ(c->GetPosCameraCanUse(cam).y, -5.0f);
}

TEST_F(BattleCameraTest, PointBeyond) {
  // The point lies 5 units past the second one on the same line: (3, 4) is 5 long, so its
  // direction is (0.6, 0.8) and the result is (3 + 3, 4 + 4).
  const Vector2 p = CondisionZoomMoveCamera::PosC({0, 0}, {3, 4}, 5);
  EXPECT_FLOAT_EQ(p.x, 6.0f);
  EXPECT_FLOAT_EQ(p.y, 8.0f);
  // Two equal points give no direction, and the answer is the zero vector, not the point itself.
  const Vector2 same = CondisionZoomMoveCamera::PosC({1, 1}, {1, 1}, 5);
  EXPECT_EQ(same.x, 0.0f);
  EXPECT_EQ(same.y, 0.0f);
}

TEST_F(BattleCameraTest, DoubleTapZoomsOutWhenNarrowAndShortMovesDoNotPan) {
  cam->SetOrthographicSize(3.0f);
  auto* zoom = Make<ZoomCamera>();
  auto* pan = Make<MoveCamera_>();
  Frame();
  const Vector2 at = ScreenOf({1, 1, 0});
  engine::InputScript in;
  in.PointerDown(at);
  Frame();
  in.PointerUp(at);
  Frame();
  EXPECT_EQ(zoom->indexClick, 1);
  // The second tap moves a little, less than the drag distance: still a tap, no pan.
  const Vector2 near = ScreenOf({1.1f, 1.0f, 0});
  in.PointerDown(near);
  Frame();
  EXPECT_EQ(zoom->indexClick, 2);
  in.PointerUp(near);
  Frame();
  EXPECT_FALSE(pan->isMoveCamera);
  Frames(200);
  // The glide may stop a hundredth short of the maximum, and the tolerance accepts that as well as
  // the exact value.
  EXPECT_NEAR(cam->OrthographicSize(), zoom->maxZoomSize - 0.01f, 0.011f);
  EXPECT_TRUE(zoom->IsInside(cam));
}

TEST_F(BattleCameraTest, AFirstTapIsForgottenAfterItsTime) {
  auto* zoom = Make<ZoomCamera>();
  Frame();
  const Vector2 at = ScreenOf({0, 0, 0});
  engine::InputScript in;
  in.PointerDown(at);
  Frame();
  in.PointerUp(at);
  Frame();
  Frames(60);  // more than 1 s
  in.PointerDown(at);
  Frame();
  // A tap that comes too late clears the count and does not start a new pair, so the view is still
  // 5 at the end.
  EXPECT_EQ(zoom->indexClick, 0);
  in.PointerUp(at);
  Frame();
  Frames(100);
  EXPECT_FLOAT_EQ(cam->OrthographicSize(), 5.0f);
}

TEST_F(BattleCameraTest, PinchApartNarrowsTheViewAndStopsTheStartZoom) {
  auto* zoom = Make<ZoomCamera>(true);
  Frame();
  EXPECT_TRUE(zoom->IeZoomStart.IsRunning());
  engine::InputScript in;
  in.TouchDown(1, {800, 540}).TouchDown(2, {1100, 540});
  Frame();
  // The fingers go from 300 to 500 pixels apart, which must make the view smaller while staying at
  // or above minZoomSize.
  in.TouchMove(1, {700, 540}).TouchMove(2, {1200, 540});
  Frame();
  Frames(100);
  EXPECT_LT(cam->OrthographicSize(), 5.0f);
  EXPECT_GE(cam->OrthographicSize(), zoom->minZoomSize);
  // The start zoom never ran its glide.
  EXPECT_LT(cam->OrthographicSize(), zoom->maxZoomSize - 1.0f);
}

TEST_F(BattleCameraTest, StartZoomGlidesToTheWidestView) {
  auto* zoom = Make<ZoomCamera>(true);
  Frames(49 * 10);
  EXPECT_NEAR(cam->OrthographicSize(), zoom->maxZoomSize, 0.011f);
}

TEST_F(BattleCameraTest, FingerPanKeepsTheGroundUnderTheFinger) {
  Make<ZoomCamera>();
  auto* pan = Make<MoveCamera_>();
  Frame();
  engine::InputScript in;
  in.PointerDown(ScreenOf({0, 0, 0}));
  Frame();
  in.PointerMove(ScreenOf({2, 1, 0}));
  Frame();
  // Passing the drag distance starts the pan, and the ground under the finger at this moment
  // becomes the anchor.
  EXPECT_TRUE(pan->isMoveCamera);
  in.PointerMove(ScreenOf({3, 1, 0}));
  Frame();
  // Only the step from x = 2 to x = 3 counts, not the way from the press: the camera moves 1 to
  // the left to keep the anchor under the finger, and y stays at 0.
  EXPECT_NEAR(cam->transform->Position().x, -1.0f, 0.02f);
  EXPECT_NEAR(cam->transform->Position().y, 0.0f, 0.02f);
  EXPECT_FLOAT_EQ(cam->transform->Position().z, -10.0f);
  in.PointerUp(ScreenOf({3, 1, 0}));
  Frame();
  EXPECT_FALSE(pan->isMoveCamera);
}

TEST_F(BattleCameraTest, NothingMovesWhileAPopupIsOpen) {
  Make<ZoomCamera>();
  Make<MoveCamera_>();
  Frame();
  game::ControlClickPobup::AddPobupDisplayingCheckClick(game::TypePobup::BoardSetting);
  engine::InputScript in;
  in.PointerDown(ScreenOf({0, 0, 0}));
  Frame();
  // The same kind of drag starts a pan when no popup is open, so the unmoved camera is due to the
  // popup alone.
  in.PointerMove(ScreenOf({3, 2, 0}));
  Frames(3);
  EXPECT_FLOAT_EQ(cam->transform->Position().x, 0.0f);
  EXPECT_FLOAT_EQ(cam->transform->Position().y, 0.0f);
}

TEST_F(BattleCameraTest, EdgeDriftWhilePlacing) {
  auto* pan = Make<MoveCamera_>();
  Frame();
  game::Sub_CreatNewObj::isPuttingObj = true;
  // Inside the inner rectangle nothing happens.
  EXPECT_TRUE(pan->IsInsideInnerRect(cam, {1, 1, 0}));
  engine::InputScript in;
  // The right edge of the view is at about 8.89, so a pointer at 8.5 and then 8.8 is well outside
  // the inner rectangle.
  in.PointerDown(ScreenOf({8.5f, 0, 0}));
  Frame();
  in.PointerMove(ScreenOf({8.8f, 0, 0}));
  Frame();
  const float x1 = cam->transform->Position().x;
  EXPECT_GT(x1, 0.0f);
  EXPECT_EQ(pan->typeMoveCame, -1);
  // The pointer does not move in this frame, yet the camera must go on drifting as long as it is
  // held near the edge.
  Frame();
  EXPECT_GT(cam->transform->Position().x, x1);
}

// The tower being moved holds the camera still by the relocation's own flag, with or
// without a tower panel to copy it.
TEST_F(BattleCameraTest, ATowerBeingMovedStopsThePanWithoutThePanel) {
  struct Case {
    bool moving, panelCopy, expected;
  };
  for (Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, true}}) {
    game::CheckCannonChangPos::isChangingPositionCannon = c.moving;
    game::CheckClickDownBtnWhenPlayGame::isChangPosCannon = c.panelCopy;
    EXPECT_EQ(game::BattleDragUnderWay(), c.expected) << c.moving << c.panelCopy;
  }
  // Both flags are static and the fixture's TearDown leaves them alone, so the test clears them
  // itself.
  game::CheckCannonChangPos::isChangingPositionCannon = false;
  game::CheckClickDownBtnWhenPlayGame::isChangPosCannon = false;
}

}  // namespace
