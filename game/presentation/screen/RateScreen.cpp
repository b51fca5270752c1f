#include "game/presentation/screen/RateScreen.h"

#include "engine/render/Screen.h"

namespace game {

float RateScreen::Rate(float widthDefault, float heightDefault) {
  float w = static_cast<float>(engine::Screen::Width());
  float h = static_cast<float>(engine::Screen::Height());
  float denom = widthDefault * h;
  // A reference width of 0 would divide by zero; the layout is then left as authored.
  if (denom == 0.0f) return 1.0f;
  return (heightDefault * w) / denom;
}

float RateScreen::Aspect() { return engine::Screen::Aspect(); }

bool RateScreen::IsSmaller169() { return Aspect() < engine::Screen::kLayoutAspect; }

}  // namespace game
