/*
 * Keeps the gate that decides whether the current wave may go, shared through instan.
 */
#include "game/enemies/waves/Sub_DirectionEnemyMove.h"

#include "game/battle/Sub_GamePlay.h"
#include "game/battlefield/roadarrows/DispayDirectionEnemyMove.h"
#include "game/enemies/Enemy_Move_Parent.h"

namespace game {

engine::Handle<Sub_DirectionEnemyMove> Sub_DirectionEnemyMove::instan;

bool Sub_DirectionEnemyMove::IsWaveReleased() {
  const Sub_DirectionEnemyMove* gate = instan.Get();
  return Sub_GamePlay::isAppearCannoned && (!gate || gate->isOkNextWaveAppearEnemy);
}

void Sub_DirectionEnemyMove::Start() {
  if (!instan) instan = this;
}

// With the gate closed, the first call just opens it; a second call takes the other branch and
// hurries the wave. Nothing here closes the gate or clears isOkAppearEnemyNow.
void Sub_DirectionEnemyMove::OffDirectCallEnemyMove() {
  if (isOkNextWaveAppearEnemy) {
    Enemy_Move_Parent::indexSetPos = 0;
    isOkAppearEnemyNow = true;
    OnOffDirecMoveWhenPause(false);
  } else {
    isOkNextWaveAppearEnemy = true;
  }
}

void Sub_DirectionEnemyMove::OnOffDirecMoveWhenPause(bool isOn) {
  if (DirectionEnemyMove::DispayDirectionEnemyMove* display = displayScript.Get()) display->OnOffDirectEnemyMove(isOn);
}

}  // namespace game
