#pragma once

namespace game {

// Aim of a rocket volley: the target point itself, or a point shifted at random before
// each rocket.
enum class TypePosTarget : int { exactly = 0, randomAroundPT = 1 };

}  // namespace game
