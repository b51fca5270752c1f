/*
 * Toggles the renderer in a single restartable routine: eight rounds of 0.05 s hidden and 0.1 s
 * shown, about 1.2 s before the sprite stays hidden.
 */
#include "game/presentation/effects/sprite/FlickSprite.h"

namespace game {

void FlickSprite::Flick() {
  StopRoutine(corFlick);
  corFlick = StartRoutine(Flicking());
}

void FlickSprite::SetShown(bool shown) {
  if (engine::SpriteRenderer* sr = srThis.Get()) sr->SetEnabled(shown);
}

engine::Routine FlickSprite::Flicking() {
  for (int i = 0; i < 8; ++i) {
    SetShown(false);
    co_await engine::WaitForSeconds(0.05f);
    SetShown(true);
    co_await engine::WaitForSeconds(0.1f);
  }
  SetShown(false);
}

}  // namespace game
