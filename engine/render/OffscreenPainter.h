#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/SdlPainter.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

// A painter on SDL's software renderer over a picture in memory: the window's drawing path
// without a window or a display (screenshots, tests, benchmarks). Its caches live as long
// as it does, so repeated frames are drawn as a window draws them.
class OffscreenPainter {
 public:
  // Sizes from 1 to 8192 pixels a side; otherwise (or when SDL fails) it is not Ok, with one log line.
  OffscreenPainter(int width, int height);
  ~OffscreenPainter();
  OffscreenPainter(const OffscreenPainter&) = delete;
  OffscreenPainter& operator=(const OffscreenPainter&) = delete;

  bool Ok() const { return painter_ != nullptr; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Paints one frame into the picture.
  void Paint(const DrawList& list);
  // The picture's RGBA bytes, row after row from the top, and its PNG encoding.
  std::vector<uint8_t> Pixels() const;
  std::vector<uint8_t> Png() const;
  // Null when not Ok.
  SdlPainter* Painter() { return painter_.get(); }

 private:
  int width_;
  int height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlPainter> painter_;
};

}  // namespace engine
