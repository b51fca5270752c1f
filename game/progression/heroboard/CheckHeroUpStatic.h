#pragma once

namespace game {

// Set by the battle end when the hero gained a level; the hero board's badge reads and
// clears it.
class CheckHeroUpStatic {
 public:
  static bool isHeroUped;
};

}  // namespace game
