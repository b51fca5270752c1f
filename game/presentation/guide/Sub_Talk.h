#pragma once

namespace game {

// The signals of the first map's story talk. Only the finished signal is here so far.
class Sub_Talk {
 public:
  // Set when the story ends; the story resets it when it starts.
  static bool isFinishTalk;
  static bool IsFinish() { return isFinishTalk; }
  // Set when the story lets the hero fly in during the first-battle tutorial.
  static bool isStartHeroMove;
  static bool IsStartHeroMoveStatic() { return isStartHeroMove; }
};

}  // namespace game
