#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/ui/UIElement.h"

namespace engine {

enum class FillMethod { Horizontal, Radial360 };

// Where a fill starts. Horizontal: Left or Right. Radial: Bottom, Right, Top or Left
// (the point of the ring the fill grows from).
enum class FillOrigin { Left, Right, Bottom, Top };

// A sprite on the canvas, tinted by a colour, shown or hidden, and optionally cut by a
// fill amount: a horizontal bar or a radial ring (the entry countdown). The renderer draws
// FilledScreenRect() for a horizontal fill, or the sweep from RadialStartDegrees() over
// FillAmount() x 360 degrees (clockwise when fillClockwise) for a radial one. Hit tests
// use the whole rectangle.
class Image : public UIElement {
 public:
  std::string sprite;
  Color color;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;

  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1; a value that is not a number gives 0 and a log line.
  void SetFillAmount(float amount);

  // The horizontal fill's part of the rectangle, in screen pixels.
  UIBounds FilledScreenRect() const;
  // The radial fill's start, in degrees counter-clockwise from the +x axis.
  float RadialStartDegrees() const;

 private:
  float fillAmount_ = 1.0f;
};

// A texture (by resource name) on the canvas: avatars and flags.
class RawImage : public UIElement {
 public:
  std::string texture;
  Color color;
};

}  // namespace engine
