#pragma once

namespace game {

// Why an enemy leaves play.
enum class TypeEnemyDie : int { moveToEndPos = 0, heartZero = 1 };

}  // namespace game
