#include <cmath>
#include <string>

#include "FlowWorld.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/campaign/scroll/SwipeMapLarge1.h"
#include "game/campaign/scroll/SwipeMapLarge2.h"
#include "game/campaign/scroll/SwipeScrollBar.h"
#include "game/foundation/sceneflow/ControlClickPobup.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::TypePobup;

// Content at x 0 between soft bounds -6 and 6 and hard ones -10 and 10; for the bars a
// track from x -2 to 2 at y -4 with its thumb in the middle. 1280 x 720 under a camera
// 10 units high.
class ScrollVariantsTest : public FlowWorld {
 protected:
  void SetUp() override {
    FlowWorld::SetUp();
    engine::Screen::SetSize(1280, 720);
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform->SetPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
    content = GameObject::Create("Content");
    body = content->AddComponent<engine::Rigidbody2D>();
    body->SetLinearDamping(0);
  }
  void TearDown() override {
    engine::Screen::Reset();
    FlowWorld::TearDown();
  }
  static GameObject* Marker(float x, float y = 0) {
    GameObject* m = GameObject::Create("Marker");
    m->transform->SetPosition({x, y, 0});
    return m;
  }
  template <class Swipe>
  void Bounds(Swipe* s) {
    s->selectMapObject = content;
    s->posAnchorLeft = Marker(-10);
    s->posAnchorRight = Marker(10);
    s->posMoveLeft = Marker(-6);
    s->posMoveRight = Marker(6);
  }
  // Soft bounds -3 and 3, hard ones -4.5 and 4.5, the track from -2 to 2 with its thumb in
  // the middle, 4 units off the axis (below it when horizontal, right of it when vertical).
  template <class Bar>
  void Track(Bar* b, bool vertical = false) {
    auto on = [vertical](float along, float off = 0) {
      GameObject* m = GameObject::Create("Marker");
      m->transform->SetPosition(vertical ? Vector3{off, along, 0} : Vector3{along, off, 0});
      return m;
    };
    b->stypeSwipe = vertical ? game::StypeSwipe::Vertical : game::StypeSwipe::Horizontal;
    b->selectMapObject = content;
    b->tra_DownAnchor = on(-4.5f)->transform;
    b->tra_UpAnchor = on(4.5f)->transform;
    b->tra_DownMove = on(-3)->transform;
    b->tra_UpMove = on(3)->transform;
    const float off = vertical ? 4.0f : -4.0f;
    b->tra_DownBGBar = on(-2, off)->transform;
    b->tra_UpBGBar = on(2, off)->transform;
    GameObject* thumb = on(0, off);
    thumb->SetName("Thumb");
    b->tra_ScrollBar = thumb->transform;
    b->cameraA = camera;
  }
  static Vector2 Pixel(float x, float y = 0) { return {640.0f + x * 72.0f, 360.0f + y * 72.0f}; }
  float X() const { return content->transform->Position().x; }
  void SetX(float x) { content->transform->SetPosition({x, 0, 0}); }
  void SetY(float y) { content->transform->SetPosition({0, y, 0}); }
  float Y() const { return content->transform->Position().y; }
  static float ThumbX(const game::ScrollBarParts* b) { return b->tra_ScrollBar->Position().x; }
  static float ThumbY(const game::ScrollBarParts* b) { return b->tra_ScrollBar->Position().y; }

  engine::Camera* camera = nullptr;
  GameObject* content = nullptr;
  engine::Rigidbody2D* body = nullptr;
  engine::InputScript in;
};

// The shop's list glides to its rest point once after it is made, even while its popup
// kind is not on top; it drags only under that kind.
TEST_F(ScrollVariantsTest, TheListGlidesToItsRestPointAndDragsOnlyUnderItsPopup) {
  auto* list = GameObject::Create("List")->AddComponent<game::SwipeMapLarge1>();
  Bounds(list);
  list->posWhenOn = Marker(3);
  list->typePobupToClick = TypePobup::Shop;
  Frames(200);
  EXPECT_NEAR(X(), 3.0f, 0.1f);
  EXPECT_FALSE(list->isMoveToPosWhenOn);
  // Dragging is off until a release; a release under another popup enables it.
  in.Click(Pixel(0));
  Frames(3);
  ASSERT_TRUE(list->isFinishStart);
  const float rest = X();
  in.PointerDown(Pixel(0));
  Frame();
  in.PointerMove(Pixel(1));
  Frame();
  EXPECT_NEAR(X(), rest, 1e-4f) << "the shop is not on top";
  in.PointerUp(Pixel(1));
  Frame();
  game::ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Shop);
  Frame();
  in.PointerDown(Pixel(0));
  Frame();
  in.PointerMove(Pixel(1));
  Frame();
  in.PointerMove(Pixel(2));
  Frame();
  // No jump on the press: the touch it makes restarts the grab.
  EXPECT_NEAR(X(), rest + 2.0f, 1e-3f);
}

