/*
 * Paints a recorded draw list through an SDL renderer, in list order. Paint sets the target size
 * and UI scale that the coordinate helpers read, clears the target, sends each command to the
 * drawing method for its kind and then trims the caches. Upright rectangles go through FillRect or
 * Blit, and other quads, lines, meshes and radial fills become triangles in the shared buffers
 * verts_ and indices_. TextureFor and PreScaled keep uploaded pictures between frames, while text
 * comes as ready textures from text_. The PNG functions encode a surface into a byte vector
 * through a small write stream.
 */
#include "engine/render/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/OffscreenPainter.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

// Rounds to the nearest step after clamping: 0.5 gives 128, and 1.7 gives 255.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// The colour after the material: its tint, "_Strength" towards white, "_Opacity" on alpha.
Color Effective(const DrawCommand& c) {
  Color col = c.color;
  if (!c.material) return col;
  col = col * c.material->GetColor();
  const float strength = Mathf::Clamp01(c.material->GetFloat("_Strength"));
  // The white it blends towards carries the colour's own alpha, so a flash does not change how
  // see-through the drawing is.
  if (strength > 0.0f) col = Color::Lerp(col, {1, 1, 1, col.a}, strength);
  // GetFloat returns 0 for a property never set, which would hide everything drawn with a plain
  // material; hence the HasFloat test.
  if (c.material->HasFloat("_Opacity")) col.a *= Mathf::Clamp01(c.material->GetFloat("_Opacity"));
  return col;
}

// A drawn line height as a font size (2 to 400 pixels).
int FontPixels(float pixelHeight) { return static_cast<int>(std::lround(std::clamp(pixelHeight, 2.0f, 400.0f))); }

// Maps s and t to a point in the quad. Corners run p[0], p[1] along the edge where t is 0, then
// p[2], p[3] back along the edge where t is 1, so s = 1, t = 0 gives p[1] and 0.5, 0.5 gives the
// centre.
Vector2 Bilinear(const Vector2 p[4], float s, float t) {
  const Vector2 bottom = p[0] + (p[1] - p[0]) * s;
  const Vector2 top = p[3] + (p[2] - p[3]) * s;
  return bottom + (top - bottom) * t;
}

// One span of the quad's parameter (s or t) and the fraction of the sprite rect it shows.
struct Span {
  // The two ranges differ once a sprite is sliced or its texture is shifted: p says where on the
  // quad, f says which part of the picture.
  float p0, p1;
  float f0, f1;
};

// At most three slices, each wrapping at most eight times: no allocation per sprite.
struct Spans {
  Span items[24];
  int count = 0;
  const Span* begin() const { return items; }
  const Span* end() const { return items + count; }
  void push_back(const Span& sp) {
    // A span beyond the 24th is dropped, which keeps the fixed array within its bounds.
    if (count < 24) items[count++] = sp;
  }
};

// Splits spans where a repeating texture wraps, after shifting by an offset.
Spans Wrap(const Spans& in, float offset) {
  // With offset 0.25 the span {0, 1, 0, 1} becomes {0, 0.75, 0.25, 1} and {0.75, 1, 0, 0.25}: the
  // picture starts a quarter in and wraps for the last quarter of the quad.
  if (offset == 0.0f) return in;
  Spans out;
  for (const Span& sp : in) {
    float f0 = sp.f0 + offset;
    float f1 = sp.f1 + offset;
    float p0 = sp.p0;
    // Bounded: a span covers at most a few texture repeats.
    for (int guard = 0; guard < 8 && f1 - f0 > 1e-6f; ++guard) {
      // The next whole number strictly above f0, so a piece that starts exactly on a repeat still
      // moves forward.
      const float k = std::floor(f0) + 1.0f;
      const float end = std::min(k, f1);
      // Worked out from the start of the whole span instead of the last piece, so rounding errors
      // do not add up over the repeats.
      const float p1 = sp.p0 + (end - (sp.f0 + offset)) / ((sp.f1 + offset) - (sp.f0 + offset)) * (sp.p1 - sp.p0);
      // Brings the piece back into 0 to 1. This holds for negative offsets too: -0.25 has the base
      // -1 and reads from 0.75.
      const float base = k - 1.0f;
      out.push_back({p0, p1, f0 - base, end - base});
      f0 = end;
      p0 = p1;
    }
  }
  return out;
}

Spans Slices(bool sliced, float borderLo, float borderHi, float rectPixels, float localSize, float ppu) {
  Spans out;
  if (!sliced || (borderLo <= 0 && borderHi <= 0) || localSize <= 0 || rectPixels <= 0) {
    out.push_back({0, 1, 0, 1});
    return out;
  }
  float lo = borderLo / ppu / localSize;
  float hi = borderHi / ppu / localSize;
  // Borders longer than the drawn size shrink in proportion until they just meet. Shares of 0.8
  // and 0.8 become 0.5 each, and the middle span has no length.
  if (lo + hi > 1.0f) {
    const float k = 1.0f / (lo + hi);
    lo *= k;
    hi *= k;
  }
  const float flo = borderLo / rectPixels;
  const float fhi = borderHi / rectPixels;
  out.push_back({0, lo, 0, flo});
  out.push_back({lo, 1 - hi, flo, 1 - fhi});
  out.push_back({1 - hi, 1, 1 - fhi, 1});
  return out;
}

