#pragma once

namespace game {

// How far an enemy still has to go, in path points.
class IGetDistanWithExit {
 public:
  virtual ~IGetDistanWithExit() = default;
  // Path points left between the current point and the end of the lane.
  virtual int GetDistanWithExit() = 0;
  virtual int GetIndexCurrent() = 0;
};

}  // namespace game
