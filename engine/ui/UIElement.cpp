/*
 * Answers where an element lies on screen and whether the pointer may hit it, asking its object's
 * UIRect and its Canvas afresh on each call.
 */
#include "engine/ui/UIElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Canvas* UIElement::FindCanvas() const { return gameObject->GetComponentInParent<Canvas>(true); }

UIBounds UIElement::ScreenRect() const {
  UIRect* r = Rect();
  return r ? r->ScreenRect() : UIBounds{};
}

bool UIElement::IsHittable() const {
  if (!raycastTarget || !IsActiveAndEnabled() || !Rect()) return false;
  Canvas* c = FindCanvas();
  return c && c->IsActiveAndEnabled();
}

}  // namespace engine
