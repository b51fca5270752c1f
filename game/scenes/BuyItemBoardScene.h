#pragma once

namespace game::BuyItemBoardScene {

// The in-battle purchase board as an editor would hold it: the access point, the board
// with one entry per battle-bar item slot, its close button, and the row of buy-item
// buttons above the item slots with its slide controller.
void BuildBuyItemBoard();

}  // namespace game::BuyItemBoardScene
