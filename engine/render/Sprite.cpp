/*
 * Turns picture bytes into RGBA textures and hands out sprites, which are rectangles of a texture
 * with a pivot and a scale. Load goes from a path to the cache, then through the asset bytes and
 * Decode to a sprite covering the whole picture. Create cuts a sprite from a texture the caller
 * already holds and bypasses the cache. The path cache is shared by the whole program and keeps
 * its sprites alive until ClearCache.
 */
#include "engine/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::atomic<uint64_t> nextTextureId{1};

std::unordered_map<std::string, std::shared_ptr<const Sprite>>& SpriteCache() {
  static std::unordered_map<std::string, std::shared_ptr<const Sprite>> cache;
  return cache;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

// The class declares pixels_ last, so it is built after width_ and height_ and can use their
// clamped values. The fill of 255 makes a new texture opaque white.
Texture::Texture(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      id_(nextTextureId++),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 255) {}

std::shared_ptr<Texture> Texture::Decode(const std::vector<unsigned char>& bytes) {
  return Decode(bytes.data(), bytes.size());
}

std::shared_ptr<Texture> Texture::Decode(const unsigned char* data, size_t size) {
  if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
    Log::Error("Picture bytes are empty or too large; no texture made");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  // The 1 makes SDL_image close rw on failure as well as on success, so no path here closes it.
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    Log::Error(std::string("Picture bytes do not decode: ") + IMG_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Error(std::string("Picture could not be converted: ") + SDL_GetError());
    return nullptr;
  }
  auto tex = std::make_shared<Texture>(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Surface rows may be padded, so pitch can exceed width times 4. The texture's rows are not,
  // hence a copy row by row.
  const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(tex->pixels_.data() + static_cast<size_t>(y) * rowBytes,
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                rowBytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return tex;
}

std::shared_ptr<const Sprite> Sprite::Load(const std::string& path) {
  auto& cache = SpriteCache();
  const std::string key = Lower(path);
  // Failed loads are found here too, which is why a missing picture is neither looked up nor
  // reported again.
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto sprite = std::make_shared<Sprite>();
  sprite->name_ = path;
  // A missing picture is said once, below, not also by the asset loader.
  if (Assets::Exists(path, AssetType::Image)) {
    if (auto bytes = Assets::LoadBytes(path, AssetType::Image)) sprite->texture_ = Texture::Decode(*bytes);
  }
  if (sprite->texture_) {
    sprite->rectW_ = static_cast<float>(sprite->texture_->Width());
    sprite->rectH_ = static_cast<float>(sprite->texture_->Height());
  } else {
    Log::Warning("Picture \"" + path + "\" is missing; it draws as a labelled shape");
  }
  cache.emplace(key, sprite);
  return sprite;
}

std::shared_ptr<const Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float x, float y, float w, float h,
                                             Vector2 pivot, float pixelsPerUnit, SpriteBorder border) {
  auto sprite = std::make_shared<Sprite>();
  if (!texture) {
    Log::Error("A sprite needs a texture; made an empty one");
    return sprite;
  }
  const float tw = static_cast<float>(texture->Width());
  const float th = static_cast<float>(texture->Height());
  x = std::clamp(x, 0.0f, tw);
  y = std::clamp(y, 0.0f, th);
  sprite->rectX_ = x;
  sprite->rectY_ = y;
  // Clamped against what is left after x: on a texture 64 wide, x = 50 and w = 32 give a width of
  // 14.
  sprite->rectW_ = std::clamp(w, 0.0f, tw - x);
  sprite->rectH_ = std::clamp(h, 0.0f, th - y);
  sprite->pivot_ = pivot;
  sprite->pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : kPixelsPerUnit;
  sprite->border_ = border;
  sprite->texture_ = std::move(texture);
  return sprite;
}

// Sprites already handed out live on through their shared pointers; the next Load of the same path
// builds a new one.
void Sprite::ClearCache() { SpriteCache().clear(); }

}  // namespace engine
