#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/Color.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Text drawn into textures once and kept while it is shown: a block per font, pixel size,
// style and text, one texture per run of one look. A block not used during a frame is
// freed when the frame ends, and the cache never holds more than kMaxBlocks blocks or
// kMaxBytes of pixels (the least recently used go first), so a text that changes every
// frame costs one texture at a time.
class TextCache {
 public:
  static constexpr size_t kMaxBlocks = 1024;
  static constexpr size_t kMaxBytes = size_t{48} << 20;

  struct Piece {
    SDL_Texture* texture = nullptr;
    int x = 0;  // from the start of its line
    int y = 0;  // from the block's top edge
    int line = 0;
    int lineWidth = 0;  // of its line, to align the line within the block
    int w = 0;
    int h = 0;
    // A run without a colour of its own takes the label's colour.
    bool ownColour = false;
    Color colour;
  };
  struct Block {
    std::vector<Piece> pieces;
    int width = 0;
    int height = 0;
    size_t bytes = 0;
    uint64_t lastFrame = 0;
  };
  struct Stats {
    uint64_t texturesCreated = 0;
    uint64_t texturesFreed = 0;
    size_t blocks = 0;
    size_t bytes = 0;
  };

  explicit TextCache(SDL_Renderer* renderer);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The block of a text; null when it draws nothing (empty, no font, a failed render).
  // Valid until the next call.
  const Block* Get(std::string_view text, const std::string& fontPath, int pixelSize, bool bold, bool rich);
  // Frees the blocks this frame did not use.
  void EndFrame();
  const Stats& GetStats() const { return stats_; }
  // The line height of a font at a pixel size, 0 without the font.
  int LineSkip(const std::string& fontPath, int pixelSize);

 private:
  TTF_Font* FontFor(const std::string& path, int pixelSize, bool bold);
  bool Build(std::string_view text, const std::string& fontPath, int pixelSize, bool bold, bool rich, Block& out);
  void Free(Block& block);
  // Drops least recently used blocks until one of `bytes` more fits.
  void MakeRoom(size_t bytes);

  SDL_Renderer* renderer_;
  bool ttfReady_ = false;
  uint64_t frame_ = 1;
  Stats stats_;
  std::string key_;  // reused, so a lookup allocates nothing once it has grown
  std::unordered_map<std::string, Block> blocks_;
  std::map<std::tuple<std::string, int, bool>, TTF_Font*> fonts_;
};

}  // namespace engine
