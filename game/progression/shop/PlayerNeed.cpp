/*
 * Picks the board for a shortage by its kind and by whether the "PlayGame" scene is active, so the
 * shop tabs open only outside a battle.
 */
#include "game/progression/shop/PlayerNeed.h"

#include "engine/core/Engine.h"
#include "game/heroes/buyitem/Sub_BoardBuyitem.h"
#include "game/progression/shop/Sub_Shop.h"

namespace game {

void PlayerNeed::PNeed(TypePlayerNeed kind) {
  const bool inBattle = engine::Engine::ActiveSceneName() == "PlayGame";
  switch (kind) {
    case TypePlayerNeed::item:
      if (!inBattle) return;
      if (Sub_BoardBuyitem* board = Sub_BoardBuyitem::instan.Get()) board->OnBoardBuyItem();
      return;
    case TypePlayerNeed::moreExp:
      if (inBattle) return;
      // Tab numbers follow UI_BoardControl: 0 is Zulon, 1 is Exp.
      Sub_Shop::AppearShop(1);
      return;
    case TypePlayerNeed::moreZulon:
      if (inBattle) {
        Sub_BoardGetZulonWhenPlay::OnBoard();
      } else {
        Sub_Shop::AppearShop(0);
      }
      return;
  }
}

}  // namespace game
