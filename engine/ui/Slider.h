#pragma once

#include "engine/ui/EventList.h"
#include "engine/ui/UIElement.h"

namespace engine {

// A horizontal slider: the value runs from the minimum at the left edge to the maximum at
// the right. Pressing or dragging on it sets the value from the pointer's x while it is
// interactable. Every change of the value, by code or by the pointer, raises
// onValueChanged with the new value; setting the same value again raises nothing.
class Slider : public UIElement {
 public:
  EventList<float> onValueChanged;
  bool interactable = true;

  float Value() const { return value_; }
  // Clamped to the range; a value that is not a number is refused with a log line.
  void SetValue(float value);
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  // A reversed range is put in order; the value is clamped into the new range.
  void SetRange(float minValue, float maxValue);
  // 0..1 along the track (for drawing the handle and the fill).
  float NormalizedValue() const;

  bool ReactsToPointer() const override { return true; }
  void OnPointerDown(const PointerData& p) override { FollowPointer(p); }
  void OnDrag(const PointerData& p) override { FollowPointer(p); }

 private:
  void FollowPointer(const PointerData& p);
  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
};

}  // namespace engine
