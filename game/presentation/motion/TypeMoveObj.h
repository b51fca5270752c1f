#pragma once

namespace game {

// What is hidden at the end of a slide started with the hide flag.
enum class TypeMoveFnish { parrentOff = 0, thisObjOff = 1, noOff = 2 };
// Whether a slide starts by itself when the component is created.
enum class TypeMoveStart { moveAutoWhenAwake = 0, moveNotAuto = 1 };
// The step rule: fast-then-slow lerp, constant speed, or slow-then-fast reversed lerp.
enum class TypeMoving { typeLerp = 0, typeMoveToWar = 1, typeLerpReverse = 2 };

// The three settings of a board slide.
struct TypeMoveObj {
  TypeMoveFnish typeMoveFinish = TypeMoveFnish::thisObjOff;
  TypeMoveStart typeMoveStart = TypeMoveStart::moveNotAuto;
  TypeMoving typeMoving = TypeMoving::typeLerp;
};

}  // namespace game
