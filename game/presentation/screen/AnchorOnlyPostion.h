#pragma once

#include "engine/core/Component.h"

namespace game {

enum class TypeScale { small169 = 0, bigger169 = 1 };
enum class TypePosPlus { x = 0, y = 1 };

// Shifts an object once on one axis: the full plus at the reference screen (4:3), none at
// 16:9, growing linearly with the aspect ratio beyond.
class AnchorOnlyPostion : public engine::Behaviour {
 public:
  TypeScale typeScale = TypeScale::small169;
  TypePosPlus typePlus = TypePosPlus::y;
  float plus = 0.0f;
  float widthScreenToPlus = 4.0f;
  float heightScreenToPlus = 3.0f;
  float widthDefault = 16.0f;
  float heightDefault = 9.0f;
  bool isRunAwaked = false;

  void Awake() override;
  // The fitting; only the first run acts (a board's slide also triggers it on its marker).
  void Anchor();
};

}  // namespace game
