/*
 * Checks how the screen-fitting components adapt to window shapes, measured against 16:9. Cameras,
 * scales and positions are compared with a factor taken from the window, so the window size is set
 * before the objects are made. MakeFitted fills in a component while its object is off, since
 * several of them do their fitting as they come on and read those fields then.
 */
#include "game/presentation/screen/RateScreen.h"

#include "KitWorld.h"
#include "engine/render/Camera.h"
#include "game/presentation/screen/AnchorOnlyPostion.h"
#include "game/presentation/screen/AnchorPoints.h"
#include "game/presentation/screen/AnchorPointsNew.h"
#include "game/presentation/motion/MoveObjToPos.h"
#include "game/presentation/screen/SetScaleObj.h"
#include "game/presentation/screen/SizeCamFlowRateScreen.h"

using namespace engine;
using namespace game;

namespace {

// r is (w / h) / (16 / 9): 1024 x 768 gives 1.333 / 1.778 = 0.75. smaller169 is true below 16:9
// and false at exactly 16:9.
struct Window {
  int w, h;
  float r;
  bool smaller169;
};
const std::vector<Window> kWindows = {
    {1280, 720, 1.0f, false},    // 16:9
    {1024, 768, 0.75f, true},    // 4:3
    {1440, 720, 1.125f, false},  // 2:1
};

class RateScreenTest : public KitWorld {
 protected:
  template <class T>
  T* MakeFitted(Vector3 pos, const std::function<void(T&)>& set) {
    GameObject* go = GameObject::Create("Fitted");
    go->SetActive(false);
    go->transform->SetPosition(pos);
    auto* c = go->AddComponent<T>();
    set(*c);
    go->SetActive(true);
    return c;
  }
};

TEST_F(RateScreenTest, FittingFactorFollowsTheWindowShape) {
  for (const Window& win : kWindows) {
    SCOPED_TRACE(win.w);
    Screen::SetSize(win.w, win.h);
    EXPECT_FLOAT_EQ(RateScreen::Rate(), win.r);
    EXPECT_EQ(RateScreen::IsSmaller169(), win.smaller169);

    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    auto* sizer = cam->gameObject->AddComponent<SizeCamFlowRateScreen>();
    sizer->cam = cam;
    sizer->sizeCamDefault = 4.0f;
    auto* scaled =
        MakeFitted<AnchorPoints>({2, 1, 0}, [](AnchorPoints& a) { a.typeAnchor = TypeAnchor::ScaleAndPointAnchor; });
    Frames(1);
    EXPECT_FLOAT_EQ(cam->OrthographicSize(), 4.0f * win.r);
    EXPECT_FLOAT_EQ(scaled->transform->LocalScale().x, win.r);
    EXPECT_FLOAT_EQ(scaled->transform->LocalScale().y, win.r);
    EXPECT_FLOAT_EQ(scaled->transform->Position().x, 2.0f * win.r);
    EXPECT_FLOAT_EQ(scaled->transform->Position().y, 1.0f);

    // 21:9 and 2:1 stretch only x, 4:3 both axes.
    auto* autoFix =
        MakeFitted<AnchorPoints>({0, 0, 0}, [](AnchorPoints& a) { a.typeAnchor = TypeAnchor::AutoFixScale21Or43; });
    // AutoFixScale21Or43 is replaced by the rule it picks. At 16:9 the pick is ScaleX as well,
    // with factor 1, so the size does not change.
    EXPECT_EQ(autoFix->typeAnchor, win.smaller169 ? TypeAnchor::Scale : TypeAnchor::ScaleX);
    EXPECT_FLOAT_EQ(autoFix->transform->LocalScale().y, win.smaller169 ? win.r : 1.0f);
  }
}

TEST_F(RateScreenTest, OnlyPositionShiftIsFullAt43NoneAt169AndAppliedOnce) {
  struct Case {
    Window win;
    TypeScale kind;
    float shift;
  };
  // The shifts fit plus * (1 - r) / 0.25: at 4:3 that is 2 * 0.25 / 0.25 = 2, and at 2:1 it is 2 *
  // -0.125 / 0.25 = -1. A kind that does not match the window gives 0.
  const std::vector<Case> cases = {
      {kWindows[0], TypeScale::small169, 0.0f},   {kWindows[0], TypeScale::bigger169, 0.0f},
      {kWindows[1], TypeScale::small169, 2.0f},   {kWindows[1], TypeScale::bigger169, 0.0f},
      {kWindows[2], TypeScale::bigger169, -1.0f},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    Screen::SetSize(c.win.w, c.win.h);
    auto* a = MakeFitted<AnchorOnlyPostion>({0, 5, 0}, [&](AnchorOnlyPostion& x) {
      x.typeScale = c.kind;
      x.plus = 2.0f;
    });
    // A board sliding to this marker triggers the fitting again: it still acts once.
    GameObject* board = GameObject::Create("Board");
    board->SetActive(false);
    auto* move = board->AddComponent<MoveObjToPos>();
    move->traPosTarget = a->transform;
    // Switching the board on makes it take its target from the marker. A second shift at 4:3 would
    // show as 9 instead of 7.
    board->SetActive(true);
    EXPECT_NEAR(a->transform->Position().y, 5.0f + c.shift, 1e-5f);
    EXPECT_NEAR(move->posTarget.y, 5.0f + c.shift, 1e-5f);
  }
}

TEST_F(RateScreenTest, NewAnchorFitsEachObjectOnceWhenAsked) {
  Screen::SetSize(1024, 768);
  int calls = 0;
  auto* a = MakeFitted<AnchorPointsNew>({4, 0, 0}, [](AnchorPointsNew& x) {
    x.condiScale = CondisionAnchor::small169;
    x.condiChangePos = CondisionAnchor::bigger169;
    x.isOneFixAnchorWhenClickIcon = true;
    x.isRunAwakeStart = false;
  });
  a->Anchor([&] { ++calls; });
  EXPECT_FLOAT_EQ(a->transform->LocalScale().x, 0.75f);
  EXPECT_FLOAT_EQ(a->transform->Position().x, 4.0f);  // bigger169 does not hold at 4:3
  // With the one-time flag set, the second call leaves the scale at 0.75, where a repeat would
  // give 0.5625, and its callback is not called either.
  a->Anchor([&] { ++calls; });
  EXPECT_FLOAT_EQ(a->transform->LocalScale().x, 0.75f);
  EXPECT_EQ(calls, 1);
}

TEST_F(RateScreenTest, FillBarScalesOnlyX) {
  auto* bar = MakeFitted<SetScaleObj>({0, 0, 0}, [](SetScaleObj&) {});
  bar->transform->SetLocalScale({1, 0.5f, 2});
  // MakeFitted has already switched the bar on with its first scale, so Awake is run again to pick
  // up y = 0.5 and z = 2, which SetScaleFlowX must keep. x becomes scaleMax times the share: 3 *
  // 0.5 = 1.5.
  bar->Awake();
  bar->scaleMax = 3.0f;
  bar->SetScaleFlowX(0.5f);
  EXPECT_EQ(bar->transform->LocalScale(), Vector3(1.5f, 0.5f, 2));
  bar->SetScaleFlowX(0.0f);
  EXPECT_EQ(bar->transform->LocalScale(), Vector3(0, 0.5f, 2));
}

}  // namespace
