/*
 * Checks how pictures are measured, scaled and put on sprite boxes. Block builds a texture in
 * memory with a known opaque area, and PlainChild hangs such a box under a parent as the plain
 * look. The tests then put the game's own pictures on these boxes and compare sprite, size and
 * colour with what was there before. With a missing picture the box has to keep its plain look,
 * and AddPicture has to add no child.
 */
#include "game/presentation/art/GamePicture.h"

#include <algorithm>

#include "TestWorld.h"
#include "game/presentation/art/GameArt.h"

using namespace engine;
using namespace game;

namespace {

class GamePictureTest : public TestWorld {};

// A texture of w x h pixels, clear but for an opaque block of bw x bh pixels at its centre.
std::shared_ptr<const Sprite> Block(int w, int h, int bw, int bh) {
  auto tex = std::make_shared<Texture>(w, h);
  auto& px = tex->MutablePixels();
  // Only the alpha byte, the fourth of each pixel, is written here and below; the colour bytes
  // stay as the texture made them.
  for (size_t i = 3; i < px.size(); i += 4) px[i] = 0;
  // For w = 100 and bw = 40 the columns run from 30 to 69. A block of size 0 leaves the loop empty
  // and the texture clear. The block must not be larger than the canvas, or the index leaves the
  // pixel buffer.
  for (int y = (h - bh) / 2; y < (h + bh) / 2; ++y) {
    for (int x = (w - bw) / 2; x < (w + bw) / 2; ++x)
      px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + 3] = 255;
  }
  tex->Apply();
  return Sprite::Create(tex, 0, 0, static_cast<float>(w), static_cast<float>(h));
}

// A plain coloured box as a named child, sized by its scale.
SpriteRenderer* PlainChild(GameObject* parent, const std::string& name, Vector2 scale, const Color& colour) {
  GameObject* obj = GameObject::Create(name);
  obj->transform->SetParent(parent->transform, false);
  obj->transform->SetLocalScale({scale.x, scale.y, 1});
  auto* box = obj->AddComponent<SpriteRenderer>();
  box->SetSprite(Block(4, 4, 4, 4));
  box->SetColor(colour);
  return box;
}

TEST_F(GamePictureTest, TheVisiblePartIsMeasuredNotTheCanvas) {
  struct Case {
    int w, h, bw, bh;
    float x, y;
  };
  const Case cases[] = {
      {100, 100, 40, 20, 0.4f, 0.2f}, {150, 150, 150, 150, 1.5f, 1.5f}, {100, 50, 2, 2, 0.02f, 0.02f}};
  for (const Case& c : cases) {
    // Sizes come out at 100 pixels per unit: 40 x 20 opaque pixels on a 100 x 100 canvas measure
    // 0.4 x 0.2.
    const Vector2 size = GameArt::OpaqueSize(*Block(c.w, c.h, c.bw, c.bh));
    EXPECT_NEAR(size.x, c.x, 1e-4f) << c.w << "x" << c.h;
    EXPECT_NEAR(size.y, c.y, 1e-4f) << c.w << "x" << c.h;
  }
  // Nothing shows: the sprite's own size.
  const Vector2 empty = GameArt::OpaqueSize(*Block(80, 60, 0, 0));
  EXPECT_NEAR(empty.x, 0.8f, 1e-4f);
  EXPECT_NEAR(empty.y, 0.6f, 1e-4f);
}

TEST_F(GamePictureTest, AnEnemyPictureFitsItsBodyByItsLongerSide) {
  GameObject* root = GameObject::Create("Unit");
  const std::string path = GameArt::Enemy(1116);
  SpriteRenderer* sr = GameArt::AddPicture(root, "Body", path, {1.2f, 0.5f}, 7);
  ASSERT_NE(sr, nullptr);
  EXPECT_EQ(sr->transform->Parent(), root->transform);
  EXPECT_EQ(sr->SortingOrder(), 7);
  const Vector2 shown = GameArt::OpaqueSize(*sr->GetSprite());
  const float scale = sr->transform->LocalScale().x;
  EXPECT_FLOAT_EQ(sr->transform->LocalScale().y, scale) << "evenly";
  // The longer visible side is brought to 1.2 and the other follows. A visible part of 2 x 1 units
  // would get scale 0.6 and show as 1.2 x 0.6, so the shorter side can pass the body's 0.5.
  EXPECT_NEAR(std::max(shown.x, shown.y) * scale, 1.2f, 1e-4f);
}

TEST_F(GamePictureTest, AMissingPictureMakesNothing) {
  GameObject* root = GameObject::Create("Unit");
  EXPECT_EQ(GameArt::AddPicture(root, "Body", "Art/Enemies/NoSuchKind", {1, 1}, 0), nullptr);
  // An empty path, which GameArt gives for an unknown kind, is treated like a missing file.
  // Callers have to expect null.
  EXPECT_EQ(GameArt::AddPicture(root, "Body", "", {1, 1}, 0), nullptr);
  EXPECT_TRUE(root->transform->Children().empty());
}

TEST_F(GamePictureTest, ABackdropIsOneUnitWideOrTheFallback) {
  auto drawn = GameArt::Backdrop(GameArt::Screen("MapBg"), nullptr);
  ASSERT_NE(drawn, nullptr);
  // At one unit wide, the scale of the box that shows the backdrop is also its width in units.
  EXPECT_NEAR(drawn->WorldSize().x, 1.0f, 1e-4f);
  // Both calls must return the same sprite object, so asking again for a backdrop does not cut it
  // anew.
  EXPECT_EQ(GameArt::Backdrop(GameArt::Screen("MapBg"), nullptr), drawn) << "cut once";
  auto fallback = Block(4, 4, 4, 4);
  EXPECT_EQ(GameArt::Backdrop(GameArt::Screen("NoSuchScreen"), fallback), fallback);
  EXPECT_EQ(GameArt::Backdrop(GameArt::Item(9), fallback), fallback) << "no item 9";
}

