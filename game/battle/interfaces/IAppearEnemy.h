#pragma once

#include <memory>

namespace game {

class IntityPath;

// An enemy starts on a lane from a path point. The path record is shared: it carries
// the lane's own lists, and the road registry answers null when it has none.
class IAppearEnemy {
 public:
  virtual ~IAppearEnemy() = default;
  virtual void AppearEnemy(int indexPosInLisToMove, std::shared_ptr<IntityPath> intityPathToMove,
                           bool isAppearFromFly) = 0;
};

}  // namespace game
