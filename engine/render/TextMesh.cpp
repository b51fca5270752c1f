/*
 * Holds a text label, splits its markup into runs and records it for drawing. PrepareFrame derives
 * the world line height and an estimated box from the raw text; Bounds and Record use those
 * results, so it must run before them. Record passes the text on with its markup still in it.
 * Parse is static and keeps no state between calls, so code without a label can use it too.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/codecs/Utf8.h"
#include "engine/core/Log.h"
#include "engine/render/Fonts.h"

namespace engine {

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Horizontal and vertical fraction of the block that lies left of / above the anchor.
void AnchorFractions(TextAnchor a, float& fx, float& fy) {
  // Relies on the anchors being numbered left to right, three to a row, from the top row down:
  // value 5 gives fx = 1 and fy = 0.5.
  const int i = static_cast<int>(a);
  fx = static_cast<float>(i % 3) * 0.5f;
  fy = static_cast<float>(i / 3) * 0.5f;
}

}  // namespace

std::string TextMesh::DefaultFontPath() { return Fonts::PathFor(0); }

void TextMesh::SetFont(int languageIndex) { fontPath_ = Fonts::PathFor(languageIndex); }
void TextMesh::SetFontPath(const std::string& path) { fontPath_ = Fonts::Resolve(path); }

float TextMesh::LineHeight() const {
  return characterSize_ * static_cast<float>(fontSize_ > 0 ? fontSize_ : 10) / 10.0f;
}

bool TextMesh::ParseColor(const std::string& s, Color& out) {
  static const std::pair<const char*, Color> names[] = {
      {"red", Color::Red()},          {"green", {0, 0.5f, 0, 1}},
      {"lime", Color::Green()},       {"blue", Color::Blue()},
      {"white", Color::White()},      {"black", Color::Black()},
      {"yellow", {1, 1, 0, 1}},       {"cyan", {0, 1, 1, 1}},
      {"magenta", {1, 0, 1, 1}},      {"grey", Color::Gray()},
      {"gray", Color::Gray()},        {"orange", {1, 0.647f, 0, 1}},
      {"purple", {0.5f, 0, 0.5f, 1}}, {"brown", {0.647f, 0.165f, 0.165f, 1}}};
  const std::string key = Lower(s);
  for (const auto& [name, c] : names) {
    if (key == name) {
      out = c;
      return true;
    }
  }
  if (key.size() != 7 && key.size() != 9) return false;
  if (key[0] != '#') return false;
  float parts[4] = {0, 0, 0, 1};
  // Reads two digits per step, starting after the '#'. "#FF8000" gives 1, 128 / 255 and 0 and
  // leaves alpha at 1; nine characters add a fourth step for alpha. Nothing is written to out
  // until all digits have passed.
  for (size_t i = 0; i + 1 < key.size(); i += 2) {
    int hi = Hex(key[i + 1]);
    int lo = Hex(key[i + 2]);
    if (hi < 0 || lo < 0) return false;
    parts[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

std::vector<TextRun> TextMesh::Parse(const std::string& text, const Color& color, bool bold, bool rich) {
  std::vector<TextRun> runs;
  // A stack, so closing a colour returns to the one around it. The bottom entry is the caller's
  // colour and is never popped.
  std::vector<Color> colors{color};
  int boldDepth = bold ? 1 : 0;
  int line = 0;
  std::string current;
  // Has to run before the look or the line changes, because it stamps the collected text with the
  // current state. Empty text adds no run, so adjacent tags leave no blank runs.
  auto flush = [&] {
    if (!current.empty()) runs.push_back({current, colors.back(), boldDepth > 0, line});
    current.clear();
  };
  for (size_t i = 0; i < text.size();) {
    const char ch = text[i];
    if (ch == '\n') {
      flush();
      ++line;
      ++i;
      continue;
    }
    if (rich && ch == '<') {
      const size_t close = text.find('>', i + 1);
      if (close != std::string::npos) {
        const std::string tag = text.substr(i + 1, close - i - 1);
        const std::string low = Lower(tag);
        bool known = true;
        Color c;
        if (low == "b") {
          flush();
          ++boldDepth;
        } else if (low == "/b") {
          flush();
          // Stray closing tags cannot go below the starting depth, so a label that is bold as a
          // whole stays bold.
          if (boldDepth > (bold ? 1 : 0)) --boldDepth;
        } else if (low.rfind("color=", 0) == 0 && ParseColor(tag.substr(6), c)) {
          flush();
          colors.push_back(c);
        } else if (low == "/color") {
          flush();
          if (colors.size() > 1) colors.pop_back();
        } else {
          known = false;
        }
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    // Also takes the '<' of an unknown or unclosed tag; the rest of that tag follows as ordinary
    // characters.
    current.push_back(ch);
    ++i;
  }
  flush();
  return runs;
}

size_t TextMesh::CharacterCount() const {
  size_t n = 0;
  // Parse drops line breaks along with the tags, so "ab\n<b>c</b>" counts 3.
  for (const auto& r : Parse(text_, color_, bold_, richText_)) n += Utf8::CountCodePoints(r.text);
  return n;
}

void TextMesh::PrepareFrame() {
  const Matrix4x4& m = FrameMatrix();
  // The length of the matrix's y column is the vertical scale, whatever the rotation.
  const float scaleY = std::sqrt(m.m[0][1] * m.m[0][1] + m.m[1][1] * m.m[1][1] + m.m[2][1] * m.m[2][1]);
  worldLineHeight_ = LineHeight() * scaleY;
  // An estimate for culling only; the painter measures the real glyphs.
  size_t longest = 0;
  size_t lineLength = 0;
  int lines = 1;
  for (size_t i = 0; i < text_.size();) {
    size_t len = 1;
    if (text_[i] == '\n') {
      ++lines;
      lineLength = 0;
    } else {
      Utf8::Next(text_, i, len);
      longest = std::max(longest, ++lineLength);
    }
    i += len;
  }
  // Tags count as characters here, which can only widen the box. With a line height of 1,
  // "ab\ncde" gives 3 x 0.7 = 2.1 wide and 2 high.
  const float w = static_cast<float>(longest) * worldLineHeight_ * 0.7f;
  const float h = static_cast<float>(lines) * worldLineHeight_;
  float fx, fy;
  AnchorFractions(anchor_, fx, fy);
  const Vector3 p = m.Translation();
  // World y points up while fy is measured from the top, hence 1 - fy: an upper anchor (fy = 0)
  // puts the whole block below the position.
  min_ = {p.x - fx * w, p.y - (1.0f - fy) * h};
  max_ = {min_.x + w, min_.y + h};
}

bool TextMesh::Bounds(Vector2& min, Vector2& max) const {
  // A line height of zero, from the character size or a flattened scale, leaves nothing to show.
  if (text_.empty() || worldLineHeight_ <= 0.0f) return false;
  min = min_;
  max = max_;
  return true;
}

void TextMesh::Record(int cameraIndex, DrawList& out) const {
  DrawCommand& c = AddCommand(DrawKind::Text, cameraIndex, out);
  c.text = text_;
  c.fontPath = fontPath_;
  c.fontSize = fontSize_;
  c.characterSize = characterSize_;
  c.lineHeight = worldLineHeight_;
  c.bold = bold_;
  c.richText = richText_;
  c.anchor = anchor_;
  c.color = color_;
}

}  // namespace engine
