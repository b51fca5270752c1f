#pragma once

#include <array>

#include "engine/physics/Layers.h"
#include "game/foundation/geometry/Static_Function.h"
#include "game/foundation/geometry/TypeLayer.h"

namespace game {

// The mask of a battle layer, resolved by name once: the layer table is fixed for the run,
// and the towers ask for masks several times a frame each.
inline engine::LayerMask TowerLayerMask(TypeLayer layer) {
  static const std::array<int, 9> masks = [] {
    std::array<int, 9> m{};
    for (size_t i = 0; i < m.size(); ++i) m[i] = Static_Function::GetMask(static_cast<TypeLayer>(i));
    return m;
  }();
  const int i = static_cast<int>(layer);
  return engine::LayerMask{i >= 0 && i < static_cast<int>(masks.size()) ? masks[static_cast<size_t>(i)] : 0};
}

}  // namespace game
