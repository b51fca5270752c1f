#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"
#include "engine/render/RichText.h"
#include "engine/render/TextMesh.h"

namespace game {

// A text label in the world. Writing through it cuts an over-long text, gives the mesh
// text the current language's font and fits the font size to the label's box width.
class TextInObj : public engine::Behaviour {
 public:
  enum class TypeFixSize { none = 0, fixMax = 1, fixAnchor = 2 };

  // Font-size cap per language index; an entry below 2 means "use maxSizeFont".
  std::vector<int> lisMaxSizeFont;
  TypeFixSize typeFixSizeTex = TypeFixSize::fixAnchor;
  int maxSizeFont = 100;
  // Box width in the unit of the width estimate; below 0 until the first fitted text sets it.
  float sizeTex = -1.0f;
  // Longest text shown before the cut; 0 or less means no cut.
  int numberMax = -1;
  // The label's own rich-text font; when set it is used in every language.
  std::string fontTexPro;
  // The rich text on the same object, used when there is no mesh text.
  engine::Handle<engine::RichText> textPro;
  engine::Handle<engine::TextMesh> textThis;
  // Reference character size; the mesh text's own one once the label is created.
  float sizeTexWithFontChoosed = 0.568f;
  bool isAwakeRuned = false;
  bool isForceZ = false;

  // The width unit of the most recent fit, shared by all labels.
  static float sizeFontThis1;

  void Awake() override;

  // Cut, font, text, fit.
  void SetTex(const std::string& text);
  std::string GetTex() const;
  // The text as given: no cut, no font change, no fit.
  void SetTexGizmos(const std::string& text);
  void SetColorText(const engine::Color& color);
  // Applies the current language's font again, then fits.
  void CheckFont();
  // The fit, then the depth check.
  void FixSize(engine::TextMesh* mesh);
  void SetFontTMest(const std::string& font);
  // Gives the rich text the label's own fontTexPro when set, else the given font.
  void SetFontTPro(const std::string& font);
  // A label at local z exactly 0 goes to world z -0.05, keeping its world x and y.
  void CheckPosZ();
  float sizeFontSize1() const { return sizeTexWithFontChoosed / 400.0f; }

  // The first `numberMax` code points and "..." when the text is longer (no cut below 1).
  static std::string CutText(const std::string& text, int numberMax);

 private:
  void EnsureCreated();
  void ApplyFont();
  bool reportedNoText_ = false;
};

}  // namespace game
