#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TextMesh.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// The SDL backend: paints a recorded draw list with an SDL_Renderer (a window's, or a
// software renderer on a surface for pictures taken off screen). It owns the textures
// and fonts it makes and frees them with itself.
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

 private:
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    std::weak_ptr<Texture> owner;
  };
  SDL_Texture* TextureFor(const std::shared_ptr<Texture>& tex);
  TTF_Font* FontFor(const std::string& path, int pixelSize, bool bold);
  void DrawSprite(const DrawCommand& c, const CameraView& view);
  void DrawShape(const DrawCommand& c, const CameraView& view);
  void DrawLine(const DrawCommand& c, const CameraView& view);
  void DrawMesh(const DrawCommand& c, const CameraView& view);
  void DrawUiImage(const DrawCommand& c);
  void DrawUiText(const DrawCommand& c);
  // From the recorded screen's pixels (y up) to the target's (y down).
  Vector2 UiToPixel(Vector2 screen) const;
  void DrawText(const std::vector<TextRun>& runs, const std::string& fontPath, float pixelHeight, Vector2 anchorPixel,
                TextAnchor anchor);
  Vector2 ToPixel(const CameraView& view, Vector2 world) const;

  SDL_Renderer* renderer_;
  int height_ = 0;
  float uiScaleX_ = 1.0f;
  float uiScaleY_ = 1.0f;
  bool ttfReady_ = false;
  std::map<uint64_t, CachedTexture> textures_;
  std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts_;
};

}  // namespace engine
