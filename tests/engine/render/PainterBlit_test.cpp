#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

// A world camera of 10 units' height over a 320 x 180 picture: 18 pixels a unit.
DrawList OneSprite(const std::shared_ptr<const Sprite>& sprite, Vector2 lo, Vector2 hi) {
  DrawList list;
  list.screenWidth = 320;
  list.screenHeight = 180;
  CameraView view;
  view.position = {0, 0, -10};
  view.orthographicSize = 5.0f;
  view.pixelWidth = 320;
  view.pixelHeight = 180;
  view.background = {0, 0, 0, 1};
  list.cameras.push_back(view);
  DrawCommand& c = list.commands.emplace_back();
  c.kind = DrawKind::Sprite;
  c.camera = 0;
  c.sprite = sprite;
  c.color = Color::White();
  c.corners[0] = lo;
  c.corners[1] = {hi.x, lo.y};
  c.corners[2] = hi;
  c.corners[3] = {lo.x, hi.y};
  c.size = hi - lo;
  return list;
}

std::shared_ptr<const Sprite> Halves(int w, int h, uint8_t alpha) {
  // Left half red, right half blue, both see-through.
  auto tex = std::make_shared<Texture>(w, h);
  auto& px = tex->MutablePixels();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = x < w / 2 ? 255 : 0;
      p[1] = 0;
      p[2] = x < w / 2 ? 0 : 255;
      p[3] = alpha;
    }
  }
  tex->Apply();
  return Sprite::Create(tex, 0, 0, static_cast<float>(w), static_cast<float>(h), {0.5f, 0.5f}, 100.0f);
}

const uint8_t* At(const std::vector<uint8_t>& px, int x, int y) { return &px[(static_cast<size_t>(y) * 320 + x) * 4]; }

// A large see-through picture, scaled and hanging over the picture's edges, lands where
// an exact drawing puts it, frame after frame.
TEST(PainterBlitTest, ALargeScaledSeeThroughPictureLandsInPlace) {
  OffscreenPainter canvas(320, 180);
  ASSERT_TRUE(canvas.Ok());
  // 40 units wide over a view of 17.8: the halves meet at x = 0, the middle of the picture.
  const DrawList list = OneSprite(Halves(1200, 400, 128), {-20, -6}, {20, 6});
  for (int frame = 0; frame < 3; ++frame) {
    canvas.Paint(list);
    const auto px = canvas.Pixels();
    const uint8_t* left = At(px, 100, 90);
    const uint8_t* right = At(px, 220, 90);
    EXPECT_NEAR(left[0], 128, 3) << "half red over black";
    EXPECT_EQ(left[2], 0);
    EXPECT_EQ(right[0], 0);
    EXPECT_NEAR(right[2], 128, 3);
    EXPECT_NEAR(At(px, 158, 90)[0], 128, 3) << "the seam stays at the middle";
    EXPECT_NEAR(At(px, 162, 90)[2], 128, 3);
  }
}

TEST(PainterBlitTest, AnOpaquePictureIsCopiedAndASmallOneBlended) {
  OffscreenPainter canvas(320, 180);
  ASSERT_TRUE(canvas.Ok());
  canvas.Paint(OneSprite(Halves(64, 32, 255), {-4, -2}, {4, 2}));
  auto px = canvas.Pixels();
  EXPECT_EQ(At(px, 120, 90)[0], 255);
  EXPECT_EQ(At(px, 200, 90)[2], 255);
  EXPECT_EQ(At(px, 20, 20)[0], 0) << "nothing outside the quad";
  canvas.Paint(OneSprite(Halves(64, 32, 64), {-4, -2}, {4, 2}));
  px = canvas.Pixels();
  EXPECT_NEAR(At(px, 120, 90)[0], 64, 3);
}

}  // namespace
