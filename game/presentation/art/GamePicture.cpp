/*
 * Puts drawn pictures on the game's objects, either as a new child sized by what is visible in the
 * picture or by dressing an existing box. Where a picture is missing, the functions leave the
 * scene as it was, so the plain box or the fallback sprite goes on showing. Measured sizes and cut
 * sprites are kept in static maps for the whole run; these have no lock, so the calls belong on
 * one thread.
 */
#include "game/presentation/art/GamePicture.h"

#include <algorithm>
#include <map>
#include <utility>

namespace game::GameArt {

namespace {

// Pixels at or under this alpha count as see-through (soft edges, faint glows).
constexpr int kSeeThrough = 24;

}  // namespace

// Finds the smallest box round the pixels that count as visible and returns its size in world
// units, so see-through margins do not make a picture look smaller than asked. Without a texture
// it gives the sprite's full size.
engine::Vector2 OpaqueSize(const engine::Sprite& sprite) {
  const auto& texture = sprite.GetTexture();
  if (!texture) return sprite.WorldSize();
  // Pictures never change once loaded, so one scan per texture and rect is enough.
  static std::map<std::pair<uint64_t, int>, engine::Vector2> measured;
  const auto key =
      std::make_pair(texture->Id(), static_cast<int>(sprite.RectX()) * 65536 + static_cast<int>(sprite.RectY()));
  if (auto it = measured.find(key); it != measured.end()) return it->second;

  const int w = texture->Width();
  const int h = texture->Height();
  const int x0 = std::clamp(static_cast<int>(sprite.RectX()), 0, w);
  const int x1 = std::clamp(static_cast<int>(sprite.RectX() + sprite.RectWidth()), x0, w);
  // The rect counts from the lower left, the pixel rows from the top.
  const int y1 = std::clamp(h - static_cast<int>(sprite.RectY()), 0, h);
  // With a texture 100 rows high and a rect at y 10 that is 30 high, y1 is 90 and y0 is 60, so
  // rows 60 to 89 are scanned. The clamps keep a rect that sticks out of the texture from reading
  // outside it.
  const int y0 = std::clamp(h - static_cast<int>(sprite.RectY() + sprite.RectHeight()), 0, y1);
  const auto& px = texture->Pixels();
  // The bounds start inside out, so maxX stays below minX unless a visible pixel is found.
  int minX = x1, maxX = x0 - 1, minY = y1, maxY = y0 - 1;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Four bytes a pixel, the alpha last.
      if (px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + 3] <= kSeeThrough) {
        continue;
      }
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
  }
  engine::Vector2 size = sprite.WorldSize();
  // A picture with no visible pixel keeps its full size, which also spares AddPicture() a division
  // by zero.
  if (maxX >= minX) {
    const float ppu = sprite.PixelsPerUnit();
    size = {static_cast<float>(maxX - minX + 1) / ppu, static_cast<float>(maxY - minY + 1) / ppu};
  }
  measured[key] = size;
  return size;
}

// Checks the picture before it creates anything, so a null result leaves no empty object behind.
engine::SpriteRenderer* AddPicture(engine::GameObject* parent, const std::string& name, const std::string& path,
                                   engine::Vector2 box, int order) {
  if (path.empty()) return nullptr;
  auto sprite = engine::Sprite::Load(path);
  if (!sprite->HasPicture()) return nullptr;
  const engine::Vector2 shown = OpaqueSize(*sprite);
  // Long side is matched to long side, whichever way each lies. A visible part of 0.5 by 1 in a
  // box of 2 by 1 gets scale 2 and shows 1 by 2, so it keeps its shape but stands taller than the
  // box.
  const float longSide = std::max(shown.x, shown.y);
  const float fit = std::max(box.x, box.y);
  const float scale = longSide > 0 ? fit / longSide : 1.0f;

  engine::GameObject* obj = engine::GameObject::Create(name);
  if (parent) obj->transform->SetParent(parent->transform, false);
  obj->transform->SetLocalScale({scale, scale, 1});
  auto* sr = obj->AddComponent<engine::SpriteRenderer>();
  sr->SetSprite(sprite);
  sr->SetSortingOrder(order);
  return sr;
}

namespace {

// The picture at the path cut as a sprite `across` units wide; null when it is missing.
std::shared_ptr<const engine::Sprite> Cut(const std::string& path, float across) {
  // Written as a negated test so that a NaN width is refused along with 0 and less.
  if (path.empty() || !(across > 0.0f)) return nullptr;
  auto sprite = engine::Sprite::Load(path);
  if (!sprite->HasPicture()) return nullptr;
  static std::map<std::pair<uint64_t, float>, std::shared_ptr<const engine::Sprite>> cut;
  auto& one = cut[{sprite->GetTexture()->Id(), across}];
  if (!one) {
    const float w = sprite->RectWidth();
    // Pixels per unit set the width: 256 pixels at 2 units across make 128, and the height follows
    // in proportion.
    one = engine::Sprite::Create(sprite->GetTexture(), sprite->RectX(), sprite->RectY(), w, sprite->RectHeight(),
                                 {0.5f, 0.5f}, w / across);
  }
  return one;
}

}  // namespace

std::shared_ptr<const engine::Sprite> Backdrop(const std::string& path,
                                               std::shared_ptr<const engine::Sprite> fallback) {
  auto one = Cut(path, 1.0f);
  return one ? one : fallback;
}

// Returns the box it was given in every case, so calls can be chained. White replaces the plain
// box's colour, which would otherwise tint the picture.
engine::SpriteRenderer* Wear(engine::SpriteRenderer* box, const std::string& path, float across) {
  if (!box) return box;
  if (auto drawn = Cut(path, across)) {
    box->SetSprite(drawn);
    box->SetColor(engine::Color::White());
  }
  return box;
}

// Returns null when the parent, the child or its renderer is absent, and the untouched box when
// only the picture is.
engine::SpriteRenderer* WearChild(engine::GameObject* parent, const std::string& child, const std::string& path,
                                  engine::Vector2 size) {
  engine::Transform* found = parent ? parent->transform->Find(child) : nullptr;
  auto* box = found ? found->gameObject->GetComponent<engine::SpriteRenderer>() : nullptr;
  auto drawn = box ? Cut(path, 1.0f) : nullptr;
  if (!drawn) return box;
  const engine::Vector2 own = drawn->WorldSize();
  // Stretches the whole picture, margins included, to the size in the parent's units. A 200 by 100
  // picture is cut 1 by 0.5, so a size of 3 by 2 needs a scale of 3 by 4.
  found->SetLocalScale({size.x / own.x, size.y / own.y, 1});
  box->SetSprite(drawn);
  box->SetColor(engine::Color::White());
  return box;
}

}  // namespace game::GameArt