// A quad whose edges run along the pixel axes (no rotation): drawn with the renderer's
// rectangle fills and blits, which the software renderer does far faster than triangles.
bool IsAxisAligned(const Vector2 p[4]) {
  // A hundredth of a pixel of slack, so rounding in the camera transform does not push an upright
  // quad onto the slower triangle path.
  constexpr float kEps = 0.01f;
  auto same = [](float a, float b) { return std::fabs(a - b) < kEps; };
  const bool aligned = same(p[0].y, p[1].y) && same(p[2].y, p[3].y) && same(p[0].x, p[3].x) && same(p[1].x, p[2].x);
  return aligned && std::isfinite(p[0].x + p[0].y + p[2].x + p[2].y);
}

// Accepts any two opposite corners. World and UI rectangles run upwards while pixel rows run
// downwards, so the corners often arrive in the reverse order, and the size must not come out
// negative.
SDL_FRect RectBetween(Vector2 a, Vector2 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// The stream callbacks find their byte vector in hidden.unknown.data1, which EncodePng sets before
// the stream is used.
Sint64 VectorSize(SDL_RWops* rw) {
  return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1)->size());
}
// Nothing moves: the answer is the current length, which is where the next write lands.
Sint64 VectorSeek(SDL_RWops* rw, Sint64, int) { return VectorSize(rw); }
// The stream is only for writing, so a read reports no objects.
size_t VectorRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
// Appends at the end and answers in objects, not bytes, as SDL expects from a write callback.
size_t VectorWrite(SDL_RWops* rw, const void* data, size_t size, size_t num) {
  auto* v = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
  const auto* bytes = static_cast<const uint8_t*>(data);
  v->insert(v->end(), bytes, bytes + size * num);
  return num;
}
// Frees only the stream structure; the vector belongs to EncodePng, which returns it.
int VectorClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

}  // namespace

