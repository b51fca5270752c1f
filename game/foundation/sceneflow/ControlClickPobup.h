#pragma once

#include <vector>

#include "game/foundation/sceneflow/TypePobup.h"

namespace game {

// The popup stack: the kinds of the open boards in opening order, the top last. Its top
// decides which buttons and drags act. Every scene load empties it once a board has been
// opened in the run.
class ControlClickPobup {
 public:
  // Push; a kind may be on the stack more than once.
  static void AddPobupDisplayingCheckClick(TypePobup kind);
  // Pop the top entry, whatever its kind; nothing on an empty stack.
  static void OffPobup();
  // Remove the earliest pushed entry of this kind; nothing when it is not on the stack.
  static void OffPobup(TypePobup kind);
  // The top kind, None for an empty stack.
  static TypePobup GetPobupDisplaying();

  static const std::vector<TypePobup>& lisPobDisplaying() { return stack_; }

  // Empties the stack and forgets the scene-load hook (a new run; tests).
  static void ResetForNewRun();

 private:
  static void HookSceneLoaded();
  static std::vector<TypePobup> stack_;
};

}  // namespace game
