#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class Canvas;
class UIElement;

// Routes the primary pointer to UI elements once per frame, at the input phase right after
// input is latched (so clicks are raised before Update):
//   press   -> the topmost hit's reacting element gets OnPointerDown and becomes selected
//   held    -> the pressed element gets OnDrag whenever the pointer moved
//   release -> the pressed element gets OnPointerUp, and OnPointerClick when the release is
//              over that same element
// A press on nothing, or on another element, deselects the selected one.
// Pointers returned here are for use within the current call only.
class EventSystem {
 public:
  // Every hittable element under the point, topmost first.
  static std::vector<UIElement*> RaycastAll(Vector2 screenPoint);
  // The UI's hit test at the pointer position finds any element.
  static bool IsPointerOverAnyElement();
  // Elements of shown canvases in drawing order (bottom first): canvases by sorting order
  // then creation, each canvas's subtree depth first in child order. Hidden elements and
  // switched-off objects are left out.
  static std::vector<UIElement*> ElementsInDrawOrder();

  static UIElement* Selected();
  // Null deselects.
  static void SetSelected(UIElement* element);

  // Canvases register themselves when they wake.
  static void Register(Canvas* canvas);
  // Installs the frame hook on the current engine (after the input latch).
  static void EnsureInstalled();
};

}  // namespace engine
