#include "engine/demo/EngineDemo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "TestWorld.h"
#include "engine/input/InputScript.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Written next to the test program (the build folder), never into the source tree.
const fs::path kOut = fs::current_path() / "engine_demo";

class EngineDemoTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Screen::SetSize(960, 540);
    EngineDemo::Register();
    World().LoadSceneImmediately(EngineDemo::kSceneName);
  }
  void TearDown() override {
    Screen::Reset();
    TestWorld::TearDown();
  }
  std::vector<std::string> UiTexts() {
    std::vector<std::string> out;
    for (const auto& c : Graphics::LastDrawList().commands) {
      if (c.kind == DrawKind::UiText) out.push_back(c.text);
    }
    return out;
  }
  bool ShowsText(const std::string& part) {
    for (const auto& t : UiTexts()) {
      if (t.find(part) != std::string::npos) return true;
    }
    return false;
  }
  InputScript in;
};

struct Pixel {
  int r, g, b;
  bool operator<(const Pixel& o) const { return std::tie(r, g, b) < std::tie(o.r, o.g, o.b); }
};

// x from the left, y from the top.
Pixel At(const Texture& t, int x, int y) {
  const auto& p = t.Pixels();
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(t.Width()) + static_cast<size_t>(x)) * 4;
  return {p[i], p[i + 1], p[i + 2]};
}

TEST_F(EngineDemoTest, ButtonSliderAndPointerProbeAnswer) {
  Frames(2);
  EXPECT_TRUE(ShowsText("Clicks: 0"));
  EXPECT_TRUE(ShowsText("move the pointer"));
  // The pointer over the wall (world 2.5, 0.3; 54 pixels a unit): the query finds it.
  in.PointerMove({615, 286});
  Frames(2);
  EXPECT_TRUE(ShowsText("touching <color=#FF6060>Wall"));
  // A click on the button counts; a press at the slider's right end widens the wall.
  in.Click({100, 60});
  Frames(3);
  EXPECT_TRUE(ShowsText("Clicks: 1"));
  in.Click({928, 51});
  Frames(3);
  EXPECT_TRUE(ShowsText("Wall width: 4.0"));
  // The routine counts down once a second and the animator's event keeps firing.
  Frames(49);
  EXPECT_TRUE(ShowsText("Routine: 2") || ShowsText("Routine: 1"));
  EXPECT_FALSE(ShowsText("Animator events: 0"));
}

TEST_F(EngineDemoTest, RendersOffScreenToAPictureThatIsNotBlank) {
  in.PointerMove({615, 286});
  Frames(5);
  const std::string file = (kOut / "demo.png").string();
  ASSERT_TRUE(SdlPainter::RenderToPng(Graphics::LastDrawList(), Screen::Width(), Screen::Height(), file));
  std::ifstream f(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  auto shot = Texture::Decode(bytes);
  ASSERT_NE(shot, nullptr);
  ASSERT_EQ(shot->Width(), 960);
  ASSERT_EQ(shot->Height(), 540);

  struct Probe {
    const char* what;
    int x, y;
    Pixel want;
  };
  const Probe probes[] = {
      {"background", 5, 5, {31, 36, 51}},
      {"probe disc, red over the wall", 615, 254, {242, 38, 38}},
      {"button image", 40, 470, {51, 115, 230}},
      {"slider track", 900, 489, {77, 82, 97}},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.what);
    const Pixel got = At(*shot, p.x, p.y);
    EXPECT_NEAR(got.r, p.want.r, 3);
    EXPECT_NEAR(got.g, p.want.g, 3);
    EXPECT_NEAR(got.b, p.want.b, 3);
  }
  // Many colours over a coarse grid, and white glyphs where the three languages stand.
  std::set<Pixel> colours;
  for (int y = 0; y < 540; y += 9) {
    for (int x = 0; x < 960; x += 9) colours.insert(At(*shot, x, y));
  }
  EXPECT_GT(colours.size(), 12u);
  int glyphs = 0;
  for (int y = 95; y < 215; ++y) {
    for (int x = 20; x < 300; ++x) {
      const Pixel p = At(*shot, x, y);
      glyphs += p.r > 200 && p.g > 200 && p.b > 200;
    }
  }
  EXPECT_GT(glyphs, 300);
  for (const char* text : {"Hello", "Tiếng Việt", "Русский"}) EXPECT_TRUE(ShowsText(text)) << text;
}

}  // namespace
