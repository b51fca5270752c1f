#pragma once

#include "engine/ui/EventList.h"
#include "engine/ui/UIElement.h"

namespace engine {

// A canvas button: a press and a release over it raise onClick, in binding order, while it
// is interactable.
class Button : public UIElement {
 public:
  EventList<> onClick;
  bool interactable = true;

  // Pressed and not yet released (for a pressed look).
  bool IsPressed() const { return pressed_; }

  bool ReactsToPointer() const override { return true; }
  void OnPointerDown(const PointerData&) override { pressed_ = interactable; }
  void OnPointerUp(const PointerData&) override { pressed_ = false; }
  void OnPointerClick(const PointerData&) override;

 private:
  bool pressed_ = false;
};

}  // namespace engine
