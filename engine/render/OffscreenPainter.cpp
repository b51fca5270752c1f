/*
 * Paints draw lists into a picture in memory and reads it back as RGBA bytes or PNG. The
 * constructor builds the surface, then the renderer on it, then the painter on that renderer. If a
 * step fails painter_ stays null, and Paint does nothing.
 */
#include "engine/render/OffscreenPainter.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

OffscreenPainter::OffscreenPainter(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
    Log::Error("An off-screen picture needs a size from 1 to 8192 pixels a side");
    return;
  }
  // The layout of a window's surface, for which SDL has its fast fills and blends.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    Log::Error(std::string("No surface for an off-screen picture: ") + SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Log::Error(std::string("No software renderer for an off-screen picture: ") + SDL_GetError());
    return;
  }
  painter_ = std::make_unique<SdlPainter>(renderer_);
}

OffscreenPainter::~OffscreenPainter() {
  // Reverse order of creation: the painter destroys textures that belong to the renderer, and the
  // renderer draws into the surface.
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenPainter::Paint(const DrawList& list) {
  if (!painter_) return;
  painter_->Paint(list, width_, height_);
  // SDL may hold draw calls back in a batch; presenting flushes them into the surface before it is
  // read.
  SDL_RenderPresent(renderer_);
}

std::vector<uint8_t> OffscreenPainter::Pixels() const {
  std::vector<uint8_t> out;
  if (!surface_) return out;
  out.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  if (SDL_ConvertPixels(width_, height_, surface_->format->format, surface_->pixels, surface_->pitch,
                        SDL_PIXELFORMAT_RGBA32, out.data(), width_ * 4) != 0) {
    Log::Error(std::string("An off-screen picture could not be read: ") + SDL_GetError());
    // Empty means failure, never a half converted picture.
    out.clear();
  }
  return out;
}

std::vector<uint8_t> OffscreenPainter::Png() const {
  return surface_ ? SdlPainter::EncodePng(surface_) : std::vector<uint8_t>{};
}

}  // namespace engine
