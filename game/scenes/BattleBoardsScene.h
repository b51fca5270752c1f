#pragma once

#include "game/battle/BattleKit.h"

// What an editor would hold of the battle's texts and boards: the HUD, the enemy
// information strip and its detail board, the victory presentation with its hero panel,
// the game-over board, and the continue board with one button per wave.
namespace game::BattleBoardsScene {

// Builds them into the battle scene being built; the victory and game-over boards go
// under the flow's end-of-battle objects.
void BuildBattleBoards(const BattleFlow& flow);

// The wave buttons of the continue board: as many as the longest shipped wave list.
inline constexpr int kWaveButtons = 12;

}  // namespace game::BattleBoardsScene
