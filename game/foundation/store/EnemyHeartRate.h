#pragma once

namespace game {

// The factor on an enemy kind's hit points on a map at a difficulty (1 normal, 2 hard, 3 very
// hard): it grows by the difficulty and, from map 16, every five maps up to map 45.
float EnemyHeartRate(int map, int difficulty);

}  // namespace game
