#pragma once

namespace game {

// The battle's placing access point. Only the flag of a drag under way is here so far.
class Sub_CreatNewObj {
 public:
  // True while a battle-bar object is dragged to be placed.
  static bool isPuttingObj;
};

}  // namespace game
