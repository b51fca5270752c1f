#pragma once

#include "engine/core/Component.h"
#include "engine/render/TextMesh.h"

namespace game {

// A simpler fitter with a fixed width unit; it only ever shrinks a text to its box.
class FixSizeTex : public engine::Behaviour {
 public:
  static constexpr float sizeFontSize1 = 0.0011149f;
  float sizeTex = -1.0f;

  static float GetSizeTex(const engine::TextMesh& mesh);
  void FixSize(engine::TextMesh& mesh);
};

}  // namespace game
