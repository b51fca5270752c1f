#pragma once

namespace game {

// What the player is short of.
enum class TypePlayerNeed { moreExp = 0, moreZulon = 1, item = 2 };

// The shortage route: opens the board that makes up what the player lacks.
class PlayerNeed {
 public:
  // moreExp: the shop's Exp tab outside a battle, nothing in one. moreZulon: the in-battle
  // Zulon board in "PlayGame", else the shop's Zulon tab. item: the in-battle item board
  // in "PlayGame", else nothing.
  static void PNeed(TypePlayerNeed kind);
};

}  // namespace game
