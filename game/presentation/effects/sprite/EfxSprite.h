#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// Swaps a picture behind a bright flash: the material's "_Strength" falls from 50 to
// about -1, the picture changes, and it climbs back to 50, one step a frame.
class EfxSprite : public engine::Behaviour {
 public:
  float speedLight = 0.8f;
  engine::Handle<engine::SpriteRenderer> myRenderer;
  engine::Handle<engine::SpriteRenderer> sr1;
  engine::Handle<engine::SpriteRenderer> sr2;
  // Switch the object off when the flash ends.
  bool isOff = false;
  engine::RoutineHandle corFlash;

  // A null sprite keeps the picture sr2 shows now.
  void ShowSprite(std::shared_ptr<const engine::Sprite> sprite);
  void ShowSpriteOffWhenFinish(std::shared_ptr<const engine::Sprite> sprite);

  // The strength reached so far.
  float Strength() const { return strength_; }

 private:
  engine::Routine Flash(std::shared_ptr<const engine::Sprite> sprite);
  void SetStrength(float s);
  void GiveSprite(const std::shared_ptr<const engine::Sprite>& sprite);
  void Finish();

  float strength_ = 50.0f;
};

}  // namespace game
