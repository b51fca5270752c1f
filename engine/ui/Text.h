#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIElement.h"

namespace engine {

// Text on the canvas: the UI's labels. A line is fontSize canvas units tall, so the text
// scales with the canvas; the block sits in the element's rectangle by its alignment
// (MiddleCenter: centred in it). "\n" and the rich-text tags work as in TextMesh.
class Text : public UIElement {
 public:
  std::string text;
  Color color;
  int fontSize = 40;
  bool bold = false;
  bool richText = true;
  TextAnchor alignment = TextAnchor::MiddleCenter;

  // The font of a language index (see Fonts), or a font file by name or path.
  void SetFont(int languageIndex);
  void SetFontPath(const std::string& path);
  const std::string& FontPath() const { return fontPath_; }

 private:
  std::string fontPath_ = DefaultFontPath();
  static std::string DefaultFontPath();
};

}  // namespace engine
