#pragma once

#include "engine/core/Component.h"

namespace game {

// The draw order of the object's own renderer (children are not touched).
class SortingOrderGroup : public engine::Behaviour {
 public:
  int OrderLayer() const { return orderLayer; }
  // Applied at once.
  void SetOrderLayer(int order);

  void Start() override;

  int orderLayer = 0;

 private:
  void Apply();
};

}  // namespace game
