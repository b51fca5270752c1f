#pragma once

namespace game {

// The shared interval at which notice badges re-check their state.
class Optimal {
 public:
  static float timeOptimal;
};

}  // namespace game
