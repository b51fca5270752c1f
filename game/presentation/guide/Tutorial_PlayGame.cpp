#include "game/presentation/guide/Tutorial_PlayGame.h"

namespace game {

engine::Handle<Tutorial_PlayGame> Tutorial_PlayGame::instan;

void Tutorial_PlayGame::Awake() {
  if (!instan) instan = this;
}

bool Tutorial_PlayGame::IsTutorialPlayGame() {
  Tutorial_PlayGame* t = instan.Get();
  return t && !t->isTutoFinish;
}

}  // namespace game
