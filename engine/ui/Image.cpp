/*
 * Holds the fill arithmetic for images: limiting the amount, cutting the bar and choosing the
 * radial start angle.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

void Image::SetFillAmount(float amount) {
  if (std::isnan(amount)) {
    Log::Warning("Image: a fill amount that is not a number was set; using 0");
    amount = 0.0f;
  }
  fillAmount_ = Mathf::Clamp01(amount);
}

UIBounds Image::FilledScreenRect() const {
  UIBounds r = ScreenRect();
  float w = r.width * fillAmount_;
  // Keeps the right edge fixed: a width of 200 at 0.25 gives w = 50, and x moves by 150.
  if (fillOrigin == FillOrigin::Right) r.x += r.width - w;
  r.width = w;
  return r;
}

float Image::RadialStartDegrees() const {
  switch (fillOrigin) {
    case FillOrigin::Right:
      return 0.0f;
    case FillOrigin::Top:
      return 90.0f;
    case FillOrigin::Left:
      return 180.0f;
    case FillOrigin::Bottom:
      return 270.0f;
  }
  return 270.0f;
}

}  // namespace engine
