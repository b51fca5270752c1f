#include "game/progression/shop/PlayerNeed.h"

#include "engine/core/Engine.h"
#include "game/foundation/startup/MyDebug.h"
#include "game/heroes/buyitem/Sub_BoardBuyitem.h"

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
      MyDebug::Log("PlayerNeed: the shop's Exp tab is not in this build");
      return;
    case TypePlayerNeed::moreZulon:
      MyDebug::Log(inBattle ? "PlayerNeed: the in-battle Zulon board is not in this build"
                            : "PlayerNeed: the shop's Zulon tab is not in this build");
      return;
  }
}

}  // namespace game
