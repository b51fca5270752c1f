#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestWorld.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/AtomicFile.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Written next to the test program (the build folder), never into the source tree.
const fs::path kOut = fs::current_path() / "render_screenshot";

class ScreenshotTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Screen::SetSize(640, 360);
    oldRoot_ = Assets::Root();
  }
  void TearDown() override {
    Assets::SetRoot(oldRoot_);
    Assets::Rescan();
    Sprite::ClearCache();
    Screen::Reset();
    TestWorld::TearDown();
  }
  std::string oldRoot_;
};

struct Pixel {
  int r, g, b;
};

Pixel At(const Texture& t, int x, int y) {
  const auto& p = t.Pixels();
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(t.Width()) + static_cast<size_t>(x)) * 4;
  return {p[i], p[i + 1], p[i + 2]};
}

// Pixels in a screen band (rows from the top) that are near white: glyphs of white text.
int BrightIn(const Texture& t, int top, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < t.Width(); ++x) {
      Pixel p = At(t, x, y);
      n += p.r > 200 && p.g > 200 && p.b > 200;
    }
  }
  return n;
}

TEST_F(ScreenshotTest, SceneWithSpriteAndThreeLanguagesRendersOffScreen) {
  // A picture asset, loaded by its resource path through the assets folder.
  fs::create_directories(kOut / "assets" / "Sprites");
  Texture red(40, 40);
  for (size_t i = 0; i < red.MutablePixels().size(); i += 4) {
    red.MutablePixels()[i + 1] = 0;
    red.MutablePixels()[i + 2] = 0;
  }
  auto png = SdlPainter::EncodePng(red);
  ASSERT_FALSE(png.empty());
  ASSERT_TRUE(AtomicFile::Write((kOut / "assets" / "Sprites" / "Tower.png").string(), png));
  Assets::SetRoot((kOut / "assets").string());
  Assets::Rescan();

  auto* camObj = GameObject::Create("Main Camera");
  camObj->transform->SetPosition({0, 0, -10});
  auto* cam = camObj->AddComponent<Camera>();
  cam->SetBackgroundColor({0.1f, 0.1f, 0.3f, 1});

  auto* tower = GameObject::Create("Tower");
  tower->transform->SetPosition({-6, 0, 0});
  tower->transform->SetLocalScale({4, 4, 1});  // 0.4 units at 100 pixels a unit, scaled to 1.6
  auto* sr = tower->AddComponent<SpriteRenderer>();
  sr->SetSprite("sprites/tower");
  ASSERT_TRUE(sr->GetSprite()->HasPicture());
  auto* placeholder = GameObject::Create("Placeholder");
  placeholder->transform->SetPosition({6, -3, 0});
  placeholder->AddComponent<SpriteRenderer>()->SetSprite("Sprites/NotDrawnYet");

  const char* lines[] = {"English", "Tiếng Việt", "Русский"};
  for (int i = 0; i < 3; ++i) {
    auto* go = GameObject::Create("Text");
    go->transform->SetPosition({-2, 3.0f - 2.5f * i, 0});
    auto* text = go->AddComponent<TextMesh>();
    text->SetText(lines[i]);
    text->SetFontSize(10);
    text->SetCharacterSize(1.2f);
    text->SetAnchor(TextAnchor::UpperLeft);
  }
  Frame();

  const std::string file = (kOut / "scene.png").string();
  ASSERT_TRUE(SdlPainter::RenderToPng(Graphics::LastDrawList(), Screen::Width(), Screen::Height(), file));
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto shot = Texture::Decode(bytes);
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->Width(), 640);
  ASSERT_EQ(shot->Height(), 360);

  // The background fills the corner; the red sprite sits at x = -6 (pixel 128), mid height.
  Pixel corner = At(*shot, 2, 2);
  EXPECT_NEAR(corner.b, 77, 2);
  Pixel sprite = At(*shot, 128 - 20, 180);
  EXPECT_GT(sprite.r, 200);
  EXPECT_LT(sprite.g, 60);
  // Each language's line puts glyph pixels in its own band (36 pixels a unit; lines 2.5
  // units apart from 2 units above the middle).
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(lines[i]);
    const int top = 180 - static_cast<int>((3.0f - 2.5f * i) * 36);
    EXPECT_GT(BrightIn(*shot, top, top + 44), 150);
  }
}

}  // namespace
