/*
 * Checks how text textures are cached by painting one draw list repeatedly and reading the
 * painter's counters. A test adds labels through Label, edits them in place between calls to
 * Paint, then looks at Stats or counts lit pixels with Bright. The created and freed counts add up
 * over every Paint since the test began, while the block count tells what is held now.
 */
#include "engine/render/TextCache.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/OffscreenPainter.h"

using namespace engine;

namespace {

// A painter on a software renderer over a small surface: the window's drawing path, off screen.
class TextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(canvas_.Ok());
    font_ = Fonts::PathFor(0);
    ASSERT_FALSE(font_.empty()) << "the DejaVu font is installed by scripts/setup";
    list_.screenWidth = kWidth;
    list_.screenHeight = kHeight;
  }
  // The default position is the middle of the 320 x 120 surface. The returned reference lets a
  // test edit the command between paints; tests that keep it add no second label.
  DrawCommand& Label(const std::string& text, float y = 60.0f) {
    DrawCommand& c = list_.commands.emplace_back();
    c.kind = DrawKind::UiText;
    c.camera = -1;
    c.text = text;
    c.fontPath = font_;
    c.lineHeight = 24.0f;
    c.position = {160.0f, y, 0.0f};
    c.anchor = TextAnchor::MiddleCenter;
    c.color = Color::White();
    return c;
  }
  void Paint() { canvas_.Paint(list_); }
  const TextCache::Stats& Stats() { return canvas_.Painter()->TextStats(); }
  // Bright pixels of white glyphs.
  int Bright() const {
    int n = 0;
    const auto px = canvas_.Pixels();
    for (size_t i = 0; i + 3 < px.size(); i += 4) n += px[i] > 200 && px[i + 1] > 200 && px[i + 2] > 200;
    return n;
  }

  static constexpr int kWidth = 320;
  static constexpr int kHeight = 120;
  OffscreenPainter canvas_{kWidth, kHeight};
  std::string font_;
  DrawList list_;
};

TEST_F(TextCacheTest, AnUnchangedLabelMakesItsTextureOnce) {
  Label("Tower Defence");
  for (int i = 0; i < 200; ++i) Paint();
  EXPECT_EQ(Stats().texturesCreated, 1u);
  EXPECT_EQ(Stats().texturesFreed, 0u);
  EXPECT_EQ(Stats().blocks, 1u);
  EXPECT_GT(Bright(), 20) << "the label is drawn from its cached texture";
}

TEST_F(TextCacheTest, AChangedLabelMakesOneTextureAndFreesTheOld) {
  DrawCommand& c = Label("Music");
  for (int i = 0; i < 5; ++i) Paint();
  c.text = "Sound";
  for (int i = 0; i < 5; ++i) Paint();
  EXPECT_EQ(Stats().texturesCreated, 2u);
  EXPECT_EQ(Stats().texturesFreed, 1u);
  EXPECT_EQ(Stats().blocks, 1u);
}

TEST_F(TextCacheTest, ColourPositionAndFadeReuseTheTexture) {
  DrawCommand& c = Label("Tiếng Việt · Русский");
  for (int i = 0; i < 60; ++i) {
    c.color = {1.0f, static_cast<float>(i) / 60.0f, 0.5f, 1.0f - static_cast<float>(i) / 120.0f};
    c.position = {100.0f + static_cast<float>(i), 60.0f, 0.0f};
    Paint();
  }
  EXPECT_EQ(Stats().texturesCreated, 1u);
}

TEST_F(TextCacheTest, StaysBoundedUnderATextThatChangesEveryFrame) {
  DrawCommand& c = Label("0");
  for (int i = 0; i < 3000; ++i) {
    // Each pass gives a different string, so each Paint makes one texture and drops the one
    // before. The last is still held at the end, hence 3000 made and 2999 freed.
    c.text = std::to_string(i * 7919);
    Paint();
    ASSERT_LE(Stats().blocks, 1u);
  }
  EXPECT_EQ(Stats().texturesCreated, 3000u);
  EXPECT_EQ(Stats().texturesFreed, 2999u);
}

TEST_F(TextCacheTest, AFrameWithMoreLabelsThanTheCapStaysWithinIt) {
  // Distinct texts keep the labels from sharing a block, and i % 100 keeps y between 10 and 109,
  // inside the surface.
  for (size_t i = 0; i < TextCache::kMaxBlocks + 200; ++i) Label("n" + std::to_string(i), 10.0f + (i % 100));
  Paint();
  EXPECT_LE(Stats().blocks, TextCache::kMaxBlocks);
  EXPECT_LE(Stats().bytes, TextCache::kMaxBytes);
  Paint();
  EXPECT_LE(Stats().blocks, TextCache::kMaxBlocks);
}

TEST_F(TextCacheTest, MarkupRunsKeepTheirColoursAndLinesEach) {
  // The colour change parts A from B and the line break parts B from C, which gives three runs.
  Label("<color=red>A</color>B\nC");
  Paint();
  EXPECT_EQ(Stats().texturesCreated, 3u) << "one texture per run of one look";
  list_.commands.clear();
  Paint();
  EXPECT_EQ(Stats().texturesFreed, 3u) << "a label no longer shown is freed";
  EXPECT_EQ(Stats().blocks, 0u);
}

TEST_F(TextCacheTest, ALabelWithoutAFontDrawsNothingAndIsNotRetried) {
  Log::SetEcho(false);
  int errors = 0;
  // The listener captures errors by reference, so it must be removed before the test returns. The
  // checks before that are EXPECT, so the cleanup is reached even when one fails.
  const int listener =
      Log::AddListener([&](const std::string&, const std::string&, LogKind kind) { errors += kind == LogKind::Error; });
  DrawCommand& c = Label("x");
  c.fontPath = "/nonexistent/font.ttf";
  for (int i = 0; i < 10; ++i) Paint();
  EXPECT_EQ(Stats().texturesCreated, 0u);
  EXPECT_EQ(Bright(), 0);
  EXPECT_EQ(errors, 1) << "one line for the font, not one a frame";
  Log::RemoveListener(listener);
  Log::SetEcho(true);
}

}  // namespace
