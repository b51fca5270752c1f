/*
 * Helpers for the loadout's pictures: a colour that stands for an item id, the scale that fits a
 * sprite into a square, and a child object carrying a sprite at that scale.
 */
#include "game/scenes/LoadoutArt.h"

#include <algorithm>

#include "game/scenes/SceneKit.h"

namespace game::LoadoutArt {

engine::Color ItemColour(int id) {
  static const engine::Color kColours[] = {{0.9f, 0.35f, 0.2f, 1}, {0.95f, 0.6f, 0.15f, 1}, {0.3f, 0.7f, 0.95f, 1},
                                           {0.6f, 0.6f, 0.65f, 1}, {0.85f, 0.25f, 0.6f, 1}, {0.4f, 0.8f, 0.35f, 1},
                                           {0.7f, 0.45f, 0.9f, 1}, {0.95f, 0.9f, 0.3f, 1}};
  // Ids count from 1 and wrap after eight colours: id 9 gives (9 - 1) % 8 = 0, the first colour
  // again. Ids of 0 or below are clamped to that colour too.
  return kColours[static_cast<size_t>(std::max(id - 1, 0) % 8)];
}

float FitScale(const std::shared_ptr<const engine::Sprite>& spr, float side) {
  // A null sprite counts as 1 by 1, so the scale is then the side itself; the 0.01 floor keeps the
  // division off zero.
  const engine::Vector2 own = spr ? spr->WorldSize() : engine::Vector2{1, 1};
  return side / std::max(std::max(own.x, own.y), 0.01f);
}

engine::SpriteRenderer* Picture(engine::GameObject* parent, const std::string& name, engine::Vector3 at,
                                const std::shared_ptr<const engine::Sprite>& spr, float side, int order) {
  engine::GameObject* obj = SceneKit::Child(parent, name);
  obj->transform->SetLocalPosition(at);
  auto* sr = obj->AddComponent<engine::SpriteRenderer>();
  sr->SetSprite(spr);
  sr->SetSortingOrder(order);
  const float k = FitScale(spr, side);
  obj->transform->SetLocalScale({k, k, 1});
  return sr;
}

}  // namespace game::LoadoutArt
