/*
 * Writes text into a mesh text or, failing that, a rich text on the same object, and keeps it
 * within its limits. The writing methods first call EnsureCreated, so they work even before Awake
 * has run. SetTex then applies the font, writes the cut text and fits its size, in that order,
 * because the fit measures the text already on the mesh. A mesh text wins wherever both kinds are
 * present.
 */
#include "game/presentation/text/TextInObj.h"

#include <cmath>

#include "engine/codecs/Utf8.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Fonts.h"
#include "game/presentation/text/FontControl.h"
#include "game/presentation/text/Tex.h"

namespace game {

float TextInObj::sizeFontThis1 = 0.0f;

void TextInObj::Awake() { EnsureCreated(); }

void TextInObj::EnsureCreated() {
  if (isAwakeRuned) return;
  // The mesh text is a plain text mesh; a rich text on the object is found apart.
  if (!textThis) {
    for (engine::TextMesh* t : gameObject->GetComponents<engine::TextMesh>()) {
      // RichText derives from TextMesh, so the component search returns it too and it has to be
      // passed over.
      if (!dynamic_cast<engine::RichText*>(t)) {
        textThis = t;
        break;
      }
    }
  }
  if (!textPro) textPro = GetComponent<engine::RichText>();
  if (engine::TextMesh* mesh = textThis.Get()) {
    // Taken once as the reference for FixSize, so later changes to the character size count
    // against this value.
    sizeTexWithFontChoosed = mesh->CharacterSize();
    if (Tex::GetIndexLanguageStatic() != 0) mesh->SetBold(true);
  }
  isAwakeRuned = true;
  CheckPosZ();
  if (isForceZ) transform->SetLocalPosition({0, 0, 0});
}

// Counting code points keeps a multi-byte character whole. The dots come on top of the limit:
// "abcdef" with 4 gives "abcd...".
std::string TextInObj::CutText(const std::string& text, int numberMax) {
  if (numberMax < 1 || engine::Utf8::CountCodePoints(text) <= static_cast<size_t>(numberMax)) return text;
  return engine::Utf8::Cut(text, static_cast<size_t>(numberMax)) + "...";
}

void TextInObj::SetTex(const std::string& text) {
  EnsureCreated();
  engine::TextMesh* mesh = textThis.Get();
  engine::RichText* rich = textPro.Get();
  if (!mesh && !rich) {
    // Logged once per label, so a label rewritten often does not flood the log.
    if (!reportedNoText_) engine::Log::Warning("TextInObj on \"" + gameObject->Name() + "\" has no text to write into");
    reportedNoText_ = true;
    return;
  }
  ApplyFont();
  if (mesh) {
    mesh->SetText(CutText(text, numberMax));
    FixSize(mesh);
  } else {
    // A rich-text label is not fitted; it only gets the depth check.
    rich->SetText(CutText(text, numberMax));
    CheckPosZ();
  }
}

// The handles are not looked up here, so the result is empty while neither is set.
std::string TextInObj::GetTex() const {
  if (const engine::TextMesh* mesh = textThis.Get()) return mesh->Text();
  if (const engine::RichText* rich = textPro.Get()) return rich->Text();
  return "";
}

void TextInObj::SetTexGizmos(const std::string& text) {
  EnsureCreated();
  if (engine::TextMesh* mesh = textThis.Get()) {
    mesh->SetText(text);
  } else if (engine::RichText* rich = textPro.Get()) {
    rich->SetText(text);
  }
}

void TextInObj::SetColorText(const engine::Color& color) {
  EnsureCreated();
  if (engine::TextMesh* mesh = textThis.Get()) {
    mesh->SetColor(color);
  } else if (engine::RichText* rich = textPro.Get()) {
    rich->SetColor(color);
  }
  // For a rich text this passes null, which leaves only the depth check.
  FixSize(textThis.Get());
}

void TextInObj::CheckFont() {
  EnsureCreated();
  if (textThis || textPro) ApplyFont();
  FixSize(textThis.Get());
}

void TextInObj::ApplyFont() {
  FontControl* fonts = FontControl::instan.Get();
  if (!fonts) return;
  if (textThis) {
    SetFontTMest(fonts->GetFontTMest().font);
  } else if (textPro) {
    SetFontTPro(fonts->GetFontTPro(fontTexPro));
  }
}

void TextInObj::SetFontTMest(const std::string& font) {
  engine::TextMesh* mesh = textThis.Get();
  if (!mesh || font.empty()) return;
  const std::string path = engine::Fonts::Resolve(font);
  if (!path.empty() && path != mesh->FontPath()) mesh->SetFontPath(path);
}

void TextInObj::SetFontTPro(const std::string& font) {
  engine::RichText* rich = textPro.Get();
  // The own font is checked again here, so it also wins when a caller passes another font
  // directly.
  const std::string& wanted = fontTexPro.empty() ? font : fontTexPro;
  if (!rich || wanted.empty()) return;
  const std::string path = engine::Fonts::Resolve(wanted);
  if (!path.empty() && path != rich->FontPath()) rich->SetFontPath(path);
}

// Estimates the width as unit times characters times font size, then solves for the font size that
// fills sizeTex. If 10 characters at size 50 set the box, 20 characters need twice the width and
// get size 25, unless the cap is lower.
void TextInObj::FixSize(engine::TextMesh* mesh) {
  if (mesh && typeFixSizeTex != TypeFixSize::none) {
    const float c = mesh->CharacterSize();
    const float u = c * (sizeTexWithFontChoosed / 400.0f) / 0.02f;
    sizeFontThis1 = u;
    const int n = static_cast<int>(engine::Utf8::CountCodePoints(mesh->Text()));
    const float w = u * static_cast<float>(n * mesh->FontSize());
    // An empty text neither sets the box nor resizes: there is nothing to measure.
    if (n > 0) {
      if (sizeTex < 0.0f) sizeTex = w;
      // fixAnchor refits every time, so short text can grow up to the cap; fixMax only acts when
      // the text is wider than the box.
      const bool refit = typeFixSizeTex == TypeFixSize::fixAnchor || w > sizeTex;
      const float per = u * static_cast<float>(n);
      if (refit && per > 0.0f) {
        const double s = std::nearbyint(static_cast<double>(sizeTex / per));  // a half goes to the even size
        if (s >= 0.0) {
          const int index = Tex::GetIndexLanguageStatic();
          int cap = maxSizeFont;
          if (index >= 0 && index < static_cast<int>(lisMaxSizeFont.size()) &&
              lisMaxSizeFont[static_cast<size_t>(index)] >= 2) {
            cap = lisMaxSizeFont[static_cast<size_t>(index)];
          }
          // The comparison is made in double before the cast, so a very large result takes the cap
          // instead of overflowing int.
          mesh->SetFontSize(s < static_cast<double>(cap) ? static_cast<int>(s) : cap);
        }
      }
    }
  }
  CheckPosZ();
}

void TextInObj::CheckPosZ() {
  // Under an unscaled, unrotated parent at world z 0 the move makes local z -0.05, so the next
  // call returns here.
  if (transform->LocalPosition().z != 0.0f) return;
  const engine::Vector3 p = transform->Position();
  transform->SetPosition({p.x, p.y, -0.05f});
}

}  // namespace game
