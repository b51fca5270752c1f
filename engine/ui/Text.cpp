/*
 * Gets every font path from Fonts; a new label starts with the font of index 0.
 */
#include "engine/ui/Text.h"

#include "engine/render/Fonts.h"

namespace engine {

std::string Text::DefaultFontPath() { return Fonts::PathFor(0); }

void Text::SetFont(int languageIndex) { fontPath_ = Fonts::PathFor(languageIndex); }

void Text::SetFontPath(const std::string& path) { fontPath_ = Fonts::Resolve(path); }

}  // namespace engine
