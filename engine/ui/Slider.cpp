/*
 * Keeps a value within a range; code, pointer and range changes all go through SetValue, the one
 * place that clamps and raises.
 */
#include "engine/ui/Slider.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

void Slider::SetValue(float value) {
  if (!std::isfinite(value)) {
    Log::Warning("Slider: a value that is not a finite number was refused");
    return;
  }
  float v = Mathf::Clamp(value, min_, max_);
  if (v == value_) return;
  value_ = v;
  onValueChanged.Raise(value_);
}

void Slider::SetRange(float minValue, float maxValue) {
  if (!std::isfinite(minValue) || !std::isfinite(maxValue)) {
    Log::Warning("Slider: a range that is not finite was refused");
    return;
  }
  if (minValue > maxValue) std::swap(minValue, maxValue);
  min_ = minValue;
  max_ = maxValue;
  // Raises only if clamping moves the value: 0.8 in a new range 0..0.5 becomes 0.5.
  SetValue(value_);
}

// An empty range gives 0 and avoids dividing by zero.
float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::FollowPointer(const PointerData& p) {
  if (!interactable) return;
  UIBounds r = ScreenRect();
  if (r.width <= 0.0f) return;
  // Positions past either edge stick to that end.
  float t = Mathf::Clamp01((p.position.x - r.x) / r.width);
  SetValue(min_ + (max_ - min_) * t);
}

}  // namespace engine