// A tab shown again: the list jumps back to its start and ignores the drag until the
// pointer is released once, which brings the force back.
TEST_F(ScrollVariantsTest, AListSentBackToItsStartWaitsForARelease) {
  SetX(1);
  auto* list = GameObject::Create("List")->AddComponent<game::SwipeMapLarge1>();
  Bounds(list);
  list->typePobupToClick = TypePobup::None;
  Frame();
  SetX(4);
  list->SetSeleceMapObjReturnPosDefault();
  EXPECT_NEAR(X(), 1.0f, 1e-4f);
  EXPECT_EQ(list->force, 0.0f);
  in.PointerDown(Pixel(0));
  Frame();
  in.PointerMove(Pixel(2));
  Frame();
  EXPECT_NEAR(X(), 1.0f, 1e-4f);
  in.PointerUp(Pixel(2));
  Frame();
  EXPECT_TRUE(list->isFinishStart);
  EXPECT_EQ(list->force, 8.0f);
}

// The popup-bound copy is inert under any other popup, but a glide already running ends.
TEST_F(ScrollVariantsTest, ThePopupBoundScrollerIsInertUnderAnotherPopup) {
  auto* swipe = GameObject::Create("Swipe2")->AddComponent<game::SwipeMapLarge2>();
  Bounds(swipe);
  swipe->typePobupUseThis = TypePobup::Quest;
  swipe->posWhenOn = Marker(0);
  Frame();
  game::SwipeMapLarge2::MoveToPosStatic(4, 0, 0);
  game::ControlClickPobup::AddPobupDisplayingCheckClick(TypePobup::Shop);
  in.PointerDown(Pixel(0));
  Frames(200);
  EXPECT_NEAR(X(), -4.0f, 0.1f) << "the glide completes";
  in.PointerMove(Pixel(2));
  Frame();
  EXPECT_NEAR(X(), -4.0f, 0.1f) << "the held pointer moves nothing";
}

// The thumb mirrors the content: the middle of the soft bounds on the middle of the track,
// the high soft bound on the low end, outside a bound epsilon inside the far end.
TEST_F(ScrollVariantsTest, TheThumbMirrorsTheContent) {
  auto* bar = GameObject::Create("Bar")->AddComponent<game::SwipeScrollBarCheckMouse>();
  Track(bar, true);
  bar->tra_XLeft = Marker(3.5f)->transform;
  bar->tra_XRight = Marker(4.5f)->transform;
  Frame();
  struct Case {
    float content, thumb;
  };
  for (const Case c : {Case{0, 0}, Case{1.5f, -1}, Case{-1.5f, 1}, Case{3.5f, -1.99f}, Case{-3.5f, 1.99f}}) {
    SetY(c.content);
    Frame();
    EXPECT_NEAR(ThumbY(bar), c.thumb, 1e-3f) << "content at " << c.content;
  }
}

