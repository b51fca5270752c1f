#pragma once

namespace game::LoadoutBoardScene {

// The map screen's pre-battle loadout board as an editor would hold it: tower buttons 1 to
// 10 and item buttons 1 to 8 with pictures, labels and padlocks, the tower bar and the item
// bar with their warnings, the tower card with its up and No buttons, the item card with
// its buy button, the play and close buttons, the tap dispatcher and the back key.
void BuildLoadoutBoard();

}  // namespace game::LoadoutBoardScene