// software_ switches on the scaled copies in Blit. If SDL cannot describe the renderer, it counts
// as not software.
SdlPainter::SdlPainter(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Has to run while the SDL renderer still exists, because the textures were made by it.
SdlPainter::~SdlPainter() {
  for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
  for (Scaled& s : scaled_) SDL_DestroyTexture(s.texture);
}

// Finds or uploads the SDL copy of a picture, keyed by its id and renewed when its version
// changes. Read info only when the returned texture is not null: a failed creation erases the
// entry that info points to.
SDL_Texture* SdlPainter::TextureFor(const std::shared_ptr<Texture>& tex, const CachedTexture** info) {
  if (!tex || tex->Width() == 0 || tex->Height() == 0) return nullptr;
  CachedTexture& slot = textures_[tex->Id()];
  if (info) *info = &slot;
  if (slot.texture && slot.version == tex->Version()) return slot.texture;
  if (!slot.texture) {
    slot.texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, tex->Width(), tex->Height());
    if (!slot.texture) {
      Log::Error(std::string("A picture could not be uploaded: ") + SDL_GetError());
      textures_.erase(tex->Id());
      return nullptr;
    }
    // Blending is the starting mode; Blit chooses again for each draw.
    SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
  }
  // Uploaded in the layout of a window's surface, which the software renderer blits fastest.
  upload_.resize(tex->Pixels().size());
  if (SDL_ConvertPixels(tex->Width(), tex->Height(), SDL_PIXELFORMAT_RGBA32, tex->Pixels().data(), tex->Width() * 4,
                        SDL_PIXELFORMAT_ARGB8888, upload_.data(), tex->Width() * 4) == 0) {
    SDL_UpdateTexture(slot.texture, nullptr, upload_.data(), tex->Width() * 4);
  }
  // A picture of one colour (placeholder art) is drawn as a filled rectangle.
  const auto& px = tex->Pixels();
  // Alpha is each fourth byte, at 3, 7, 11 and so on, and the scan stops at the first one below
  // 255. Blit copies an opaque picture without blending when the tint is opaque as well.
  slot.opaque = true;
  for (size_t i = 3; slot.opaque && i < px.size(); i += 4) slot.opaque = px[i] == 255;
  // Compares each later pixel with the first; a picture without one full pixel is not uniform.
  slot.uniform = px.size() >= 4;
  for (size_t i = 4; slot.uniform && i + 3 < px.size(); i += 4) {
    slot.uniform = px[i] == px[0] && px[i + 1] == px[1] && px[i + 2] == px[2] && px[i + 3] == px[3];
  }
  // Kept as 0 to 1 floats, so it can be multiplied by a tint before it is turned into bytes.
  if (slot.uniform) slot.colour = {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
  slot.version = tex->Version();
  // A weak reference: the cache does not keep a picture alive, and Paint can tell when its owner
  // is gone.
  slot.owner = tex;
  return slot.texture;
}

// Screen y counts up from the bottom and pixel y down from the top: on a target 720 high, screen y
// 100 becomes pixel y 620.
Vector2 SdlPainter::ToPixel(const CameraView& view, Vector2 world) const {
  const Vector3 s = view.WorldToScreenPoint({world.x, world.y, 0.0f});
  return {s.x, static_cast<float>(height_) - s.y};
}

// Scales first and flips after. A list recorded 1280 wide and painted 640 wide has uiScaleX_ 0.5,
// so x 200 lands on pixel 100.
Vector2 SdlPainter::UiToPixel(Vector2 screen) const {
  return {screen.x * uiScaleX_, static_cast<float>(height_) - screen.y * uiScaleY_};
}

void SdlPainter::Paint(const DrawList& list, int width, int height) {
  // Set before anything is drawn, since ToPixel, UiToPixel and Blit's clipping read these members.
  width_ = width;
  height_ = height;
  // UI was laid out for the recorded screen; a target of another size stretches it.
  uiScaleX_ = list.screenWidth > 0 ? static_cast<float>(width) / static_cast<float>(list.screenWidth) : 1.0f;
  uiScaleY_ = list.screenHeight > 0 ? static_cast<float>(height) / static_cast<float>(list.screenHeight) : 1.0f;
  // The first camera's background clears the whole target for all cameras; a list without cameras
  // gets a dark grey.
  const Color bg = list.cameras.empty() ? Color{0.1f, 0.1f, 0.12f, 1} : list.cameras.front().background;
  const SDL_Color b = ToSdl(bg);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  // The alpha is fixed at 255, so the picture starts opaque whatever alpha the background has.
  SDL_SetRenderDrawColor(renderer_, b.r, b.g, b.b, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawCommand& c : list.commands) {
    // UI kinds are taken out ahead of the camera check because they use no camera view, so their
    // camera index does not matter.
    if (c.kind == DrawKind::UiImage) {
      DrawUiImage(c);
      continue;
    }
    if (c.kind == DrawKind::UiText) {
      DrawUiText(c);
      continue;
    }
    // A command whose camera is not in the list has no view to be placed with and is skipped.
    if (c.camera < 0 || static_cast<size_t>(c.camera) >= list.cameras.size()) continue;
    // A copy, so the target's pixel size can replace the recorded one without changing the list.
    CameraView view = list.cameras[static_cast<size_t>(c.camera)];
    view.pixelWidth = width;
    view.pixelHeight = height;
    switch (c.kind) {
      case DrawKind::Sprite:
        DrawSprite(c, view);
        break;
      case DrawKind::Shape:
        DrawShape(c, view);
        break;
      case DrawKind::Line:
      case DrawKind::Trail:
        DrawLine(c, view);
        break;
      case DrawKind::Mesh:
        DrawMesh(c, view);
        break;
      case DrawKind::Text:
        // The line height is in world units here: 0.5 at 100 pixels per unit asks for text 50
        // pixels high.
        DrawText(c.text, c.bold, c.richText, Effective(c), c.fontPath, c.lineHeight * view.PixelsPerUnit(),
                 ToPixel(view, Vector2(c.position)), c.anchor);
        break;
      case DrawKind::UiImage:
      case DrawKind::UiText:
        break;  // painted above
    }
  }
  text_.EndFrame();
  // Drops the scaled copies that this frame did not use and clears the mark on the others for the
  // next one. Running backwards keeps erase from shifting entries that are still to be visited.
  for (size_t i = scaled_.size(); i-- > 0;) {
    if (!scaled_[i].used) {
      SDL_DestroyTexture(scaled_[i].texture);
      scaled_.erase(scaled_.begin() + static_cast<long>(i));
    } else {
      scaled_[i].used = false;
    }
  }
  // Textures whose owners are gone are dropped, so the cache does not grow for ever.
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

// Leaves the renderer in blend mode, which later drawing such as DrawShape's outline counts on.
void SdlPainter::FillRect(const SDL_FRect& rect, const SDL_Color& col) {
  if (col.a == 0) return;
  // Opaque fills need no blending: the renderer then fills whole rows at once.
  SDL_SetRenderDrawBlendMode(renderer_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, col.r, col.g, col.b, col.a);
  SDL_RenderFillRectF(renderer_, &rect);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Returns a copy of part of a picture at exactly w by h pixels, or null, in which case Blit scales
// the original as it draws. Source rectangle, target size and picture version must all match for a
// cached copy to be used again.
SDL_Texture* SdlPainter::PreScaled(const Texture& picture, const SDL_Rect& src, int w, int h) {
  for (Scaled& s : scaled_) {
    if (s.id == picture.Id() && s.version == picture.Version() && s.srcX == src.x && s.srcY == src.y &&
        s.srcW == src.w && s.srcH == src.h && s.w == w && s.h == h) {
      s.used = true;
      return s.texture;
    }
  }
  // A full cache refuses new sizes and does not evict here; the sweep at the end of Paint makes
  // room.
  if (scaled_.size() >= kMaxScaled) return nullptr;
  // Wraps the picture's own memory without copying it. SDL takes a mutable pointer, but this
  // surface is only read, so the cast changes nothing in the picture.
  SDL_Surface* from =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.Pixels().data()), picture.Width(),
                                         picture.Height(), 32, picture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* made = nullptr;
  if (from && to) {
    // Without this the pixels would be blended onto the empty surface and their alpha would not
    // arrive unchanged.
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_Rect whole{0, 0, w, h};
    if (SDL_BlitScaled(from, &src, to, &whole) == 0) made = SDL_CreateTextureFromSurface(renderer_, to);
  }
  // SDL accepts null here, so one pair of calls serves success and failure alike.
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  if (!made) return nullptr;
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  // Marked as used at once, or the sweep at the end of this same Paint would throw it away.
  scaled_.push_back({picture.Id(), picture.Version(), src.x, src.y, src.w, src.h, w, h, made, true});
  return made;
}

// Draws the texture rectangle sx0, sy0 to sx1, sy1, counted from the top left, into dst on the
// target. An empty source or target draws nothing.
void SdlPainter::Blit(SDL_Texture* tex, const Texture& picture, const CachedTexture& info, const SDL_Color& col,
                      float sx0, float sy0, float sx1, float sy1, const SDL_FRect& dst) {
  if (dst.w <= 0.0f || dst.h <= 0.0f || sx1 <= sx0 || sy1 <= sy0) return;
  // The software renderer blends a scaled picture pixel by pixel at several times the cost
  // of an unscaled one: a large see-through picture is scaled once and kept while its
  // size on screen holds.
  const int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
  bool prescaled = false;
  const SDL_Rect whole{static_cast<int>(sx0), static_cast<int>(sy0), static_cast<int>(sx1 - sx0),
                       static_cast<int>(sy1 - sy0)};
  // A scaled copy pays only when the software renderer would have to blend and scale. The area is
  // computed in 64 bits so that a huge target size cannot overflow before it meets the limits.
  if (software_ && !(info.opaque && col.a == 255) && (w != whole.w || h != whole.h) &&
      static_cast<int64_t>(w) * h >= kPreScaleMinPixels && static_cast<int64_t>(w) * h <= kPreScaleMaxPixels) {
    if (SDL_Texture* scaled = PreScaled(picture, whole, w, h)) {
      prescaled = true;
      tex = scaled;
      // From here on the source is the scaled copy, so its coordinates run over the full w by h.
      sx0 = 0;
      sy0 = 0;
      sx1 = static_cast<float>(w);
      sy1 = static_cast<float>(h);
    }
  }
  // Only the part on the target: the software renderer scales a blit that crosses the
  // target's edge through a temporary picture of the whole size.
  const float vx0 = std::max(dst.x, 0.0f), vy0 = std::max(dst.y, 0.0f);
  const float vx1 = std::min(dst.x + dst.w, static_cast<float>(width_));
  const float vy1 = std::min(dst.y + dst.h, static_cast<float>(height_));
  if (vx1 <= vx0 || vy1 <= vy0) return;
  // Texture pixels per target pixel. A source 100 wide drawn 200 wide at x = -50 has kx 0.5; the
  // visible part starts 50 pixels in, so left becomes 25.
  const float kx = (sx1 - sx0) / dst.w, ky = (sy1 - sy0) / dst.h;
  constexpr float kEps = 1e-3f;
  // Rounds outwards to whole texture pixels. The small epsilon stops an edge such as 10.0004 from
  // pulling in one more row or column from the neighbouring picture.
  const int left = static_cast<int>(std::floor(sx0 + (vx0 - dst.x) * kx + kEps));
  const int top = static_cast<int>(std::floor(sy0 + (vy0 - dst.y) * ky + kEps));
  const int right = static_cast<int>(std::ceil(sx0 + (vx1 - dst.x) * kx - kEps));
  const int bottom = static_cast<int>(std::ceil(sy0 + (vy1 - dst.y) * ky - kEps));
  if (right <= left || bottom <= top) return;
  const SDL_Rect src{left, top, right - left, bottom - top};
  const SDL_FRect visible{vx0, vy0, vx1 - vx0, vy1 - vy0};
  // The texture is shared between commands and remembers the last tint, so colour and alpha are
  // set before each copy.
  SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
  SDL_SetTextureAlphaMod(tex, col.a);
  // An opaque picture drawn opaque is copied, not blended.
  SDL_SetTextureBlendMode(tex, info.opaque && col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  // A picture scaled beforehand is copied pixel for pixel.
  const SDL_FRect at =
      prescaled ? SDL_FRect{std::round(dst.x) + static_cast<float>(left), std::round(dst.y) + static_cast<float>(top),
                            static_cast<float>(src.w), static_cast<float>(src.h)}
                : visible;
  SDL_RenderCopyF(renderer_, tex, &src, &at);
}

// Picks the cheapest of three ways: a fill for an upright picture of one colour, blits for an
// upright picture seen the right way round, and textured triangles for the rest. The command must
// carry a sprite.
void SdlPainter::DrawSprite(const DrawCommand& c, const CameraView& view) {
  const Sprite& sp = *c.sprite;
  const CachedTexture* info = nullptr;
  SDL_Texture* tex = TextureFor(sp.GetTexture(), &info);
  if (!tex) return;
  const Color tint = Effective(c);
  const SDL_Color col = ToSdl(tint);
  if (col.a == 0) return;
  Vector2 px[4];
  for (int i = 0; i < 4; ++i) px[i] = ToPixel(view, c.corners[i]);
  const bool aligned = IsAxisAligned(px);
  // Flips, slices and offsets cannot be seen in a single colour, so one fill of the whole quad is
  // enough.
  if (aligned && info->uniform) {
    FillRect(RectBetween(px[0], px[2]), ToSdl(tint * info->colour));
    return;
  }
  const bool sliced = c.drawMode == SpriteDrawMode::Sliced;
  const SpriteBorder& br = sp.Border();
  const Vector2 offset = c.material ? c.material->MainTextureOffset() : Vector2{};
  const Spans su = Wrap(Slices(sliced, br.left, br.right, sp.RectWidth(), c.size.x, sp.PixelsPerUnit()), offset.x);
  const Spans sv = Wrap(Slices(sliced, br.bottom, br.top, sp.RectHeight(), c.size.y, sp.PixelsPerUnit()), offset.y);
  const float tw = static_cast<float>(sp.GetTexture()->Width());
  const float th = static_cast<float>(sp.GetTexture()->Height());
  // Upright and unflipped on screen, with whole texture pixels: blits.
  const bool mirrored = (px[1].x < px[0].x) != c.flipX || (px[3].y > px[0].y) != c.flipY;
  if (aligned && !mirrored && offset == Vector2{}) {
    for (const Span& a : su) {
      for (const Span& b : sv) {
        // Flipping mirrors the fractions and swaps their ends to keep them ascending: 0 to 0.25
        // becomes 0.75 to 1.
        const float fu0 = c.flipX ? 1.0f - a.f1 : a.f0;
        const float fu1 = c.flipX ? 1.0f - a.f0 : a.f1;
        const float fv0 = c.flipY ? 1.0f - b.f1 : b.f0;
        const float fv1 = c.flipY ? 1.0f - b.f0 : b.f1;
        const float x0 = sp.RectX() + fu0 * sp.RectWidth();
        const float x1 = sp.RectX() + fu1 * sp.RectWidth();
        // The sprite rect is measured from the bottom of the texture, Blit's source from the top.
        // In a texture 64 high, a rect at y 0 with height 16 covers rows 48 to 64.
        const float top = th - (sp.RectY() + fv1 * sp.RectHeight());
        const float bottom = th - (sp.RectY() + fv0 * sp.RectHeight());
        Blit(tex, *sp.GetTexture(), *info, col, std::round(x0), std::round(top), std::round(x1), std::round(bottom),
             RectBetween(Bilinear(px, a.p0, b.p0), Bilinear(px, a.p1, b.p1)));
      }
    }
    return;
  }
  // The buffers are members so that their memory is reused between calls; each user clears them
  // first.
  std::vector<SDL_Vertex>& verts = verts_;
  std::vector<int>& idx = indices_;
  verts.clear();
  idx.clear();
  for (const Span& a : su) {
    for (const Span& b : sv) {
      // Indices count from the start of the shared buffer, so each piece adds the number of
      // vertices before it.
      const int base = static_cast<int>(verts.size());
      const float ss[4] = {a.p0, a.p1, a.p1, a.p0};
      const float tt[4] = {b.p0, b.p0, b.p1, b.p1};
      float fu[4] = {a.f0, a.f1, a.f1, a.f0};
      float fv[4] = {b.f0, b.f0, b.f1, b.f1};
      for (int i = 0; i < 4; ++i) {
        if (c.flipX) fu[i] = 1.0f - fu[i];
        if (c.flipY) fv[i] = 1.0f - fv[i];
        const Vector2 p = Bilinear(px, ss[i], tt[i]);
        const float u = (sp.RectX() + fu[i] * sp.RectWidth()) / tw;
        // Turned over for the same reason as the blit rows: SDL's v runs down from the top of the
        // texture.
        const float v = 1.0f - (sp.RectY() + fv[i] * sp.RectHeight()) / th;
        verts.push_back({{p.x, p.y}, col, {u, v}});
      }
      // Two triangles that share the diagonal from corner 0 to corner 2.
      for (int i : {0, 1, 2, 0, 2, 3}) idx.push_back(base + i);
    }
  }
  SDL_RenderGeometry(renderer_, tex, verts.data(), static_cast<int>(verts.size()), idx.data(),
                     static_cast<int>(idx.size()));
}

void SdlPainter::DrawShape(const DrawCommand& c, const CameraView& view) {
  Vector2 px[4];
  for (int i = 0; i < 4; ++i) px[i] = ToPixel(view, c.corners[i]);
  Color fill = Effective(c);
  // Squeezes each channel from 0..1 into 0.1..0.8. White becomes 0.8 and its outline 0.32, so the
  // edge and the near-black label stand out even on a white shape.
  fill = {fill.r * 0.7f + 0.1f, fill.g * 0.7f + 0.1f, fill.b * 0.7f + 0.1f, fill.a};
  const SDL_Color f = ToSdl(fill);
  if (f.a == 0) return;
  if (IsAxisAligned(px)) {
    FillRect(RectBetween(px[0], px[2]), f);
  } else {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{px[i].x, px[i].y}, f, {0, 0}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
  }
  const SDL_Color edge = ToSdl({fill.r * 0.4f, fill.g * 0.4f, fill.b * 0.4f, fill.a});
  SDL_SetRenderDrawColor(renderer_, edge.r, edge.g, edge.b, edge.a);
  SDL_FPoint outline[5];
  // The fifth point is the first again (4 % 4 = 0), which closes the outline.
  for (int i = 0; i < 5; ++i) outline[i] = {px[i % 4].x, px[i % 4].y};
  SDL_RenderDrawLinesF(renderer_, outline, 5);
  const std::string_view label = ShortName(c.Label());
  if (label.empty()) return;
  // Measured between the middles of two opposite edges. A box 40 pixels high gets a 10 pixel
  // label, one of 100 pixels is held at 18 and one of 20 is raised to 8.
  const float boxHeight = std::fabs(Bilinear(px, 0.5f, 1).y - Bilinear(px, 0.5f, 0).y);
  const float textHeight = std::clamp(boxHeight * 0.25f, 8.0f, 18.0f);
  const Vector2 centre = Bilinear(px, 0.5f, 0.5f);
  DrawText(label, false, false, {0.05f, 0.05f, 0.05f, fill.a}, LabelFont(), textHeight, centre,
           TextAnchor::MiddleCenter);
}

// Builds a separate quad for each segment, with no extra piece at the joints. Colour and width are
// interpolated along the line.
void SdlPainter::DrawLine(const DrawCommand& c, const CameraView& view) {
  const size_t n = c.points.size();
  if (n < 2) return;
  const float ppu = view.PixelsPerUnit();
  std::vector<SDL_Vertex>& verts = verts_;
  std::vector<int>& idx = indices_;
  verts.clear();
  idx.clear();
  Color start = c.color;
  Color end = c.endColor;
  if (c.material) {
    start = start * c.material->GetColor();
    end = end * c.material->GetColor();
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    const Vector2 a = ToPixel(view, Vector2(c.points[i]));
    const Vector2 b = ToPixel(view, Vector2(c.points[i + 1]));
    const Vector2 dir = (b - a).Normalized();
    // Two points on the same pixel position give no direction to widen across, so the segment is
    // left out.
    if (dir.SqrMagnitude() == 0.0f) continue;
    const Vector2 normal{-dir.y, dir.x};
    // Progress goes by point number, not by length: with 5 points the second segment runs from
    // 0.25 to 0.5 however long it is.
    const float ta = static_cast<float>(i) / static_cast<float>(n - 1);
    const float tb = static_cast<float>(i + 1) / static_cast<float>(n - 1);
    // Half the width goes to each side. Width 0.1 at 100 pixels per unit gives 5, and a thinner
    // line is held at 1 pixel in all so it does not vanish when zoomed out.
    const float wa = std::max(1.0f, Mathf::LerpUnclamped(c.startWidth, c.endWidth, ta) * ppu) * 0.5f;
    const float wb = std::max(1.0f, Mathf::LerpUnclamped(c.startWidth, c.endWidth, tb) * ppu) * 0.5f;
    const SDL_Color ca = ToSdl(Color::Lerp(start, end, ta));
    const SDL_Color cb = ToSdl(Color::Lerp(start, end, tb));
    const int base = static_cast<int>(verts.size());
    const Vector2 p0 = a + normal * wa, p1 = a - normal * wa, p2 = b - normal * wb, p3 = b + normal * wb;
    verts.push_back({{p0.x, p0.y}, ca, {0, 0}});
    verts.push_back({{p1.x, p1.y}, ca, {0, 0}});
    verts.push_back({{p2.x, p2.y}, cb, {0, 0}});
    verts.push_back({{p3.x, p3.y}, cb, {0, 0}});
    for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
  }
  // Nothing is left to draw when all points fall on one spot.
  if (!idx.empty()) {
    SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), idx.data(),
                       static_cast<int>(idx.size()));
  }
}

void SdlPainter::DrawMesh(const DrawCommand& c, const CameraView& view) {
  if (c.triangles.empty()) return;
  const SDL_Color col = ToSdl(Effective(c));
  std::vector<SDL_Vertex>& verts = verts_;
  verts.clear();
  for (const auto& p : c.points) {
    const Vector2 px = ToPixel(view, Vector2(p));
    // One vertex per point in the same order, so the command's triangle indices can be used as
    // they are.
    verts.push_back({{px.x, px.y}, col, {0, 0}});
  }
  // A single bad index drops the whole mesh before SDL gets to read a vertex that does not exist.
  for (int i : c.triangles) {
    if (i < 0 || static_cast<size_t>(i) >= verts.size()) return;  // checked at record time too
  }
  SDL_RenderGeometry(renderer_, nullptr, verts.data(), static_cast<int>(verts.size()), c.triangles.data(),
                     static_cast<int>(c.triangles.size()));
}

void SdlPainter::DrawUiImage(const DrawCommand& c) {
  const float amount = Mathf::Clamp01(c.fill.amount);
  if (amount <= 0.0f) return;
  const Sprite* sp = c.sprite.get();
  const CachedTexture* info = nullptr;
  // Null stands for no sprite, a missing picture or a failed upload; the image is then drawn in
  // its plain colour.
  SDL_Texture* tex = sp && sp->HasPicture() ? TextureFor(sp->GetTexture(), &info) : nullptr;
  const SDL_Color col = ToSdl(c.color);
  // Corner 0 is the lower left and corner 2 the upper right, in pixels of the recorded screen.
  const Vector2 lo = c.corners[0];
  const Vector2 size = c.corners[2] - c.corners[0];
  if (!c.fill.radial && col.a > 0) {
    // A bar: a filled rectangle or a blit.
    const float x0 = c.fill.fromRight ? 1.0f - amount : 0.0f;
    // With amount 0.25 a bar covers 0 to 0.25, or 0.75 to 1 when it fills from the right.
    const float x1 = c.fill.fromRight ? 1.0f : amount;
    const SDL_FRect dst =
        RectBetween(UiToPixel({lo.x + x0 * size.x, lo.y}), UiToPixel({lo.x + x1 * size.x, lo.y + size.y}));
    if (!tex || info->uniform) {
      FillRect(dst, tex ? ToSdl(c.color * info->colour) : col);
    } else {
      const float th = static_cast<float>(sp->GetTexture()->Height());
      // The picture is cut by the same fractions as the rectangle, so a bar uncovers its picture
      // instead of squeezing it.
      const float sx0 = sp->RectX() + x0 * sp->RectWidth();
      const float sx1 = sp->RectX() + x1 * sp->RectWidth();
      const float top = th - (sp->RectY() + sp->RectHeight());
      Blit(tex, *sp->GetTexture(), *info, col, std::round(sx0), std::round(top), std::round(sx1),
           std::round(top + sp->RectHeight()), dst);
    }
    DrawMissingPictureName(c, sp, lo, size);
    return;
  }
  // A point given as fractions of the rectangle (0..1 from the lower left), with the
  // matching place on the picture.
  auto vertex = [&](float fx, float fy) {
    const Vector2 p = UiToPixel({lo.x + fx * size.x, lo.y + fy * size.y});
    SDL_FPoint uv{0, 0};
    if (tex) {
      const float tw = static_cast<float>(sp->GetTexture()->Width());
      const float th = static_cast<float>(sp->GetTexture()->Height());
      uv = {(sp->RectX() + fx * sp->RectWidth()) / tw, 1.0f - (sp->RectY() + fy * sp->RectHeight()) / th};
    }
    return SDL_Vertex{{p.x, p.y}, col, uv};
  };
  std::vector<SDL_Vertex>& verts = verts_;
  std::vector<int>& idx = indices_;
  verts.clear();
  idx.clear();
  if (!c.fill.radial) {
    const float x0 = c.fill.fromRight ? 1.0f - amount : 0.0f;
    const float x1 = c.fill.fromRight ? 1.0f : amount;
    verts.insert(verts.end(), {vertex(x0, 0), vertex(x1, 0), vertex(x1, 1), vertex(x0, 1)});
    idx.insert(idx.end(), {0, 1, 2, 0, 2, 3});
  } else {
    // A fan from the centre to the rectangle's edge. Between corners the edge is straight,
    // so the sweep's two ends and the corners it passes are all the points it needs.
    const float sweep = amount * 360.0f;
    const float dir = c.fill.clockwise ? -1.0f : 1.0f;
    // Angles from the start of the sweep, in the direction of filling: its two ends, then up to
    // four corners.
    float offsets[6] = {0.0f, sweep};
    int count = 2;
    // These are the corners of the unit square that vertex() works in, so they hold for a
    // rectangle of any proportions.
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
      // The second fmod brings negative remainders into 0 to 360. Filling clockwise from 90
      // degrees, corner 45 is at 45 and corner 135 is at 315, so a quarter sweep passes only the
      // first.
      const float off = std::fmod(std::fmod(dir * (corner - c.fill.startDegrees), 360.0f) + 360.0f, 360.0f);
      // Strict on both sides, so a corner that coincides with an end of the sweep is not added
      // twice.
      if (off > 0.0f && off < sweep) offsets[count++] = off;
    }
    // Six at most: an insertion sort.
    for (int i = 1; i < count; ++i) {
      for (int j = i; j > 0 && offsets[j] < offsets[j - 1]; --j) std::swap(offsets[j], offsets[j - 1]);
    }
    verts.push_back(vertex(0.5f, 0.5f));
    for (int k = 0; k < count; ++k) {
      const float off = offsets[k];
      const float rad = (c.fill.startDegrees + dir * off) * Mathf::Deg2Rad;
      const float cx = std::cos(rad), sy = std::sin(rad);
      // Stretches the direction until its longer part reaches the edge, half a side from the
      // centre. At 45 degrees both parts are about 0.707, t is about 0.707 and the point is the
      // corner (1, 1).
      const float t = 0.5f / std::max(std::fabs(cx), std::fabs(sy));
      verts.push_back(vertex(0.5f + cx * t, 0.5f + sy * t));
    }
    // Vertex 0 is the centre, and each pair of neighbouring edge points closes one triangle with
    // it.
    for (int i = 1; i + 1 < static_cast<int>(verts.size()); ++i) {
      for (int k : {0, i, i + 1}) idx.push_back(k);
    }
  }
  SDL_RenderGeometry(renderer_, tex, verts.data(), static_cast<int>(verts.size()), idx.data(),
                     static_cast<int>(idx.size()));
  DrawMissingPictureName(c, sp, lo, size);
}

