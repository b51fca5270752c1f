/*
 * Checks how an orthographic camera maps between world, screen and viewport, and how cameras are
 * found and ordered. Known corners pin down the scale and origin, and round trips then cover the
 * points between, since a round trip alone would miss an error that both directions share. The
 * results depend on the shared Screen size, which the fixture resets before and after each test.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <limits>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

class CameraTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Screen::Reset();
  }
  void TearDown() override {
    Screen::Reset();
    TestWorld::TearDown();
  }
  // The size is half the height of the view in world units: 5 shows 10 units from bottom to top,
  // and the width follows from the window's aspect.
  Camera* MakeCamera(Vector3 pos, float size, float depth = 0) {
    auto* go = GameObject::Create("Cam");
    go->transform->SetPosition(pos);
    auto* cam = go->AddComponent<Camera>();
    cam->SetOrthographicSize(size);
    cam->SetDepth(depth);
    return cam;
  }
};

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

struct WindowCase {
  int w, h;
};

TEST_F(CameraTest, ScreenWorldConversionsHoldForWideAndSquareWindows) {
  const WindowCase windows[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {800, 600}};
  Camera* cam = MakeCamera({3, -2, -10}, 5);
  for (const auto& win : windows) {
    SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h));
    Screen::SetSize(win.w, win.h);
    const float aspect = static_cast<float>(win.w) / static_cast<float>(win.h);
    // Known points: the centre, the lower left and the upper right corner.
    ExpectNear(cam->ScreenToWorldPoint({win.w / 2.0f, win.h / 2.0f, 10}), {3, -2, 0});
    // Screen z is the distance ahead of the camera, so 10 from z -10 lands on 0. At 1280 x 720 the
    // left edge is 3 - 5 * 1.778 = -5.89 and the bottom -2 - 5 = -7.
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {3 - 5 * aspect, -7, 0});
    ExpectNear(cam->ScreenToWorldPoint({float(win.w), float(win.h), 0}), {3 + 5 * aspect, 3, -10});
    // Round trips both ways over the whole screen.
    for (float fx : {0.0f, 0.13f, 0.5f, 0.91f, 1.0f}) {
      for (float fy : {0.0f, 0.37f, 0.72f, 1.0f}) {
        const Vector3 screen{fx * win.w, fy * win.h, 10};
        // Compared in pixels, where values reach 1920 and float rounding is coarser, hence the
        // wider tolerance.
        ExpectNear(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(screen)), screen, 2e-2f);
        // Stays within 4 units of the centre, inside the view for every window: the half height is
        // 5 and the smallest half width 6.67.
        const Vector3 world{3 + (fx - 0.5f) * 8, -2 + (fy - 0.5f) * 8, 4};
        ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(world)), world);
        const Vector3 vp = cam->WorldToViewportPoint(world);
        ExpectNear(cam->ViewportToWorldPoint(vp), world);
        ExpectNear(cam->ScreenToViewportPoint(cam->WorldToScreenPoint(world)), vp);
      }
    }
    // The ray through a point starts on the camera's plane and runs along +z.
    const Ray ray = cam->ScreenPointToRay({win.w * 0.25f, win.h * 0.75f, 0});
    ExpectNear(ray.direction, {0, 0, 1});
    // Ten units along the ray must equal the point at depth 10, which also fixes the ray's start
    // on the camera's plane.
    ExpectNear(ray.GetPoint(10), cam->ScreenToWorldPoint({win.w * 0.25f, win.h * 0.75f, 10}));
  }
}

TEST_F(CameraTest, ConversionsChainAcrossTwoCamerasAndFollowZoom) {
  Screen::SetSize(1024, 768);
  Camera* battle = MakeCamera({0, 0, -10}, 5);
  Camera* ui = MakeCamera({100, 50, -20}, 2, 1);
  const Vector3 world{1.5f, -2.25f, 0};
  // Both cameras share the same pixels. At 76.8 pixels a unit, x 1.5 lies 115.2 right of the
  // centre; the second camera has 192 a unit, so that is 0.6 and x becomes 100.6.
  const Vector3 onUi = ui->ScreenToWorldPoint(battle->WorldToScreenPoint(world));
  ExpectNear(battle->ScreenToWorldPoint(ui->WorldToScreenPoint(onUi)), world);
  ExpectNear(ui->WorldToViewportPoint(onUi), battle->WorldToViewportPoint(world));

  // Zooming in (a smaller size) spreads the same world point further from the centre.
  const float before = battle->WorldToScreenPoint({2, 0, 0}).x;
  battle->SetOrthographicSize(2.5f);
  // 512 is the middle of the 1024 window. The point moves from 153.6 to 307.2 pixels away from it
  // when the size is halved.
  EXPECT_NEAR(battle->WorldToScreenPoint({2, 0, 0}).x - 512, 2 * (before - 512), 1e-2f);
  // NaN fails every ordered comparison, so a check for size <= 0 alone would let it in.
  for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    battle->SetOrthographicSize(bad);  // refused
    EXPECT_FLOAT_EQ(battle->OrthographicSize(), 2.5f) << bad;
  }
}

TEST_F(CameraTest, MainIsTheTaggedCameraAndAllCamerasRunByDepth) {
  Camera* back = MakeCamera({0, 0, -10}, 5, 2);
  Camera* front = MakeCamera({0, 0, -10}, 5, -1);
  // Without a tagged camera there is no main one, even though two are active.
  EXPECT_EQ(Camera::Main(), nullptr);
  back->gameObject->SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), back);
  // The lower depth comes first, although that camera was created second.
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{front, back}));
  // An inactive object takes its camera out of both lookups, tag or not.
  back->gameObject->SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{front}));
  EXPECT_FLOAT_EQ(Screen::kLayoutAspect, 1.7777778f);
}

}  // namespace
