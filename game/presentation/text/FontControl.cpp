/*
 * Keeps one instance in instan across scene loads and picks fonts by the language index from Tex.
 */
#include "game/presentation/text/FontControl.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/presentation/text/Tex.h"

namespace game {

engine::Handle<FontControl> FontControl::instan;

void FontControl::Awake() {
  if (instan && instan.Get() != this) {
    engine::Engine::Destroy(this);
    return;
  }
  instan = this;
  engine::Engine::DontDestroyOnLoad(gameObject);
}

FontTexMes FontControl::GetFontTMest() const {
  // With an empty list last would be -1, below the lower bound 0, which std::clamp does not allow.
  if (arrFontTMest.empty()) return {};
  const int last = static_cast<int>(arrFontTMest.size()) - 1;
  return arrFontTMest[static_cast<size_t>(std::clamp(Tex::GetIndexLanguageStatic(), 0, last))];
}

std::string FontControl::GetFontTPro(const std::string& ownAsset) const {
  if (!ownAsset.empty()) return ownAsset;
  if (arrFontTPro.empty()) return {};
  const int index = Tex::GetIndexLanguageStatic();
  // An index out of range falls back to the first font here, while GetFontTMest clamps: with 3
  // fonts, index 5 gives the first here and the last there.
  if (index >= 0 && index < static_cast<int>(arrFontTPro.size())) return arrFontTPro[static_cast<size_t>(index)];
  return arrFontTPro[0];
}

}  // namespace game
