#pragma once

namespace game {

// Access point of the star-gift board; the board itself joins it later.
class Sub_BoardGiftStar {
 public:
  static void CheckStarSetGiftOK();
};

}  // namespace game
