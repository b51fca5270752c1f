/*
 * Works out one uniform scale from the current screen size on each call and converts through it;
 * waking enters the canvas for input and drawing.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIDrawing.h"

namespace engine {

namespace {
float ScreenW() { return static_cast<float>(Screen::Width()); }
float ScreenH() { return static_cast<float>(Screen::Height()); }
}  // namespace

// On a 2560 x 1080 screen min(1.333, 1.0) gives 1, so Size() is 2560 x 1080.
float Canvas::ScaleFactor() const { return std::min(ScreenW() / kReferenceWidth, ScreenH() / kReferenceHeight); }

Vector2 Canvas::Size() const {
  float k = ScaleFactor();
  return {ScreenW() / k, ScreenH() / k};
}

Vector2 Canvas::ScreenToCanvas(Vector2 p) const { return p / ScaleFactor(); }

Vector2 Canvas::CanvasToScreen(Vector2 p) const { return p * ScaleFactor(); }

void Canvas::Awake() {
  EventSystem::Register(this);
  UIDrawing::EnsureInstalled();
}

}  // namespace engine
