#pragma once

namespace game {

// A tower's target mode.
enum class TypeTarget : int {
  TargetNearest = 0,
  TargetNearExitMost = 1,
  TargetWeak = 2,
  TargetStrong = 3,
};

}  // namespace game
