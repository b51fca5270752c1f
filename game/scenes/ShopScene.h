#pragma once

#include "engine/core/GameObject.h"

// The shop boards, the in-battle Zulon board and the test store's and test ad layer's
// boards, as an editor would lay them out.
namespace game::ShopScene {

// The map screen's shop, with its badge on the shop button (call after the top bar).
void BuildShop();
void WireShopButton();
// The battle's Zulon board; answers the dark cover of its video entry (none without one).
engine::GameObject* BuildShopWhenPlay();
// The "TEST PURCHASE" and "TEST VIDEO" boards and the test banner, over everything.
void BuildTestBoards();

}  // namespace game::ShopScene
