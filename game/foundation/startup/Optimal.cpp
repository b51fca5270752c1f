/*
 * Defines one shared, changeable float that is 0.5 at program start.
 */
#include "game/foundation/startup/Optimal.h"

namespace game {

float Optimal::timeOptimal = 0.5f;

}  // namespace game
