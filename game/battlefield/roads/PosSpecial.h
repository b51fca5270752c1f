#pragma once

#include "engine/core/Component.h"

namespace game {

// The speed zone a control point is authored with.
enum class TypeMove : int { MoveNormal = 0, MoveFast = 1, MoveSlow = 2 };

// The flags of one control point of a lane, set on the template.
class PosSpecial : public engine::Behaviour {
 public:
  bool isPosTunnel = false;
  bool isFlyDropEnemy = false;
  bool isMinusHeart = false;
  bool isPosAppearEnemy = false;
  TypeMove typePointMove = TypeMove::MoveNormal;
  bool isMoveFast = false;
  bool isMoveSlow = false;
  // Set when the point starts anywhere but the campaign screen.
  bool isPlayGame = false;

  void Start() override;
};

}  // namespace game
