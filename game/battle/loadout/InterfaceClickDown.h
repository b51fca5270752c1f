#pragma once

namespace game::SeleceObjBeginGame {

// A tappable object of the loadout board. The argument is true only when a battle-bar
// slot hands a tap on to its board button.
class InterfaceClickDown {
 public:
  virtual ~InterfaceClickDown() = default;
  virtual void ChooseThis(bool _isClickInBtnOnToPlay) = 0;
};

// The state of a board button, stored by name.
enum class TypeStateOnBoard { typeLock = 0, typeChoosed = 1, typeToChoose = 2 };

}  // namespace game::SeleceObjBeginGame
