#include "game/enemies/Enemy_Move_Parent.h"

namespace game {

std::vector<engine::Vector3> Enemy_Move_Parent::lisPosDelay;

}  // namespace game
