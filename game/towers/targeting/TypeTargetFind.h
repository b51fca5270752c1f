#pragma once

namespace game {

// The choice mode of the shared target finder.
enum class TypeTargetFind : int {
  targetNeagest = 0,
  targetWeakest = 1,
  targetFarest = 2,
  targetStrongest = 3,
  targetEnemyNeartExitMost = 4,
};

}  // namespace game
