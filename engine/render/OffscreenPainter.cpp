#include "engine/render/OffscreenPainter.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

OffscreenPainter::OffscreenPainter(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
    Log::Error("An off-screen picture needs a size from 1 to 8192 pixels a side");
    return;
  }
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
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
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenPainter::Paint(const DrawList& list) {
  if (!painter_) return;
  painter_->Paint(list, width_, height_);
  SDL_RenderPresent(renderer_);
}

std::vector<uint8_t> OffscreenPainter::Pixels() const {
  std::vector<uint8_t> out;
  if (!surface_) return out;
  const size_t row = static_cast<size_t>(width_) * 4;
  out.resize(row * static_cast<size_t>(height_));
  const auto* src = static_cast<const uint8_t*>(surface_->pixels);
  for (int y = 0; y < height_; ++y) {
    std::memcpy(out.data() + row * static_cast<size_t>(y), src + static_cast<size_t>(y) * surface_->pitch, row);
  }
  return out;
}

std::vector<uint8_t> OffscreenPainter::Png() const {
  return surface_ ? SdlPainter::EncodePng(surface_) : std::vector<uint8_t>{};
}

}  // namespace engine
