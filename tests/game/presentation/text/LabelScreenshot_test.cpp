#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PresentationWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/Sprite.h"
#include "game/presentation/text/FontControl.h"

using game::TextInObj;
namespace fs = std::filesystem;

namespace {

// Pictures go next to the test program (the build folder), never into the source tree.
const fs::path kOut = fs::current_path() / "label_screenshots";

class LabelScreenshotTest : public PresentationWorld {
 protected:
  void SetUp() override {
    PresentationWorld::SetUp();
    engine::Screen::SetSize(640, 360);
    fs::create_directories(kOut);
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->transform->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>()->SetBackgroundColor({0.1f, 0.1f, 0.3f, 1});
    auto* fonts = engine::GameObject::Create("Fonts")->AddComponent<game::FontControl>();
    ASSERT_EQ(game::FontControl::instan.Get(), fonts);
  }
  void TearDown() override {
    engine::Screen::Reset();
    PresentationWorld::TearDown();
  }

  // A label made in a language and written through it, with its top-left corner at (x, y).
  static TextInObj* Label(int language, const std::string& text, float x, float y) {
    Store(language);
    TextInObj* label = MakeLabel(1.0f, 10, [](TextInObj&) {}, {x, y, 0});
    label->textThis->SetAnchor(engine::TextAnchor::UpperLeft);
    label->SetTex(text);
    return label;
  }

  static std::shared_ptr<engine::Texture> Shoot(const std::string& name) {
    const std::string file = (kOut / name).string();
    EXPECT_TRUE(engine::SdlPainter::RenderToPng(engine::Graphics::LastDrawList(), 640, 360, file));
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::Texture::Decode(bytes);
  }

  // Near-white pixels of the rows [top, bottom) counted from the top: the ink of white text.
  static std::vector<bool> Ink(const engine::Texture& t, int top, int bottom) {
    std::vector<bool> out;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < t.Width(); ++x) {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(t.Width()) + static_cast<size_t>(x)) * 4;
        out.push_back(t.Pixels()[i] > 160 && t.Pixels()[i + 1] > 160 && t.Pixels()[i + 2] > 160);
      }
    }
    return out;
  }
  static int Count(const std::vector<bool>& ink) { return static_cast<int>(std::count(ink.begin(), ink.end(), true)); }
  static int Differ(const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n;
  }
};

// 36 pixels a world unit; a label at y has its top row at 180 - 36 y.
int TopRow(float y) { return 180 - static_cast<int>(y * 36.0f); }

TEST_F(LabelScreenshotTest, ALabelInEachLanguageShowsItsGlyphs) {
  struct Row {
    int language;
    std::string (*text)();
    const char* shown;
    float y;
  };
  const Row rows[] = {{0, &game::Tex::NameMapNewItem, "New Item", 4.0f},
                      {1, &game::Tex::NameMapNewItem, "Giới Thiệu Item Mới", 1.0f},
                      {2, &game::Tex::VICTORY, "ПОБЕДА", -2.0f}};
  for (const Row& r : rows) {
    Store(r.language);
    TextInObj* label = Label(r.language, r.text(), -8.0f, r.y);
    EXPECT_EQ(label->GetTex(), r.shown);
    EXPECT_EQ(label->textThis->Bold(), r.language != 0);
  }
  Frame();
  auto shot = Shoot("labels_three_languages.png");
  ASSERT_NE(shot, nullptr);
  for (const Row& r : rows) {
    EXPECT_GT(Count(Ink(*shot, TopRow(r.y), TopRow(r.y) + 40)), 150) << r.shown;
  }
}

TEST_F(LabelScreenshotTest, VietnameseAndCyrillicLettersAreRealGlyphs) {
  // A font without these letters draws the same box for each, so a word and its reverse
  // would look alike; real glyphs tell them apart.
  const std::pair<int, std::pair<const char*, const char*>> words[] = {
      {1, {"ớệạủ", "ủạệớ"}},
      {2, {"ПОБЕДА", "АДЕБОП"}},
  };
  float y = 4.0f;
  for (const auto& [language, pair] : words) {
    Label(language, pair.first, -8.0f, y);
    Label(language, pair.second, -8.0f, y - 1.5f);
    y -= 4.0f;
  }
  Frame();
  auto shot = Shoot("labels_glyph_check.png");
  ASSERT_NE(shot, nullptr);
  y = 4.0f;
  for (const auto& [language, pair] : words) {
    auto a = Ink(*shot, TopRow(y), TopRow(y) + 40);
    auto b = Ink(*shot, TopRow(y - 1.5f), TopRow(y - 1.5f) + 40);
    EXPECT_GT(Count(a), 100) << language;
    EXPECT_GT(Differ(a, b), Count(a) / 4) << "language " << language << " draws boxes";
    y -= 4.0f;
  }
}

}  // namespace
