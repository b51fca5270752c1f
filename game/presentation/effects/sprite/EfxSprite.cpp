/*
 * Runs a two-phase flash through the "_Strength" value of a renderer's material and swaps the
 * sprite between the phases. A new request stops the flash in progress, and if that one had not
 * reached its swap, its sprite is dropped. Each path that completes goes through Finish, which
 * restores full strength and carries out a requested switch-off.
 */
#include "game/presentation/effects/sprite/EfxSprite.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"

namespace game {

using engine::Mathf;

namespace {
constexpr float kStrengthTop = 50.0f;
}  // namespace

void EfxSprite::ShowSpriteOffWhenFinish(std::shared_ptr<const engine::Sprite> sprite) {
  isOff = true;
  ShowSprite(std::move(sprite));
}

void EfxSprite::ShowSprite(std::shared_ptr<const engine::Sprite> sprite) {
  gameObject->SetActive(true);
  if (!sprite && sr2) sprite = sr2->GetSprite();
  StopRoutine(corFlash);
  // A flash that cannot move would never end: the picture changes at once.
  if (!(speedLight > 0.0f) || !std::isfinite(speedLight)) {
    engine::Log::Warning("EfxSprite " + Name() + ": speed " + std::to_string(speedLight) +
                         " never ends the flash, picture set at once");
    GiveSprite(sprite);
    Finish();
    return;
  }
  corFlash = StartRoutine(Flash(std::move(sprite)));
}

void EfxSprite::SetStrength(float s) {
  strength_ = s;
  if (engine::SpriteRenderer* r = myRenderer.Get()) r->GetMaterial().SetFloat("_Strength", s);
}

void EfxSprite::GiveSprite(const std::shared_ptr<const engine::Sprite>& sprite) {
  if (engine::SpriteRenderer* r = sr1.Get()) r->SetSprite(sprite);
  if (engine::SpriteRenderer* r = sr2.Get()) r->SetSprite(sprite);
}

void EfxSprite::Finish() {
  SetStrength(kStrengthTop);
  if (isOff) {
    // Cleared first, so the switch-off applies to one flash and not to the next ShowSprite.
    isOff = false;
    gameObject->SetActive(false);
  }
}

engine::Routine EfxSprite::Flash(std::shared_ptr<const engine::Sprite> sprite) {
  float strength = kStrengthTop;
  while (strength > -1.0f) {
    SetStrength(strength);
    // The target lies below the loop's limit of -1 because a Lerp only closes in on its target. At
    // speed 0.8 the values run 50, 9.12, 0.94, -0.69, -1.02, and the loop ends.
    strength = Mathf::Lerp(strength, -1.1f, speedLight);
    co_await engine::NextFrame();
  }
  GiveSprite(sprite);
  while (strength < kStrengthTop) {
    strength = Mathf::MoveTowards(strength, kStrengthTop, speedLight);
    SetStrength(strength);
    co_await engine::NextFrame();
  }
  Finish();
}

}  // namespace game
