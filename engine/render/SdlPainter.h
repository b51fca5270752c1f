#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextMesh.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Vertex;
struct SDL_FRect;
struct SDL_Rect;
struct SDL_Color;

namespace engine {

// The SDL backend: paints a recorded draw list with an SDL_Renderer (a window's, or a
// software renderer on a surface for pictures taken off screen). It owns the textures
// and fonts it makes and frees them with itself. Pictures are uploaded when they change
// and texts are drawn into textures once (see TextCache), so painting a steady scene
// creates nothing.
class SdlPainter {
 public:
  explicit SdlPainter(SDL_Renderer* renderer);
  ~SdlPainter();
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  // Clears with the first camera's background and draws every command, for a target
  // of width x height pixels.
  void Paint(const DrawList& list, int width, int height);

  // Paints a list off screen (software renderer, no window or display needed) and
  // writes the picture as a PNG. False, with one log line, on failure.
  static bool RenderToPng(const DrawList& list, int width, int height, const std::string& path);
  // The PNG bytes of a surface; empty on failure.
  static std::vector<uint8_t> EncodePng(SDL_Surface* surface);
  // The PNG bytes of a texture; empty on failure.
  static std::vector<uint8_t> EncodePng(const Texture& texture);

  // The size in pixels a text takes when drawn at a line height of pixelHeight (0 x 0 when
  // it draws nothing), measured on the glyphs as they are drawn.
  Vector2 MeasureText(std::string_view text, const std::string& fontPath, float pixelHeight, bool bold, bool rich);
  // What text drawing has made and freed so far.
  const TextCache::Stats& TextStats() const { return text_.GetStats(); }

 private:
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    std::weak_ptr<Texture> owner;
    // Every pixel the same colour.
    bool uniform = false;
    // No pixel lets anything through.
    bool opaque = false;
    Color colour;
  };
  // The uploaded copy of a picture; info, when given, points at its cache entry.
  SDL_Texture* TextureFor(const std::shared_ptr<Texture>& tex, const CachedTexture** info = nullptr);
  void FillRect(const SDL_FRect& rect, const SDL_Color& col);
  // Draws the texture's pixels sx0..sx1 x sy0..sy1 (rows from the top) over dst, cut to the target.
  void Blit(SDL_Texture* tex, const Texture& picture, const CachedTexture& info, const SDL_Color& col, float sx0,
            float sy0, float sx1, float sy1, const SDL_FRect& dst);
  // The picture's src pixels scaled to w x h, made once and kept while used every frame;
  // null when none can be made (or kMaxScaled are held).
  SDL_Texture* PreScaled(const Texture& picture, const SDL_Rect& src, int w, int h);
  void DrawSprite(const DrawCommand& c, const CameraView& view);
  void DrawShape(const DrawCommand& c, const CameraView& view);
  void DrawLine(const DrawCommand& c, const CameraView& view);
  void DrawMesh(const DrawCommand& c, const CameraView& view);
  void DrawUiImage(const DrawCommand& c);
  void DrawUiText(const DrawCommand& c);
  void DrawMissingPictureName(const DrawCommand& c, const Sprite* sp, Vector2 lo, Vector2 size);
  // From the recorded screen's pixels (y up) to the target's (y down).
  Vector2 UiToPixel(Vector2 screen) const;
  void DrawText(std::string_view text, bool bold, bool rich, const Color& colour, const std::string& fontPath,
                float pixelHeight, Vector2 anchorPixel, TextAnchor anchor);
  // The font of the labels of missing pictures, looked up once.
  const std::string& LabelFont();
  // The shape's label: a picture's name without its folders.
  static std::string_view ShortName(const std::string& name);
  Vector2 ToPixel(const CameraView& view, Vector2 world) const;

  SDL_Renderer* renderer_;
  int width_ = 0;
  int height_ = 0;
  float uiScaleX_ = 1.0f;
  float uiScaleY_ = 1.0f;
  std::map<uint64_t, CachedTexture> textures_;
  TextCache text_;
  std::string labelFont_;
  bool labelFontKnown_ = false;
  // Reused from command to command, so drawing allocates nothing once they have grown.
  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
  std::vector<uint8_t> upload_;
  // Large see-through pictures drawn scaled, on the software renderer only.
  static constexpr size_t kMaxScaled = 8;
  static constexpr int64_t kPreScaleMinPixels = 256 * 256;
  static constexpr int64_t kPreScaleMaxPixels = 4096 * 4096;
  struct Scaled {
    uint64_t id = 0;
    uint64_t version = 0;
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    int w = 0;
    int h = 0;
    SDL_Texture* texture = nullptr;
    bool used = false;
  };
  std::vector<Scaled> scaled_;
  bool software_ = false;
};

}  // namespace engine
