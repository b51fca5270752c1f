#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// One stretch of text with one look, on one line.
struct TextRun {
  std::string text;
  Color color;
  bool bold = false;
  int line = 0;
};

// Text drawn in the world. A line is characterSize x fontSize / 10 world units tall at
// scale 1 (font size 0 counts as 10). "\n" starts a new line. With rich text on,
// "<color=red>...</color>" (a name or #RRGGBB / #RRGGBBAA) and "<b>...</b>" change the
// look; other tags show as written. Lengths are counted in code points, never bytes.
class TextMesh : public Renderer {
 public:
  const std::string& Text() const { return text_; }
  void SetText(const std::string& t) { text_ = t; }
  // The font of a language index (see Fonts), or a font file by path.
  void SetFont(int languageIndex);
  void SetFontPath(const std::string& path);
  const std::string& FontPath() const { return fontPath_; }
  int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size < 0 ? 0 : size; }
  float CharacterSize() const { return characterSize_; }
  void SetCharacterSize(float s) { characterSize_ = s; }
  bool Bold() const { return bold_; }
  void SetBold(bool b) { bold_ = b; }
  Color GetColor() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  TextAnchor Anchor() const { return anchor_; }
  void SetAnchor(TextAnchor a) { anchor_ = a; }
  bool RichText() const { return richText_; }
  void SetRichText(bool r) { richText_ = r; }
  // Code points shown, markup excluded.
  size_t CharacterCount() const;
  // World height of one line at scale 1.
  float LineHeight() const;

  // Splits text into runs by line and markup.
  static std::vector<TextRun> Parse(const std::string& text, const Color& color, bool bold, bool rich);
  // A colour name or #RRGGBB[AA]; false when not understood.
  static bool ParseColor(const std::string& s, Color& out);

  void PrepareFrame() override;
  bool Bounds(Vector2& min, Vector2& max) const override;
  void Record(int cameraIndex, DrawList& out) const override;

 private:
  std::string text_;
  std::string fontPath_ = DefaultFontPath();
  int fontSize_ = 0;
  float characterSize_ = 1.0f;
  bool bold_ = false;
  Color color_ = Color::White();
  TextAnchor anchor_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  Vector2 min_, max_;
  float worldLineHeight_ = 0.0f;

  static std::string DefaultFontPath();
};

}  // namespace engine
