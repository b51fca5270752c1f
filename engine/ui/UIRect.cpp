/*
 * Turns anchor, pivot, size and scale into rectangles in canvas units and then in screen pixels.
 * LocalToCanvas climbs the parent rectangles recursively, CanvasRect applies the resulting mapping
 * to the size, and ScreenRect adds the canvas's own scaling. Nothing is cached, so a changed field
 * shows on the next call.
 */
#include "engine/ui/UIRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Canvas* UIRect::FindCanvas() const { return gameObject->GetComponentInParent<Canvas>(true); }

UIRect::Mapping UIRect::LocalToCanvas() const {
  // The parent frame: the nearest ancestor rectangle, or the canvas (identity, its size).
  Mapping parent;
  // Stays zero when there is no canvas, so the anchor then has no effect.
  Vector2 parentSize;
  const UIRect* parentRect = nullptr;
  bool onCanvas = gameObject->GetComponent<Canvas>() != nullptr;
  for (Transform* t = transform->Parent(); t && !onCanvas; t = t->Parent()) {
    if (const UIRect* r = t->gameObject->GetComponent<UIRect>()) {
      parentRect = r;
      break;
    }
    // A canvas without a rectangle ends the climb, so rectangles beyond it have no influence.
    if (t->gameObject->GetComponent<Canvas>()) break;
  }
  if (parentRect) {
    parent = parentRect->LocalToCanvas();
    parentSize = parentRect->size;
  } else if (Canvas* c = FindCanvas()) {
    parentSize = c->Size();
  }
  Vector3 s3 = transform->LocalScale();
  Vector2 scale{s3.x, s3.y};
  Vector2 pivotInParent{anchor.x * parentSize.x + position.x, anchor.y * parentSize.y + position.y};
  // With a 200x100 parent, anchor and pivot 0.5, position (10, 0), size 100x40 and scale 2, the
  // pivot lands at (110, 50) and the corner at (10, 10).
  Vector2 cornerInParent{pivotInParent.x - pivot.x * size.x * scale.x, pivotInParent.y - pivot.y * size.y * scale.y};
  Mapping m;
  m.origin = {parent.origin.x + cornerInParent.x * parent.scale.x, parent.origin.y + cornerInParent.y * parent.scale.y};
  m.scale = {parent.scale.x * scale.x, parent.scale.y * scale.y};
  return m;
}

UIBounds UIRect::CanvasRect() const {
  Mapping m = LocalToCanvas();
  float w = size.x * m.scale.x;
  float h = size.y * m.scale.y;
  // A mirrored rectangle still covers the same area.
  UIBounds b{w < 0 ? m.origin.x + w : m.origin.x, h < 0 ? m.origin.y + h : m.origin.y, std::fabs(w), std::fabs(h)};
  return b;
}

UIBounds UIRect::ScreenRect() const {
  UIBounds b = CanvasRect();
  Canvas* c = FindCanvas();
  if (!c) return b;
  Vector2 lo = c->CanvasToScreen({b.x, b.y});
  float k = c->ScaleFactor();
  return {lo.x, lo.y, b.width * k, b.height * k};
}

}  // namespace engine
