#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

// What the loadout board and the battle bar share of their looks.
namespace game::LoadoutArt {

// The item pictures until items are drawn: one plain colour per item id.
engine::Color ItemColour(int id);
// The scale that fits a sprite into a square of the given side.
float FitScale(const std::shared_ptr<const engine::Sprite>& spr, float side);
// A picture fitted into a square of the given side at a local position.
engine::SpriteRenderer* Picture(engine::GameObject* parent, const std::string& name, engine::Vector3 at,
                                const std::shared_ptr<const engine::Sprite>& spr, float side, int order);

}  // namespace game::LoadoutArt
