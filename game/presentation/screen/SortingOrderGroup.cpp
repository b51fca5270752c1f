/*
 * Pushes orderLayer to the renderer at start and on SetOrderLayer; a direct write to the field
 * waits for the next of these, and no renderer means no effect.
 */
#include "game/presentation/screen/SortingOrderGroup.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace game {

void SortingOrderGroup::SetOrderLayer(int order) {
  orderLayer = order;
  Apply();
}

void SortingOrderGroup::Start() { Apply(); }

void SortingOrderGroup::Apply() {
  if (auto* r = GetComponent<engine::Renderer>()) r->SetSortingOrder(orderLayer);
}

}  // namespace game
