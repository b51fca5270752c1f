#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

// A screen-space canvas: the root of a user interface. Its children are laid out in canvas
// units over the 16:9 layout reference of 1920 x 1080, scaled to the screen: one canvas
// unit is ScaleFactor() pixels, the largest scale at which the whole reference fits on the
// screen, so the canvas is the reference size on a 16:9 screen and wider (or taller) on
// others. The canvas origin is the screen's lower-left corner. The screen size is Screen's.
//
// Shown and hidden through SetShown (a hidden canvas is neither drawn nor hit). Canvases
// stack by sortingOrder (higher on top), then by creation order (later on top); inside a
// canvas later siblings are on top of earlier ones.
class Canvas final : public Component {
 public:
  static constexpr float kReferenceWidth = 1920.0f;
  static constexpr float kReferenceHeight = 1080.0f;

  int sortingOrder = 0;

  bool Shown() const { return Enabled(); }
  void SetShown(bool shown) { SetEnabled(shown); }

  // Pixels per canvas unit.
  float ScaleFactor() const;
  // In canvas units.
  Vector2 Size() const;
  Vector2 ScreenToCanvas(Vector2 screenPixels) const;
  Vector2 CanvasToScreen(Vector2 canvasUnits) const;

  void Awake() override;
};

}  // namespace engine
