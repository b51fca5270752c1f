/*
 * Follows UI elements from component to draw command to pixel. Tests place elements under a
 * canvas, run a frame so that Graphics records a draw list, and read the commands back; the last
 * test also paints the list to a PNG and probes colours. The list is a snapshot of the last frame,
 * so a change to an element shows only after another call to Frames. Positions in the commands are
 * in screen pixels with y upwards, while the painted picture has y downwards.
 */
#include "engine/ui/UIDrawing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestWorld.h"
#include "engine/input/InputScript.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class UIDrawingTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // At this size one canvas unit is one pixel, so sizes given to Element can be compared with
    // the commands directly.
    Screen::SetSize(1920, 1080);
    canvasObj = GameObject::Create("Canvas");
    canvas = canvasObj->AddComponent<Canvas>();
  }
  void TearDown() override {
    // The screen size is shared by the whole process and would otherwise carry over into the next
    // test.
    Screen::Reset();
    TestWorld::TearDown();
  }
  template <class T>
  T* Element(const std::string& name, Vector2 position, Vector2 size, GameObject* parent = nullptr) {
    GameObject* obj = GameObject::Create(name);
    obj->transform->SetParent((parent ? parent : canvasObj)->transform, false);
    // The anchor is the middle of the parent, so a position is an offset from that middle. Without
    // a parent argument the element hangs directly under the canvas.
    obj->AddComponent<UIRect>()->Set({0.5f, 0.5f}, position, size);
    return obj->AddComponent<T>();
  }
  // The pointers lead into the last draw list, so they have to be used before the next frame is
  // run.
  std::vector<const DrawCommand*> Ui() {
    std::vector<const DrawCommand*> out;
    for (const auto& c : Graphics::LastDrawList().commands) {
      if (c.IsUi()) out.push_back(&c);
    }
    return out;
  }
  GameObject* canvasObj = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(UIDrawingTest, ShownImageIsRecordedOverTheWorldWithItsRectAndFill) {
  auto* camObj = GameObject::Create("Cam");
  camObj->transform->SetPosition({0, 0, -10});
  camObj->AddComponent<Camera>();
  GameObject::Create("World")->AddComponent<SpriteRenderer>()->SetSprite("missing/World");
  auto* bar = Element<Image>("Bar", {0, 0}, {400, 100});
  bar->color = {0, 1, 0, 1};
  bar->fillOrigin = FillOrigin::Right;
  bar->SetFillAmount(0.4f);
  auto* ring = Element<Image>("Ring", {0, 300}, {100, 100});
  ring->fillMethod = FillMethod::Radial360;
  ring->fillOrigin = FillOrigin::Top;
  ring->fillClockwise = false;
  ring->SetFillAmount(0.25f);
  ring->sprite = "missing/RingPicture";
  Frames(1);

  const auto& cmds = Graphics::LastDrawList().commands;
  // One command each for the world sprite, the bar and the ring.
  ASSERT_EQ(cmds.size(), 3u);
  EXPECT_EQ(cmds[0].kind, DrawKind::Shape);  // the world first, the UI on top
  const DrawCommand* b = Graphics::LastDrawList().First(bar->gameObject);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->kind, DrawKind::UiImage);
  EXPECT_EQ(b->camera, -1);
  EXPECT_EQ(b->sprite, nullptr);  // no sprite: a plain rectangle in its colour
  EXPECT_EQ(b->color, (Color{0, 1, 0, 1}));
  // The bar is centred on (960, 540): half of 400 x 100 to either side gives corners from (760,
  // 490) to (1160, 590).
  EXPECT_FLOAT_EQ(b->corners[0].x, 760);
  EXPECT_FLOAT_EQ(b->corners[0].y, 490);
  EXPECT_FLOAT_EQ(b->corners[2].x, 1160);
  EXPECT_FLOAT_EQ(b->corners[2].y, 590);
  EXPECT_FALSE(b->fill.radial);
  EXPECT_FLOAT_EQ(b->fill.amount, 0.4f);
  EXPECT_TRUE(b->fill.fromRight);

  const DrawCommand* r = Graphics::LastDrawList().First(ring->gameObject);
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->fill.radial);
  EXPECT_FLOAT_EQ(r->fill.amount, 0.25f);
  // An origin at the top is recorded as 90 degrees, so angles count from the right-hand side.
  EXPECT_FLOAT_EQ(r->fill.startDegrees, 90.0f);
  EXPECT_FALSE(r->fill.clockwise);
  ASSERT_NE(r->sprite, nullptr);  // a missing picture keeps its name for the label
  EXPECT_FALSE(r->sprite->HasPicture());
  EXPECT_EQ(r->Label(), "missing/RingPicture");
  EXPECT_EQ(Graphics::LastDrawList().screenWidth, 1920);
}