// Does nothing for an image without a sprite, which is meant to be a plain rectangle, or for a
// sprite that has its picture.
void SdlPainter::DrawMissingPictureName(const DrawCommand& c, const Sprite* sp, Vector2 lo, Vector2 size) {
  // A picture that is missing: its name over the plain rectangle, as for world shapes.
  if (sp && !sp->HasPicture()) {
    const std::string_view label = ShortName(sp->Name());
    if (label.empty()) return;
    const float textHeight = std::clamp(std::fabs(size.y * uiScaleY_) * 0.3f, 8.0f, 18.0f);
    // Dark ink on a light colour and light ink on a dark one. The limit is an average channel of
    // 0.5: grey 0.6 adds up to 1.8 and gets dark ink.
    const Color ink = (c.color.r + c.color.g + c.color.b) > 1.5f ? Color{0.05f, 0.05f, 0.05f, c.color.a}
                                                                 : Color{0.95f, 0.95f, 0.95f, c.color.a};
    DrawText(label, false, false, ink, LabelFont(), textHeight, UiToPixel(lo + size * 0.5f), TextAnchor::MiddleCenter);
  }
}

// The font size follows the vertical scale alone, so text keeps its proportions on a target of
// another shape.
void SdlPainter::DrawUiText(const DrawCommand& c) {
  DrawText(c.text, c.bold, c.richText, c.color, c.fontPath, c.lineHeight * uiScaleY_, UiToPixel(Vector2(c.position)),
           c.anchor);
}

