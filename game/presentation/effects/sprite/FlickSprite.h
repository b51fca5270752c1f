#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// Blinks a sprite eight times and leaves it hidden.
class FlickSprite : public engine::Behaviour {
 public:
  engine::Handle<engine::SpriteRenderer> srThis;
  engine::RoutineHandle corFlick;

  // Restarts the count of eight.
  void Flick();

 private:
  engine::Routine Flicking();
  void SetShown(bool shown);
};

}  // namespace game
