#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

// Drawn pictures placed on objects, sized by what they show rather than by their canvas.
namespace game::GameArt {

// The size of the picture's visible (not see-through) part in world units at scale 1; the
// sprite's own size when it has no picture or nothing in it shows.
engine::Vector2 OpaqueSize(const engine::Sprite& sprite);

// A child of the parent showing the picture at the path, scaled evenly so its visible part
// just fits the box (its longer side along the box's longer side). Null, with nothing
// made, when the path is empty or its picture is missing (its loading logged it).
engine::SpriteRenderer* AddPicture(engine::GameObject* parent, const std::string& name, const std::string& path,
                                   engine::Vector2 box, int order);

// The picture at the path cut as a sprite one unit wide, to be stretched over an area by
// its object's scale as a plain one-unit box is; the fallback for an empty path or a
// missing picture (its loading logged it).
std::shared_ptr<const engine::Sprite> Backdrop(const std::string& path, std::shared_ptr<const engine::Sprite> fallback);

// Gives a plain box (sized by its object's scale, its sprite `across` units wide) the drawn
// picture at the path, stretched over the box in the picture's own colours; the box keeps
// its plain colour when the picture is missing. Returns the box.
engine::SpriteRenderer* Wear(engine::SpriteRenderer* box, const std::string& path, float across = 1.0f);

// Gives the parent's named child box the drawn picture at the path, its whole square sized
// to `size`; the box stays as it was when the child or the picture is missing.
engine::SpriteRenderer* WearChild(engine::GameObject* parent, const std::string& child, const std::string& path,
                                  engine::Vector2 size);

}  // namespace game::GameArt