// Looked up once. A flag records this instead of a test for an empty path, so a lookup that found
// nothing is not repeated for each label.
const std::string& SdlPainter::LabelFont() {
  if (!labelFontKnown_) {
    labelFont_ = Fonts::PathFor(0);
    labelFontKnown_ = true;
  }
  return labelFont_;
}

// "Icons/Coin" gives "Coin", a name without a slash is returned whole and one that ends in a slash
// gives nothing. The result points into name, which must outlive it.
std::string_view SdlPainter::ShortName(const std::string& name) {
  std::string_view label = name;
  if (auto slash = label.find_last_of('/'); slash != std::string_view::npos) label.remove_prefix(slash + 1);
  return label;
}

// Asks the cache with the same font size and flags as DrawText, so the measured size is that of
// the drawn block.
Vector2 SdlPainter::MeasureText(std::string_view text, const std::string& fontPath, float pixelHeight, bool bold,
                                bool rich) {
  // Written as a negated comparison so that a height that is not a number is turned away too.
  if (text.empty() || fontPath.empty() || !(pixelHeight >= 2.0f)) return {};
  const TextCache::Block* block = text_.Get(text, fontPath, FontPixels(pixelHeight), bold, rich);
  if (!block) return {};
  return {static_cast<float>(block->width), static_cast<float>(block->height)};
}

