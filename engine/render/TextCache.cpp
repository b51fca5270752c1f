/*
 * Renders text into SDL textures and keeps them for as long as the text is asked for. Get builds a
 * key from font, size, style and text, and on a miss runs Build, which parses the text into runs
 * and uploads a texture per run, then MakeRoom, then stores the block. Get stamps blocks with the
 * current frame number, and EndFrame frees those without that stamp before moving the number on.
 * The byte count in stats_ also drives eviction, so Get and Free must keep it in step with
 * blocks_.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {
// Marks the runs that take the label's colour; markup colours are never negative.
const Color kLabelColour{-1, -1, -1, -1};
// Testing red is enough, because names and hex digits both give components of 0 or more.
bool IsLabelColour(const Color& c) { return c.r < 0.0f; }
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error(std::string("Fonts are unavailable: ") + TTF_GetError());
}

TextCache::~TextCache() {
  // Textures and fonts go before TTF_Quit, and the SDL renderer must still exist here, since the
  // textures belong to it.
  for (auto& [key, block] : blocks_) Free(block);
  for (auto& [key, f] : fonts_) {
    if (f) TTF_CloseFont(f);
  }
  if (ttfReady_) TTF_Quit();
}

TTF_Font* TextCache::FontFor(const std::string& path, int pixelSize, bool bold) {
  if (!ttfReady_ || path.empty()) return nullptr;
  auto key = std::make_tuple(path, pixelSize, bold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  std::string file = path;
  bool synthesise = false;
  if (bold) {
    std::string b = Fonts::BoldVariant(path);
    if (b.empty()) {
      synthesise = true;
    } else {
      file = b;
    }
  }
  TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
  if (!font) {
    Log::Error("Font \"" + file + "\" could not be opened: " + TTF_GetError());
  } else if (synthesise) {
    TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  }
  // A null font is stored as well, so a file that will not open is tried and logged once per key.
  // Bold has its own key, so a synthesised style never touches the regular font's handle.
  fonts_[key] = font;
  return font;
}

int TextCache::LineSkip(const std::string& fontPath, int pixelSize) {
  TTF_Font* f = FontFor(fontPath, pixelSize, false);
  return f ? TTF_FontLineSkip(f) : 0;
}

const TextCache::Block* TextCache::Get(std::string_view text, const std::string& fontPath, int pixelSize, bool bold,
                                       bool rich) {
  if (text.empty() || fontPath.empty()) return nullptr;
  key_.clear();
  key_.append(fontPath);
  // The zero byte ends the path and the size and flags have a fixed length, so different requests
  // cannot run together into one key. Bold adds 1 and rich adds 2 to the flag byte.
  key_.push_back('\0');
  char head[sizeof pixelSize + 1];
  std::memcpy(head, &pixelSize, sizeof pixelSize);
  head[sizeof pixelSize] = static_cast<char>((bold ? 1 : 0) | (rich ? 2 : 0));
  key_.append(head, sizeof head);
  key_.append(text);
  if (auto it = blocks_.find(key_); it != blocks_.end()) {
    it->second.lastFrame = frame_;
    return it->second.pieces.empty() ? nullptr : &it->second;
  }
  Block block;
  Build(text, fontPath, pixelSize, bold, rich, block);
  // Runs before the new block is counted or stored: MakeRoom adds the bytes itself, and the new
  // block cannot be the one evicted.
  MakeRoom(block.bytes);
  block.lastFrame = frame_;
  stats_.bytes += block.bytes;
  // A block that drew nothing is kept too, so a failing text is not retried every frame.
  Block& kept = blocks_.emplace(key_, std::move(block)).first->second;
  stats_.blocks = blocks_.size();
  return kept.pieces.empty() ? nullptr : &kept;
}

bool TextCache::Build(std::string_view text, const std::string& fontPath, int pixelSize, bool bold, bool rich,
                      Block& out) {
  TTF_Font* regular = FontFor(fontPath, pixelSize, false);
  if (!regular) return false;
  const int lineSkip = TTF_FontLineSkip(regular);
  const auto runs = TextMesh::Parse(std::string(text), kLabelColour, bold, rich);
  int lines = 0;
  for (const auto& r : runs) lines = std::max(lines, r.line + 1);
  std::vector<int> pen(static_cast<size_t>(lines), 0);
  for (const auto& r : runs) {
    TTF_Font* f = FontFor(fontPath, pixelSize, r.bold);
    if (!f) continue;
    // Drawn in white so that a tint at draw time gives the exact colour. The label's colour is
    // therefore not part of the key.
    SDL_Surface* surf = TTF_RenderUTF8_Blended(f, r.text.c_str(), {255, 255, 255, 255});
    if (!surf) continue;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surf);
    if (tex) {
      ++stats_.texturesCreated;
      SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
      Piece p;
      p.texture = tex;
      p.x = pen[static_cast<size_t>(r.line)];
      p.line = r.line;
      p.y = r.line * lineSkip;
      p.w = surf->w;
      p.h = surf->h;
      p.ownColour = !IsLabelColour(r.color);
      p.colour = r.color;
      out.pieces.push_back(p);
      out.bytes += static_cast<size_t>(surf->w) * static_cast<size_t>(surf->h) * 4;
      pen[static_cast<size_t>(r.line)] += surf->w;
    } else {
      Log::Error(std::string("A text could not be uploaded: ") + SDL_GetError());
    }
    SDL_FreeSurface(surf);
  }
  // A line's width is known after its last run: runs 30 and 12 wide sit at x 0 and 30, and both
  // get lineWidth 42.
  for (Piece& p : out.pieces) p.lineWidth = pen[static_cast<size_t>(p.line)];
  out.width = pen.empty() ? 0 : *std::max_element(pen.begin(), pen.end());
  out.height = lines * lineSkip;
  return !out.pieces.empty();
}

void TextCache::Free(Block& block) {
  for (Piece& p : block.pieces) {
    SDL_DestroyTexture(p.texture);
    ++stats_.texturesFreed;
  }
  block.pieces.clear();
  // The count is unsigned, so the subtraction is capped to keep it from wrapping below zero.
  stats_.bytes -= std::min(stats_.bytes, block.bytes);
  block.bytes = 0;
}

void TextCache::MakeRoom(size_t bytes) {
  // Stopping below kMaxBlocks leaves a place for the block about to be added.
  while (!blocks_.empty() && (blocks_.size() >= kMaxBlocks || stats_.bytes + bytes > kMaxBytes)) {
    auto oldest = blocks_.begin();
    for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
      if (it->second.lastFrame < oldest->second.lastFrame) oldest = it;
    }
    Free(oldest->second);
    blocks_.erase(oldest);
  }
  stats_.blocks = blocks_.size();
}

void TextCache::EndFrame() {
  for (auto it = blocks_.begin(); it != blocks_.end();) {
    if (it->second.lastFrame != frame_) {
      Free(it->second);
      it = blocks_.erase(it);
    } else {
      ++it;
    }
  }
  stats_.blocks = blocks_.size();
  // Moves on after the sweep: a block last used in frame 7 survives the end of 7 and is freed at
  // the end of 8 if nobody asks for it.
  ++frame_;
}

}  // namespace engine
