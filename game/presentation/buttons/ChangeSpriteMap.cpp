/*
 * Switches the object's sprite renderer to sliced drawing at start; without a renderer it logs a
 * warning and changes nothing.
 */
#include "game/presentation/buttons/ChangeSpriteMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void ChangeSpriteMap::Start() {
  auto* sr = GetComponent<engine::SpriteRenderer>();
  if (!sr) {
    engine::Log::Warning("ChangeSpriteMap " + Name() + ": no sprite renderer to draw sliced");
    return;
  }
  sr->SetDrawMode(engine::SpriteDrawMode::Sliced);
}

}  // namespace game