TEST_F(UIDrawingTest, OnlyShownElementsOfShownCanvasesOnActiveObjectsAreRecorded) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because none of the lambdas captures anything.
    void (*hide)(Canvas*, Image*);
  };
  const Case cases[] = {
      {"canvas hidden", [](Canvas* c, Image*) { c->SetShown(false); }},
      {"canvas object off", [](Canvas* c, Image*) { c->gameObject->SetActive(false); }},
      {"element hidden", [](Canvas*, Image* i) { i->SetShown(false); }},
      {"element object off", [](Canvas*, Image* i) { i->gameObject->SetActive(false); }},
      {"parent object off", [](Canvas*, Image* i) { i->transform->Parent()->gameObject->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes what the previous case hid on the shared canvas; the panel and its image are made
    // anew in each round.
    canvas->SetShown(true);
    canvasObj->SetActive(true);
    auto* panel = GameObject::Create("Panel");
    panel->transform->SetParent(canvasObj->transform, false);
    auto* img = Element<Image>("Img", {}, {100, 100}, panel);
    Frames(1);
    // The image has to be seen first, or a case could pass because it was not drawn in the first
    // place.
    EXPECT_EQ(Ui().size(), 1u);
    c.hide(canvas, img);
    Frames(1);
    EXPECT_TRUE(Ui().empty());
    Engine::Destroy(panel);
    // Runs a frame after the destruction, so the old panel is gone before the next case counts
    // commands.
    Frames(1);
  }
}

TEST_F(UIDrawingTest, CommandsFollowTheToolkitsDrawOrder) {
  auto* topObj = GameObject::Create("Top");
  auto* top = topObj->AddComponent<Canvas>();
  // The higher order draws this canvas last, although its image is created before the others.
  // Within a canvas a parent comes before its child, and siblings follow in the order they were
  // added.
  top->sortingOrder = 5;
  Element<Image>("OnTop", {}, {10, 10}, topObj);
  auto* parent = Element<Image>("Parent", {}, {50, 50});
  Element<Image>("Child", {}, {10, 10}, parent->gameObject);
  Element<Text>("Label", {}, {10, 10})->text = "Hi";
  Element<Text>("Empty", {}, {10, 10});  // no text: nothing to draw
  Frames(1);

  std::vector<std::string> got;
  for (const auto* c : Ui()) got.push_back(c->object->Name());
  EXPECT_EQ(got, (std::vector<std::string>{"Parent", "Child", "Label", "OnTop"}));
  std::vector<std::string> want;
  for (UIElement* e : EventSystem::ElementsInDrawOrder()) {
    // The event system lists the empty text too, while drawing skips it, so it is taken out before
    // the two orders are compared.
    if (e->gameObject->Name() != "Empty") want.push_back(e->gameObject->Name());
  }
  EXPECT_EQ(got, want);
}

TEST_F(UIDrawingTest, TextIsRecordedInScreenPixelsAtItsAlignment) {
  // The 300 x 120 rectangle becomes 200 x 80 pixels around (640, 360). Its upper left is then
  // (540, 400), its lower right (740, 320), and a font size of 30 becomes a line height of 20.
  Screen::SetSize(1280, 720);  // two thirds of the reference
  struct Case {
    TextAnchor alignment;
    Vector2 point;
  };
  const Case cases[] = {
      {TextAnchor::MiddleCenter, {640, 360}},
      {TextAnchor::UpperLeft, {540, 400}},
      {TextAnchor::LowerRight, {740, 320}},
  };
  auto* text = Element<Text>("Label", {}, {300, 120});
  text->text = "Tiếng Việt";
  text->fontSize = 30;
  text->bold = true;
  text->SetFont(1);
  for (const Case& c : cases) {
    text->alignment = c.alignment;
    Frames(1);
    // Looked up again after each frame, as the frame has recorded a new list.
    const DrawCommand* t = Graphics::LastDrawList().First(text->gameObject);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->kind, DrawKind::UiText);
    EXPECT_EQ(t->text, "Tiếng Việt");
    EXPECT_EQ(t->anchor, c.alignment);
    EXPECT_NEAR(t->position.x, c.point.x, 0.01f);
    EXPECT_NEAR(t->position.y, c.point.y, 0.01f);
    EXPECT_NEAR(t->lineHeight, 20.0f, 0.01f);
    EXPECT_TRUE(t->bold);
    EXPECT_FALSE(t->fontPath.empty());
  }
}

