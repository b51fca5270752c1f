#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

// Decoded pixels, 8-bit RGBA rows from the top. Shared by the sprites cut from it.
class Texture {
 public:
  Texture(int width, int height);
  // PNG or JPEG bytes; none (with one log line) when they do not decode.
  static std::shared_ptr<Texture> Decode(const std::vector<unsigned char>& bytes);
  static std::shared_ptr<Texture> Decode(const unsigned char* data, size_t size);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Unique for the run; the painter caches its copy under it.
  uint64_t Id() const { return id_; }
  // Bumped by every change of the pixels so the painter refreshes its copy.
  uint64_t Version() const { return version_; }
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  // Writable pixels; call Apply after changing them.
  std::vector<uint8_t>& MutablePixels() { return pixels_; }
  void Apply() { ++version_; }

 private:
  int width_;
  int height_;
  uint64_t id_;
  uint64_t version_ = 1;
  std::vector<uint8_t> pixels_;
};

// Borders of a sliced sprite in pixels: the corners keep their size, edges and centre stretch.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
};

// A picture, or a part of one, with a pivot. A sprite loaded by a path whose picture is
// missing keeps its name and has no texture; it draws as a plain labelled shape of one
// world unit.
class Sprite {
 public:
  static constexpr float kPixelsPerUnit = 100.0f;

  // Cached by path (letter case ignored); never null. A missing picture logs once.
  static std::shared_ptr<const Sprite> Load(const std::string& path);
  // A part of a texture (pixels from the lower left) with a pivot normalised to the rect.
  static std::shared_ptr<const Sprite> Create(std::shared_ptr<Texture> texture, float x, float y, float w, float h,
                                              Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = kPixelsPerUnit,
                                              SpriteBorder border = {});
  // Forgets the path cache (tests that add pictures).
  static void ClearCache();

  const std::string& Name() const { return name_; }
  bool HasPicture() const { return texture_ != nullptr; }
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
  // Rect in texture pixels, from the lower left.
  float RectX() const { return rectX_; }
  float RectY() const { return rectY_; }
  float RectWidth() const { return rectW_; }
  float RectHeight() const { return rectH_; }
  Vector2 Pivot() const { return pivot_; }
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  const SpriteBorder& Border() const { return border_; }
  // Size in world units at scale 1.
  Vector2 WorldSize() const { return {rectW_ / pixelsPerUnit_, rectH_ / pixelsPerUnit_}; }

 private:
  std::string name_;
  std::shared_ptr<Texture> texture_;
  float rectX_ = 0, rectY_ = 0, rectW_ = kPixelsPerUnit, rectH_ = kPixelsPerUnit;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = kPixelsPerUnit;
  SpriteBorder border_;
};

}  // namespace engine
