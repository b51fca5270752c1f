#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

// The mesh-text font of one language: a font file name in the fonts folder, or a path.
// Empty means "keep the label's font".
struct FontTexMes {
  std::string font;
};

// The persistent holder of each language's font. The first one made wins and is kept
// across scene loads; a later copy removes itself and leaves its object alone.
class FontControl : public engine::Behaviour {
 public:
  static constexpr const char* kDejaVuSans = "DejaVuSans.ttf";

  static engine::Handle<FontControl> instan;

  // By language index. DejaVu Sans covers Latin, Vietnamese and Cyrillic.
  std::vector<FontTexMes> arrFontTMest = {{kDejaVuSans}, {kDejaVuSans}, {kDejaVuSans}};
  // Rich-text font assets by language index.
  std::vector<std::string> arrFontTPro = {kDejaVuSans, kDejaVuSans, kDejaVuSans};

  void Awake() override;

  // The current language's mesh font; an index past the end takes the last entry.
  FontTexMes GetFontTMest() const;
  // The label's own asset when set; else the language's asset, or the first one past the end.
  std::string GetFontTPro(const std::string& ownAsset) const;
};

}  // namespace game