TEST_F(UIDrawingTest, ImageOfAHeldButtonIsShadedUntilRelease) {
  auto* image = Element<Image>("Button", {}, {200, 100});
  image->gameObject->AddComponent<Button>();
  InputScript in;
  // The point is the middle of the screen, where the button is centred, so the press lands on it.
  // The shade is checked as a darker red channel, without fixing the exact tint.
  in.PointerDown({960, 540});
  Frames(1);
  EXPECT_LT(Graphics::LastDrawList().First(image->gameObject)->color.r, 1.0f);
  in.PointerUp({960, 540});
  Frames(1);
  EXPECT_EQ(Graphics::LastDrawList().First(image->gameObject)->color, Color::White());
}

struct Pixel {
  int r, g, b;
};

Pixel At(const Texture& t, int x, int y) {
  const auto& p = t.Pixels();
  // Four bytes per pixel, rows from the top: in a picture 640 wide, (200, 180) starts at byte (180
  // * 640 + 200) * 4 = 461600. The point must lie inside the picture, as nothing here checks it.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(t.Width()) + static_cast<size_t>(x)) * 4;
  return {p[i], p[i + 1], p[i + 2]};
}

std::shared_ptr<Texture> Shoot(const std::string& name) {
  const fs::path file = fs::current_path() / "ui_drawing" / (name + ".png");
  // A failed render is reported but does not stop the function, so the caller has to check the
  // returned texture before reading pixels. Decoding the written file tests the PNG as well as the
  // painting.
  EXPECT_TRUE(SdlPainter::RenderToPng(Graphics::LastDrawList(), 640, 360, file.string()));
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return Texture::Decode(bytes);
}

TEST_F(UIDrawingTest, PainterDrawsOnlyTheFilledPart) {
  Screen::SetSize(640, 360);  // a canvas unit is a third of a pixel
  auto* camObj = GameObject::Create("Cam");
  camObj->transform->SetPosition({0, 0, -10});
  // Black makes an unfilled part read as 0, 0, 0, so a probe there cannot be mistaken for a fill.
  camObj->AddComponent<Camera>()->SetBackgroundColor(Color::Black());
  // A bar 300 x 60 pixels centred at (320, 180): filled 0.5 from the left.
  auto* bar = Element<Image>("Bar", {0, 0}, {900, 180});
  bar->color = {0, 1, 0, 1};
  // The bar spans x 170 to 470 in the picture, so the fill ends at 320.
  bar->SetFillAmount(0.5f);
  // A ring 120 pixels square centred at (120, 180) (top-left origin): a quarter
  // clockwise from the top covers the upper right quadrant.
  auto* ring = Element<Image>("Ring", {-600, 0}, {360, 360});
  ring->color = {1, 0, 0, 1};
  ring->fillMethod = FillMethod::Radial360;
  ring->fillOrigin = FillOrigin::Top;
  ring->SetFillAmount(0.25f);
  Frames(1);
  auto shot = Shoot("fill");
  ASSERT_NE(shot, nullptr);

  struct Probe {
    int x, y;
    Pixel want;
  };
  // The probes keep away from edges, because the colours are compared exactly: 300 and 340 lie 20
  // pixels to either side of the end of the bar's fill, and the ring is probed 30 pixels from its
  // centre in both directions.
  const Probe probes[] = {
      {200, 180, {0, 255, 0}},                           // the filled left half of the bar
      {300, 180, {0, 255, 0}}, {340, 180, {0, 0, 0}},    // its empty right half
      {440, 180, {0, 0, 0}},   {150, 150, {255, 0, 0}},  // the ring's upper right quadrant (y down)
      {90, 150, {0, 0, 0}},                              // upper left
      {150, 210, {0, 0, 0}},                             // lower right
      {90, 210, {0, 0, 0}},                              // lower left
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    const Pixel got = At(*shot, p.x, p.y);
    EXPECT_EQ(got.r, p.want.r);
    EXPECT_EQ(got.g, p.want.g);
    EXPECT_EQ(got.b, p.want.b);
  }
}

}  // namespace
