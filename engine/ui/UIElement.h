#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIRect.h"

namespace engine {

class Canvas;

// What the event system tells an element about the primary pointer.
struct PointerData {
  // Screen pixels, origin bottom-left, y up.
  Vector2 position;
  // Movement since the previous frame, in screen pixels.
  Vector2 delta;
  // Where the press began.
  Vector2 pressPosition;
};

// Base of every UI element: state, a hit test and pointer reactions; drawing is the
// renderer's (it reads the element's ScreenRect and its own fields). An element needs a
// UIRect on its object; without one it has no area and is never hit.
//
// An element is hit when it is shown (enabled), its object is active, `raycastTarget` is
// set, its canvas is shown and the pointer is inside its rectangle. A hit goes to the
// nearest element that reacts to the pointer, on the hit object or up its ancestors, so an
// image inside a button presses the button; the topmost hit decides alone (it blocks what
// lies below).
class UIElement : public Behaviour {
 public:
  bool raycastTarget = true;

  bool Shown() const { return Enabled(); }
  void SetShown(bool shown) { SetEnabled(shown); }

  UIRect* Rect() const { return GetComponent<UIRect>(); }
  Canvas* FindCanvas() const;
  // Screen pixels; empty without a UIRect.
  UIBounds ScreenRect() const;
  bool IsHittable() const;
  bool HitTest(Vector2 screenPoint) const { return IsHittable() && ScreenRect().Contains(screenPoint); }

  // Pointer reactions; only elements that return true from ReactsToPointer receive them.
  virtual bool ReactsToPointer() const { return false; }
  virtual void OnPointerDown(const PointerData&) {}
  virtual void OnDrag(const PointerData&) {}
  virtual void OnPointerUp(const PointerData&) {}
  // Released over the element that was pressed.
  virtual void OnPointerClick(const PointerData&) {}
  // The pressed element becomes the selected one; it gets this every frame while selected
  // (at the input phase) and OnDeselect when something else is pressed.
  virtual void OnUpdateSelected() {}
  virtual void OnDeselect() {}
};

}  // namespace engine
