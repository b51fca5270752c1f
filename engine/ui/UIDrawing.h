#pragma once

#include "engine/render/DrawList.h"

namespace engine {

// Puts the UI on screen: at the draw phase, after every camera's commands, the elements of
// shown canvases are recorded in EventSystem::ElementsInDrawOrder order as screen-space
// commands (camera -1, in screen pixels): an Image or a RawImage as a UiImage (its sprite
// stretched over its rectangle, or a plain rectangle in its colour when it has none; a
// named picture that is missing is labelled with its name), a Text as a UiText. Buttons
// and sliders draw through the images on their objects; an image on a pressed button is
// shaded darker. Other elements draw nothing of their own.
class UIDrawing {
 public:
  // Appends this frame's UI commands.
  static void Record(DrawList& out);
  // Hooks Record into the drawing module of the current engine (canvases call this).
  static void EnsureInstalled();
};

}  // namespace engine