TEST_F(GamePictureTest, ABoxWearsItsPictureOrKeepsItsColour) {
  GameObject* obj = GameObject::Create("Icon");
  obj->transform->SetLocalScale({0.42f, 0.42f, 1});
  auto* box = obj->AddComponent<SpriteRenderer>();
  auto plain = Block(4, 4, 4, 4);
  box->SetSprite(plain);
  box->SetColor({1, 0, 0, 1});
  EXPECT_EQ(GameArt::Wear(box, GameArt::HudIcon("Heart")), box);
  EXPECT_NEAR(box->GetSprite()->WorldSize().x, 1.0f, 1e-4f) << "stretched by the box's own scale";
  // The plain box's red is cleared, or it would tint the picture.
  EXPECT_EQ(box->GetColor(), Color::White());

  // Puts the plain look back, so that the missing icon is tried on a box that has something to
  // lose.
  box->SetSprite(plain);
  box->SetColor({1, 0, 0, 1});
  GameArt::Wear(box, GameArt::HudIcon("NoSuchIcon"));
  EXPECT_EQ(box->GetSprite(), plain);
  EXPECT_EQ(box->GetColor(), Color(1, 0, 0, 1));
  // A null box is passed through, so the result of a failed lookup can be handed straight to Wear.
  EXPECT_EQ(GameArt::Wear(nullptr, GameArt::HudIcon("Heart")), nullptr);
}

TEST_F(GamePictureTest, ARingWearsItsPictureAsWideAsAsked) {
  GameObject* obj = GameObject::Create("Ring");
  auto* ring = obj->AddComponent<SpriteRenderer>();
  auto plain = Block(8, 8, 8, 8);
  for (float across : {2.0f, 0.5f}) {
    // Starts each width from the plain sprite, so the second pass does not measure the picture
    // left by the first.
    ring->SetSprite(plain);
    GameArt::Wear(ring, GameArt::Shot("RingHeal"), across);
    // The asked width is in the sprite itself: WorldSize reads 2 and then 0.5, while the test
    // leaves the ring's transform alone.
    EXPECT_NEAR(ring->GetSprite()->WorldSize().x, across, 1e-4f);
    EXPECT_NEAR(ring->GetSprite()->WorldSize().y, across, 1e-4f) << "square";
  }
  // No width keeps the plain look.
  ring->SetSprite(plain);
  GameArt::Wear(ring, GameArt::Shot("RingHeal"), 0.0f);
  EXPECT_EQ(ring->GetSprite(), plain);
}

TEST_F(GamePictureTest, AChildBoxWearsItsPictureAtTheGivenSize) {
  GameObject* button = GameObject::Create("Map1");
  SpriteRenderer* box = PlainChild(button, "Face", {3, 3}, {0.3f, 0.3f, 0.3f, 1});

  EXPECT_EQ(GameArt::WearChild(button, "Face", GameArt::Shot("FlagOpen"), {1.4f, 1.4f}), box);
  Frame();
  Vector2 min, max;
  ASSERT_TRUE(box->Bounds(min, max));
  // The given size replaces the child's old scale of 3; it is not multiplied by it.
  EXPECT_NEAR(max.x - min.x, 1.4f, 1e-3f);
  EXPECT_NEAR(max.y - min.y, 1.4f, 1e-3f);
  EXPECT_EQ(box->GetColor(), Color::White());

  // A missing child and a null parent both give null, and neither is an error.
  EXPECT_EQ(GameArt::WearChild(button, "NoFace", GameArt::Shot("FlagOpen"), {1, 1}), nullptr);
  EXPECT_EQ(GameArt::WearChild(nullptr, "Face", GameArt::Shot("FlagOpen"), {1, 1}), nullptr);
}

TEST_F(GamePictureTest, AMissingShotPictureKeepsThePlainBoxWithOneLogLine) {
  int lines = 0;
  const int id = Log::AddListener([&lines](const std::string& m, const std::string&, LogKind) {
    if (m.find("NoSuchShot") != std::string::npos) ++lines;
  });
  GameObject* obj = GameObject::Create("Bolt");
  SpriteRenderer* box = PlainChild(obj, "Body", {0.06f, 1}, {1, 0.3f, 0.35f, 1});
  GameObject* body = box->gameObject;
  const auto plain = box->GetSprite();
  // Six tries in all, three on the box and three through its parent, may add one log line between
  // them.
  for (int i = 0; i < 3; ++i) {
    GameArt::Wear(box, GameArt::Shot("NoSuchShot"));
    GameArt::WearChild(obj, "Body", GameArt::Shot("NoSuchShot"), {1, 1});
  }
  Log::RemoveListener(id);
  EXPECT_EQ(box->GetSprite(), plain);
  EXPECT_EQ(box->GetColor(), Color(1, 0.3f, 0.35f, 1));
  // WearChild was asked for a size of 1 x 1, but without a picture the scale must stay as it was.
  EXPECT_FLOAT_EQ(body->transform->LocalScale().x, 0.06f) << "the box keeps its size";
  EXPECT_EQ(lines, 1);
}

}  // namespace
