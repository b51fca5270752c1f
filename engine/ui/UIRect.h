#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

class Canvas;

// An axis-aligned rectangle: its lower-left corner and its size (y up).
struct UIBounds {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  // Edges included; a rectangle without area contains nothing.
  bool Contains(Vector2 p) const {
    return width > 0.0f && height > 0.0f && p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

// Where a UI element sits, in canvas units (see Canvas), relative to its parent's rectangle:
// the nearest ancestor with a UIRect, or the canvas itself. The point `anchor` of the parent
// (0..1 on each axis, (0, 0) its lower-left corner) plus `position` is where this
// rectangle's `pivot` (0..1 of its own size) lands. The object's local scale (x, y) scales
// the rectangle and its children about the pivot, so a scale tween on a panel shows.
class UIRect final : public Component {
 public:
  Vector2 anchor{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position;
  Vector2 size{100.0f, 100.0f};

  // Sets all four at once (scene builders).
  void Set(Vector2 anchorPoint, Vector2 positionFromAnchor, Vector2 rectSize, Vector2 pivotPoint = {0.5f, 0.5f}) {
    anchor = anchorPoint;
    position = positionFromAnchor;
    size = rectSize;
    pivot = pivotPoint;
  }

  // The canvas this rectangle belongs to (nearest ancestor or own object), or null.
  Canvas* FindCanvas() const;
  // In canvas units, origin at the canvas's lower-left corner.
  UIBounds CanvasRect() const;
  // In screen pixels, origin bottom-left, y up. Without a canvas: canvas units as pixels.
  UIBounds ScreenRect() const;

 private:
  struct Mapping {
    Vector2 origin;
    Vector2 scale{1.0f, 1.0f};
  };
  // From this rectangle's local units (origin at its lower-left corner) to canvas units.
  Mapping LocalToCanvas() const;
};

}  // namespace engine
