#pragma once

#include "engine/core/Component.h"

namespace game {

// Lifts the text renderer on its object above the layer it is laid on.
class LayerTextMesh : public engine::Behaviour {
 public:
  int SortLayer = 0;

  void Start() override;
};

}  // namespace game
