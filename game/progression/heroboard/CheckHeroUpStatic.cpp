/*
 * Gives the class's shared flag its storage, false at program start.
 */
#include "game/progression/heroboard/CheckHeroUpStatic.h"

namespace game {

bool CheckHeroUpStatic::isHeroUped = false;

}  // namespace game
