#pragma once

union SDL_Event;

namespace engine {

// Hands one SDL event to the input module, in the engine's screen convention (pixels of
// the drawing surface, origin bottom-left). windowW/H is the window size in SDL's units,
// pixelW/H the drawing surface in pixels (they differ on high-density screens).
void FeedSdlInput(const SDL_Event& ev, int windowW, int windowH, int pixelW, int pixelH);

}  // namespace engine