// Held inside the band the thumb moves the content; dragged past a track end it stops
// epsilon inside, and the content just inside the matching soft bound.
TEST_F(ScrollVariantsTest, TheThumbMovesTheContentAndStopsInsideTheTrack) {
  auto* bar = GameObject::Create("Bar")->AddComponent<game::SwipeScrollBarCheckMouse>();
  Track(bar, true);
  bar->force = 8;
  bar->tra_XLeft = Marker(3.5f)->transform;
  bar->tra_XRight = Marker(4.5f)->transform;
  Frame();
  in.PointerDown(Pixel(4, 0));
  Frame();
  ASSERT_TRUE(bar->isCheckClickScrollBar);
  EXPECT_LT(bar->force, 0.0f);
  in.PointerMove(Pixel(4, 1));
  Frame();
  EXPECT_NEAR(ThumbY(bar), 1.0f, 1e-3f);
  EXPECT_NEAR(Y(), -1.5f, 1e-3f);
  in.PointerMove(Pixel(4, 4));
  Frame();
  EXPECT_NEAR(ThumbY(bar), 1.99f, 1e-3f);
  EXPECT_NEAR(Y(), 3.0f - 3.99f * 1.5f, 1e-3f);
  in.PointerUp(Pixel(4, 4));
  Frame();
  EXPECT_FALSE(bar->isCheckClickScrollBar);
  // Held outside the band: the thumb stays free and the content is not dragged.
  in.PointerDown(Pixel(0, 0));
  Frame();
  in.PointerMove(Pixel(0, 1));
  Frame();
  EXPECT_FALSE(bar->isCheckClickScrollBar);
  EXPECT_GT(bar->force, 0.0f);
  EXPECT_NEAR(Y(), 3.0f - 3.99f * 1.5f, 1e-3f);
}

// A press on the thumb's collider and a flick to the right: the content flies left.
TEST_F(ScrollVariantsTest, AFlickAfterAThumbDragFlingsTheContentTheOtherWay) {
  auto* bar = GameObject::Create("Bar")->AddComponent<game::SwipeScrollBar>();
  Track(bar);
  bar->force = 8;
  bar->speed = 4;
  bar->tra_ScrollBar->gameObject->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
  Frame();
  in.PointerDown(Pixel(0, -4));
  Frame();
  ASSERT_TRUE(bar->isCheckClickScrollBar);
  EXPECT_LT(bar->force, 0.0f);
  in.PointerMove(Pixel(0.5f, -4));
  Frame();
  in.PointerMove(Pixel(0.6f, -4));
  in.PointerUp(Pixel(0.6f, -4));
  Frame();
  EXPECT_LT(body->Velocity().x, 0.0f);
  // A press away from the thumb drags the content itself, and flings with the pointer.
  SetX(0);
  in.PointerDown(Pixel(0, 2));
  Frame();
  EXPECT_GT(bar->force, 0.0f);
  in.PointerMove(Pixel(0.2f, 2));
  in.PointerUp(Pixel(0.2f, 2));
  Frame();
  EXPECT_GT(body->Velocity().x, 0.0f);
}

// The rectangle-bound bar: held outside its rectangle nothing moves; inside, the thumb's
// 2D collider grabs it and its release gives no fling.
TEST_F(ScrollVariantsTest, TheRectangleBarActsOnlyInsideItsRectangle) {
  auto* bar = GameObject::Create("Bar")->AddComponent<game::SwipeScrollBarCheckPosMouse>();
  Track(bar);
  GameObject* centre = Marker(0, -2);
  GameObject* corner = Marker(-3, -5);
  corner->transform->SetParent(centre->transform, true);
  bar->tra_CheckMouse = corner->transform;
  bar->tra_ScrollBar->gameObject->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  Frame();
  EXPECT_TRUE(bar->Inside({0, -4, 0}));
  EXPECT_TRUE(bar->Inside({2.9f, 0.9f, 0}));
  EXPECT_FALSE(bar->Inside({0, 2, 0}));
  EXPECT_FALSE(bar->Inside({3.5f, -4, 0}));

  SetX(2);
  in.PointerDown(Pixel(0, 3));
  Frame();
  in.PointerMove(Pixel(2, 3));
  Frame();
  EXPECT_NEAR(X(), 2.0f, 1e-4f) << "held outside: frozen";
  EXPECT_EQ(bar->force, 0.0f);
  in.PointerUp(Pixel(2, 3));
  Frame();

  const float thumb = ThumbX(bar);
  in.PointerDown(Pixel(thumb, -4));
  Frame();
  ASSERT_TRUE(bar->isCheckClickScrollBar);
  in.PointerMove(Pixel(thumb - 0.5f, -4));
  Frame();
  const float moved = X();
  EXPECT_NEAR(moved, 2.0f + 0.5f * 1.5f, 1e-3f);
  in.PointerMove(Pixel(thumb - 0.6f, -4));
  in.PointerUp(Pixel(thumb - 0.6f, -4));
  Frame();
  EXPECT_EQ(body->Velocity().x, 0.0f) << "no fling after a thumb drag";
}

}  // namespace