void SdlPainter::DrawText(std::string_view text, bool bold, bool rich, const Color& colour, const std::string& fontPath,
                          float pixelHeight, Vector2 anchorPixel, TextAnchor anchor) {
  if (text.empty() || fontPath.empty() || !(pixelHeight >= 2.0f)) return;
  const TextCache::Block* block = text_.Get(text, fontPath, FontPixels(pixelHeight), bold, rich);
  if (!block) return;
  const int ai = static_cast<int>(anchor);
  // Anchors count in rows of three. Value 5 gives fx 1 and fy 0.5, so the block ends at the anchor
  // point and is centred on it vertically.
  const float fx = static_cast<float>(ai % 3) * 0.5f;
  const float fy = static_cast<float>(ai / 3) * 0.5f;
  const float left = anchorPixel.x - fx * static_cast<float>(block->width);
  const float top = anchorPixel.y - fy * static_cast<float>(block->height);
  for (const TextCache::Piece& p : block->pieces) {
    // A piece that has its own colour ignores the caller's, alpha included.
    const SDL_Color col = ToSdl(p.ownColour ? p.colour : colour);
    SDL_SetTextureColorMod(p.texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(p.texture, col.a);
    const SDL_FRect dst{left + fx * static_cast<float>(block->width - p.lineWidth) + static_cast<float>(p.x),
                        top + static_cast<float>(p.y), static_cast<float>(p.w), static_cast<float>(p.h)};
    SDL_RenderCopyF(renderer_, p.texture, nullptr, &dst);
  }
}

std::vector<uint8_t> SdlPainter::EncodePng(SDL_Surface* surface) {
  std::vector<uint8_t> bytes;
  if (!surface) return bytes;
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return bytes;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = VectorSize;
  rw->seek = VectorSeek;
  rw->read = VectorRead;
  rw->write = VectorWrite;
  rw->close = VectorClose;
  // The stream writes straight into the local vector, so it must be closed before this function
  // returns.
  rw->hidden.unknown.data1 = &bytes;
  // The last argument makes SDL_image close the stream, which runs VectorClose, so it is not freed
  // here.
  if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
    Log::Error(std::string("PNG encoding failed: ") + IMG_GetError());
    // Drops what was written before the error, so bytes in the result mean a complete picture.
    bytes.clear();
  }
  return bytes;
}

std::vector<uint8_t> SdlPainter::EncodePng(const Texture& texture) {
  if (texture.Width() == 0 || texture.Height() == 0) return {};
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(texture.Pixels().data()), texture.Width(),
                                         texture.Height(), 32, texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  // The surface only borrows the texture's pixels, so freeing it afterwards leaves them alone. A
  // null surface comes back as an empty result.
  auto bytes = EncodePng(s);
  SDL_FreeSurface(s);
  return bytes;
}

// Paints on a fresh off-screen canvas, so no cache of another painter is touched and each call
// uploads its pictures again.
bool SdlPainter::RenderToPng(const DrawList& list, int width, int height, const std::string& path) {
  OffscreenPainter canvas(width, height);
  if (!canvas.Ok()) return false;
  canvas.Paint(list);
  auto bytes = canvas.Png();
  if (bytes.empty()) return false;
  std::error_code ec;
  const auto parent = std::filesystem::path(path).parent_path();
  // A bare file name has no parent to create. The error code keeps this call from throwing; the
  // returned answer is that of the write.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  return AtomicFile::Write(path, bytes);
}

}  // namespace engine
