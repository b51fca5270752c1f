#include "game/presentation/guide/Sub_Talk.h"

namespace game {

bool Sub_Talk::isFinishTalk = false;
bool Sub_Talk::isStartHeroMove = false;

}  // namespace game
